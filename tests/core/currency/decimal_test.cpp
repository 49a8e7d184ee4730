/*
 * Checks a decimal number made of a 96-bit whole number, a sign and a scale of up to 28 decimal
 * places. Values mostly enter as text and are compared as text, because equality ignores the scale
 * and would miss a lost or added trailing zero. The tests follow that scale through arithmetic,
 * rounding, parsing and conversion to and from binary types, and pin which exception marks each
 * kind of failure.
 */
#include "core/currency/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

#include "core/currency/currency_errors.h"

namespace MyCurrency {
namespace {

Decimal D(const char* text) { return Decimal::Parse(text); }

// Addition keeps the larger scale, and multiplication adds the scales, so 1.0 * 1.0 is 1.00.
// Division extends the quotient as far as needed: 1 / 3 stops at 28 places, while 100000 / 3 stops
// at 24 because a further digit would not fit in 96 bits.
TEST(Decimal, ExactArithmeticKeepsTheScale) {
  struct Case {
    Decimal got;
    const char* text;
  } cases[] = {
      {D("0.1") + D("0.2"), "0.3"},
      {D("1.50") + D("1"), "2.50"},
      {D("1.0") * D("1.0"), "1.00"},
      {D("5") - D("7.25"), "-2.25"},
      {D("1") - D("1"), "0"},
      {D("1") / D("8"), "0.125"},
      {D("1.00") / D("2"), "0.50"},
      {D("6") / D("2.0"), "3"},
      {D("1") / D("3"), "0.3333333333333333333333333333"},
      {D("2") / D("3"), "0.6666666666666666666666666667"},
      {D("100000") / D("3"), "33333.333333333333333333333333"},
      {D("0.0000000000000001") * D("0.0000000000000001"), "0.0000000000000000000000000000"},
      {D("79228162514264337593543950335") / D("10"), "7922816251426433759354395033.5"},
      {-D("3.5"), "-3.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got.ToString(), c.text);
  EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
}

TEST(Decimal, RoundingToNearestWithTiesToEven) {
  // These three sit around half of the last place. Exactly 0.5 units goes to the even 0, 1.5 units
  // goes to 2, and 0.51 units is past the tie and goes to 1.
  EXPECT_EQ(D("0.00000000000000000000000000005").ToString(), "0.0000000000000000000000000000");
  EXPECT_EQ(D("0.00000000000000000000000000015").ToString(), "0.0000000000000000000000000002");
  EXPECT_EQ(D("0.000000000000000000000000000051").ToString(), "0.0000000000000000000000000001");
  // Rounding up to 2^96 costs one more place.
  EXPECT_EQ(D("7922816251426433759354395033.55").ToString(), "7922816251426433759354395034");
  EXPECT_EQ(Decimal::Round(D("2.5")).ToString(), "2");
  EXPECT_EQ(Decimal::Round(D("3.5")).ToString(), "4");
  EXPECT_EQ(Decimal::Round(D("-1.2350"), 2).ToString(), "-1.24");
  EXPECT_EQ(Decimal::Truncate(D("-2.7")).ToString(), "-2");
  // A sum past 96 bits gives up decimal places rather than overflowing.
  EXPECT_EQ((D("79228162514264337593543950.335") + D("0.0005")).ToString(), "79228162514264337593543950.34");
  EXPECT_EQ((D("79228162514264337593543950.334") + D("0.0005")).ToString(), "79228162514264337593543950.334");
}

TEST(Decimal, OverflowAndDivisionByZero) {
  EXPECT_EQ(D("79228162514264337593543950335"), Decimal::MaxValue());
  // This is 2^96, one more than the largest value; whole digits cannot be given up the way decimal
  // places can.
  EXPECT_THROW(D("79228162514264337593543950336"), OverflowError);
  EXPECT_THROW(Decimal::MaxValue() + Decimal(1), OverflowError);
  EXPECT_THROW(Decimal::MaxValue() * Decimal(2), OverflowError);
  EXPECT_THROW(Decimal::MinValue() - Decimal(1), OverflowError);
  EXPECT_THROW(Decimal(1) / Decimal(), DivideByZeroError);
  // A zero divisor is recognised whatever its scale.
  EXPECT_THROW(Decimal(1) / D("0.000"), DivideByZeroError);
  EXPECT_THROW(Decimal::FromParts(1, 0, false, 29), ArgumentError);
}

TEST(Decimal, TextRoundTrip) {
  for (const char* text :
       {"0", "1.50", "-0.005", "123456789012345678901234567.89", "0.0000000000000000000000000001",
        "79228162514264337593543950335", "-79228162514264337593543950335"})
    EXPECT_EQ(D(text).ToString(), text);
  // Outer spaces, a plus sign, a missing whole part and leading zeros are accepted. Negative zero
  // loses its sign but keeps its two places.
  EXPECT_EQ(D(" +42 ").ToString(), "42");
  EXPECT_EQ(D(".5").ToString(), "0.5");
  EXPECT_EQ(D("007").ToString(), "7");
  EXPECT_EQ(D("-0.00").ToString(), "0.00");
  // Grouping commas and exponents are refused, so text in those forms must be converted before it
  // gets here. TryParse refuses the same inputs without throwing.
  for (const char* bad : {"", "-", ".", "1.2.3", "1,000", "1e5", "abc", "1 2", "--1"}) {
    EXPECT_THROW(D(bad), FormatError) << bad;
    EXPECT_FALSE(Decimal::TryParse(bad).has_value()) << bad;
  }
  EXPECT_EQ(fmt::format("{0}", D("2.50")), "2.50");
}

TEST(Decimal, ConversionsFromAndToBinary) {
  struct Case {
    Decimal got;
    const char* text;
  } cases[] = {
      {Decimal(0.1), "0.1"},
      {Decimal(1.0 / 3), "0.333333333333333"},
      {Decimal(2.0 / 3), "0.666666666666667"},
      {Decimal(1e20), "100000000000000000000"},
      {Decimal(-1.5e-20), "-0.000000000000000000015"},
      {Decimal(1e-30), "0"},
      {Decimal(0.1f), "0.1"},
      {Decimal(999999995904.0f), "1000000000000"},
      {Decimal(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {Decimal(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got.ToString(), c.text);
  // 8e28 lies just past the limit of about 7.92e28 on either side.
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 8e28, -8e28})
    EXPECT_THROW(Decimal{bad}, OverflowError) << bad;

  EXPECT_EQ(D("0.1").ToDouble(), 0.1);
  EXPECT_EQ(D("-2.5").ToFloat(), -2.5f);
  EXPECT_EQ(D("79228162514264337593543950335").ToDouble(), 79228162514264337593543950335.0);
  EXPECT_EQ(D("-2.7").ToInt64(), -2);
  EXPECT_EQ(D("-9223372036854775808").ToInt64(), std::numeric_limits<std::int64_t>::min());
  EXPECT_THROW(D("9223372036854775808").ToInt64(), OverflowError);
  EXPECT_THROW(D("2147483648").ToInt32(), OverflowError);
  EXPECT_THROW(D("-1").ToUInt64(), OverflowError);
  // The fraction is cut off before the range check, so -0.5 becomes 0 while -1 throws.
  EXPECT_EQ(D("-0.5").ToUInt64(), 0u);
}

TEST(Decimal, ComparisonAndHashIgnoreTheScale) {
  EXPECT_EQ(D("1.0"), D("1.00"));
  // Hashed containers need equal values to have equal hashes, so trailing zeros and the sign of
  // zero must not affect the hash.
  EXPECT_EQ(D("1.0").GetHashCode(), D("1.00").GetHashCode());
  EXPECT_EQ(D("-0.0").GetHashCode(), Decimal().GetHashCode());
  EXPECT_LT(D("-2"), D("-1.5"));
  EXPECT_GT(D("0.001"), Decimal());
  // These differ by 0.02 at 20 whole digits, a gap that a comparison through double would lose.
  EXPECT_LT(D("12345678901234567890.1"), D("12345678901234567890.12"));
  std::unordered_set<Decimal> set{D("2.50"), D("2.5")};
  EXPECT_EQ(set.size(), 1u);
}

}  // namespace
}  // namespace MyCurrency
