/*
 * Checks how a text such as "2.5k" becomes an amount: the suffix selects a CurrencyDigits value,
 * that selects a multiplier, and the number is multiplied by it. Expected amounts come from the
 * Reference functions and are mostly compared with Identical. The number part follows the current
 * culture, so one test swaps that culture for its own scope.
 */
#include <gtest/gtest.h>

#include "core/currency/currency_errors.h"
#include "core/currency/idle_currency_reference.h"
#include "core/currency/idle_currency_utility.h"
#include "core/currency/number_culture.h"
#include "platform/log/log.h"
#include "tests/core/currency/currency_test_support.h"

namespace MyCurrency {
namespace {

// Takes floats on purpose: both are rounded to single precision before being widened, as with the
// trillion row below.
IdleCurrency Product(float value, float multiplier) {
  return Reference::Multiply(Reference::FromDouble(value), Reference::FromDouble(multiplier));
}

TEST(IdleCurrencyUtility, ReadsNumberAndSuffix) {
  struct Case {
    const char* text;
    IdleCurrency want;
  } cases[] = {
      {"2.5k", Product(2.5f, 1000.0f)},
      {"  2.5K ", Product(2.5f, 1000.0f)},
      {"3 MILLION", Product(3.0f, 1e6f)},
      {"3million", Product(3.0f, 1e6f)},
      {"1.5t", Product(1.5f, 999999995904.0f)},  // the trillion multiplier is single precision
      {"7qu", Product(7.0f, 1e18f)},
      {"12", Product(12.0f, 1.0f)},
      {"k", Product(0.0f, 1000.0f)},  // no number reads as 0
  };
  for (const auto& c : cases)
    EXPECT_TRUE(Identical(IdleCurrencyUtility::GetParseValue(c.text), c.want)) << c.text;
  EXPECT_EQ(IdleCurrencyUtility::GetParseValue("2.5k"), IdleCurrency(2500));
}

TEST(IdleCurrencyUtility, SuffixKeysAndUnknownSuffixes) {
  EXPECT_EQ(IdleCurrencyUtility::GetEnumFromString(""), CurrencyDigits::ONE);
  EXPECT_EQ(IdleCurrencyUtility::GetEnumFromString("thousand"), CurrencyDigits::THOUSAND);
  EXPECT_EQ(IdleCurrencyUtility::GetEnumFromString("SX"), CurrencyDigits::SEXTILLION);
  EXPECT_EQ(IdleCurrencyUtility::mapping().size(), 28u);
  eng::LogCapture cap;
  // Spelling matters: "million" and "MILLION" are both read above, but capitalised forms such as
  // "Thousand" match no key.
  EXPECT_THROW(IdleCurrencyUtility::GetEnumFromString("Thousand"), KeyNotFoundError);
  EXPECT_TRUE(
      cap.Contains(eng::LogLevel::Error, "The given key was not present in the dictionary. : Thousand"));
  EXPECT_THROW(IdleCurrencyUtility::GetParseValue("4 Million"), KeyNotFoundError);
}

TEST(IdleCurrencyUtility, MultipliersAndCulture) {
  // 1e39 is beyond the largest float, about 3.4e38, so this expectation is built from doubles
  // instead of Product.
  EXPECT_TRUE(Identical(IdleCurrencyUtility::CurrencyFrom(CurrencyDigits::DUODECILLION, 1.0f),
                        Reference::Multiply(Reference::FromDouble(1.0), Reference::FromDouble(1e39))));
  // A value outside the enum multiplies by 1, so 4 stays 4.
  EXPECT_TRUE(Identical(IdleCurrencyUtility::CurrencyFrom(static_cast<CurrencyDigits>(99), 4.0f),
                        Product(4.0f, 1.0f)));
  NumberCulture comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  ScopedCulture scoped(comma);
  // The point groups digits here, so "2.5" reads as 25 and k makes it 25000.
  EXPECT_EQ(IdleCurrencyUtility::GetParseValue("2.5k"), IdleCurrency(25000));
}

}  // namespace
}  // namespace MyCurrency
