/*
 * Checks how coin amounts, held as Decimal, are shortened for display, changed, compared and
 * parsed back from text. CurrencyConverter does the formatting and parsing, and Coin calls on the
 * same format for its own text. Named arithmetic methods change the coin in place and turn a
 * failure into MAX_LIMIT, whereas operators let the exception out.
 */
#include "core/currency/coin.h"

#include <gtest/gtest.h>

#include "core/currency/currency_converter.h"
#include "core/currency/currency_errors.h"
#include "platform/log/log.h"

namespace MyCurrency {
namespace {

Decimal D(const char* text) { return Decimal::Parse(text); }

// Below 10,000 the amount is shown whole with separators; from there it gets a suffix and four
// significant digits, trailing zeros dropped. 99999 becomes 99.999, which rounds to 100k. Ties go
// away from zero: 12.345 gives 12.35.
TEST(CurrencyConverter, FormatNumberCurrencyAtTheThresholds) {
  struct Case {
    const char* num;
    const char* text;
  } cases[] = {
      {"0", "0"},
      {"9999", "9,999"},
      {"10000", "10k"},
      {"12345", "12.35k"},
      {"99999", "100k"},
      {"100000", "100k"},
      {"123456", "123.5k"},
      {"1500000", "1.5M"},
      {"123456789", "123.5M"},
      {"1000000000", "1B"},
      {"150000000000000000000000000", "150SP"},
      {"1000000000000000000000000000", "1OT"},
      {"79228162514264337593543950335", "79.23OT"},
      {"-1234", "-1,234"},
      {"12.5", "13"},
  };
  for (const auto& c : cases) EXPECT_EQ(CurrencyConverter::FormatNumberCurrency(D(c.num)), c.text) << c.num;
  EXPECT_EQ(Coin(12345).ToStringInCurrency(), "12.35k");
  EXPECT_EQ(CurrencyConverter::ToCurrencyFormat(std::int64_t{2500000}), "2.5M");
}

TEST(Coin, FailuresGiveTheLimit) {
  EXPECT_EQ(Coin(1e30).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(Coin(5).Multiply(1e30f).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(Coin(Decimal::MaxValue()).Add(1).Value(), Coin::MAX_LIMIT);
  // Falling below the smallest Decimal also yields the upper limit.
  EXPECT_EQ(Coin(Decimal::MinValue()).Subtract(1.5).Value(), Coin::MAX_LIMIT);
  EXPECT_THROW(Coin(Decimal::MaxValue()) + Coin(1), OverflowError);  // operators let it through

  Coin c(10);
  // The calls build on one another: 10 + 0.1 = 10.1, times 3 = 30.3, minus 0.30 = 30.00 with two
  // places kept.
  EXPECT_EQ(c.Add(0.1f).Value().ToString(), "10.1");  // a float brings 7 significant digits
  EXPECT_EQ(c.Multiply(std::int64_t{3}).Value().ToString(), "30.3");
  EXPECT_EQ(c.Subtract(D("0.30")).Value().ToString(), "30.00");
  c.ResetValue();
  EXPECT_EQ(c.ToString(), "0");
}

TEST(Coin, ComparisonAndTexts) {
  EXPECT_LT(Coin(1), Coin(1.5));
  EXPECT_EQ(Coin(D("2.0")), Coin(2));
  EXPECT_TRUE(Coin(D("2.0")).Equals(Coin(2)));
  EXPECT_EQ(Coin(3).CompareTo(std::any(Coin(4))), -1);
  // The any must hold a Coin; a plain int is refused, not converted.
  EXPECT_THROW(Coin(3).CompareTo(std::any(4)), ArgumentError);
  EXPECT_EQ(Coin(56).ToPercentage(), "56%");
  EXPECT_EQ(Coin(D("12.345")).ToPercentage(), "12.35%");
  EXPECT_EQ(CurrencyConverter::ToPercentage(0.5f), "0.5%");
}

TEST(CurrencyConverter, Parsing) {
  EXPECT_EQ(CurrencyConverter::GetParseValue("2.5k").Value().ToString(), "2500.0");
  EXPECT_EQ(CurrencyConverter::CurrencyFrom(CurrencyDigits::TRILLION, 1.5f).Value(), D("1500000000000"));
  EXPECT_EQ(CurrencyConverter::CurrencyFrom(CurrencyDigits::OCTILLION, 2.0f).Value(),
            D("2000000000000000000000000000"));
  // 1e30 exceeds the Decimal maximum of about 7.9e28.
  EXPECT_EQ(CurrencyConverter::CurrencyFrom(CurrencyDigits::NONILLION, 1.0f).Value(), Coin::MAX_LIMIT);
  EXPECT_EQ(CurrencyConverter::CurrencyFrom(CurrencyDigits::VIGINTILLION, 1.0f).Value(), Coin::MAX_LIMIT);
  // The float is widened to double first, so 15 digits survive instead of 7.
  EXPECT_EQ(CurrencyConverter::CurrencyFrom(CurrencyDigits::ONE, 0.1f).Value(), D("0.100000001490116"));
  eng::LogCapture cap;
  EXPECT_THROW(CurrencyConverter::GetParseValue("5 Thousand"), KeyNotFoundError);
  EXPECT_TRUE(cap.Contains("The given key was not present in the dictionary. : Thousand"));
}

}  // namespace
}  // namespace MyCurrency
