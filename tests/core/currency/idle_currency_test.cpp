/*
 * Checks an amount held as a double mantissa and a power-of-ten exponent, through construction,
 * arithmetic, comparison, conversion and display. Fixed cases pin the edges, and seeded random
 * amounts are then run through both IdleCurrency and the plain Reference rules, whose results must
 * agree bit for bit. Comparison works on the display form, so differently stored amounts can be
 * equal, while Identical looks at the stored fields. The text formatter is shared static state, so
 * the last test puts the default back.
 */
#include "core/currency/idle_currency.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/currency/currency_errors.h"
#include "core/currency/decimal.h"
#include "core/currency/idle_currency_reference.h"
#include "core/currency/idle_currency_to_long_string.h"
#include "core/currency/pow10.h"
#include "tests/core/currency/currency_test_support.h"

namespace MyCurrency {
namespace {

// Numbers of 1 or more are divided by ten until the mantissa is below 1, so 200000 is stored as
// (0.2, 6). Smaller and negative numbers keep their value with exponent 0. A bool skips the
// division: true is (1.0, 0), unlike the integer 1, which is (0.1, 1).
TEST(IdleCurrency, ConstructionRuleByType) {
  struct Case {
    IdleCurrency got;
    IdleCurrency want;
  } cases[] = {
      {IdleCurrency(200000), {0.2, 6}},
      {IdleCurrency(1), {0.1, 1}},
      {IdleCurrency(10), {0.1, 2}},
      {IdleCurrency(999), {0.999, 3}},
      {IdleCurrency(-3), {-3.0, 0}},
      {IdleCurrency(0), {0.0, 0}},
      {IdleCurrency(true), {1.0, 0}},
      {IdleCurrency(false), {0.0, 0}},
      {IdleCurrency(std::uint8_t{200}), {0.2, 3}},
      {IdleCurrency(u'\x64'), {0.1, 3}},
      {IdleCurrency(0.5f), {0.5, 0}},
      {IdleCurrency(1.0), {0.1, 1}},
      {IdleCurrency(0.999), {0.999, 0}},
      {IdleCurrency(-2.5), {-2.5, 0}},
      {IdleCurrency(Decimal::Parse("200000")), {0.2, 6}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Identical(c.got, c.want));
}

TEST(IdleCurrency, IntegerConstructionMatchesTheStepByStepRule) {
  // Integers take a shortcut for trailing zeros; it must land on the very bits of the plain steps.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    // The random shift spreads the samples over different bit lengths; without it nearly all would
    // be close to the 64-bit limit.
    long long x = static_cast<long long>(rng() >> (rng() % 64));
    // Gives a third of the samples up to 11 added zeros, the case the shortcut handles. The
    // product stays below 10^5 * 10^11 = 10^16, well inside a long long.
    if (i % 3 == 0) x = (x % 100000) * static_cast<long long>(Pow10Exact(static_cast<int>(rng() % 12)));
    if (i % 7 == 0) x = -x;
    ASSERT_TRUE(Identical(IdleCurrency(x), Reference::FromInteger(x))) << x;
  }
  // The largest unsigned value does not fit in a long long, so its expected result goes through
  // double instead.
  const std::uint64_t big = std::numeric_limits<std::uint64_t>::max();
  EXPECT_TRUE(Identical(IdleCurrency(big), Reference::FromDouble(static_cast<double>(big))));
}

TEST(IdleCurrency, NonFiniteInputsTerminateWithUsableAmounts) {
  const IdleCurrency largest = Reference::FromDouble(DBL_MAX);
  // DBL_MAX is about 1.797e308, which is stored as 0.1797 with exponent 309.
  EXPECT_EQ(largest.Exp(), 309);
  EXPECT_TRUE(Identical(IdleCurrency(std::numeric_limits<double>::quiet_NaN()), IdleCurrency::Zero));
  EXPECT_TRUE(Identical(IdleCurrency(std::numeric_limits<double>::infinity()), largest));
  EXPECT_TRUE(Identical(IdleCurrency(-std::numeric_limits<float>::infinity()), -largest));
  IdleCurrency converted;
  converted.ConvertFromDouble(std::numeric_limits<double>::infinity());
  EXPECT_TRUE(Identical(converted, largest));

  // Results whose mantissa overflows or is NaN also end: the mantissa saturates, NaN reads as zero.
  const IdleCurrency huge(1e300, 0);
  // The mantissas multiply to 1e600, which becomes infinity. Without saturation, repeated division
  // by ten would never bring it below 1.
  EXPECT_TRUE(Identical(huge * huge, largest));
  // The two-argument constructor stores its parts as given, so NaN can get in here although the
  // one-argument form turns it into zero.
  IdleCurrency nan(std::numeric_limits<double>::quiet_NaN(), 4);
  // A NaN term adds nothing: a running total keeps what it held.
  const IdleCurrency cash(0.2, 6);
  EXPECT_TRUE(Identical(cash + nan, cash));
  EXPECT_TRUE(Identical(nan + cash, cash));
  EXPECT_TRUE(Identical(nan + nan, IdleCurrency::Zero));
  // Simplify works in place and brings the stored parts back to a usable amount.
  nan.Simplify();
  EXPECT_TRUE(Identical(nan, IdleCurrency::Zero));
  // A display form over a zero or infinite mantissa with a huge exponent does not walk every decade.
  EXPECT_EQ(IdleCurrency(0.0, 2000000000), IdleCurrency::Zero);
  EXPECT_GT(IdleCurrency(std::numeric_limits<double>::infinity(), 2000000000), IdleCurrency(1));
}

// The smaller term is scaled to the larger exponent before adding: 9.0 at exponent 4 adds 9 /
// 10^16 at exponent 20. Past 16 decades the larger operand is returned untouched, even if its
// mantissa is not normal. Subtraction stops at zero, so 100 - 250 gives zero, but across a wide
// gap the negated larger term comes back instead.
TEST(IdleCurrency, AdditionAndSubtraction) {
  struct Case {
    IdleCurrency got;
    IdleCurrency want;
  } cases[] = {
      {IdleCurrency(0.5, 3) + IdleCurrency(0.5, 3), {0.1, 4}},
      // 16 decades apart the smaller term still counts; 17 apart the other operand comes back as it was.
      {IdleCurrency(0.1, 20) + IdleCurrency(9.0, 4), {0.1 + 9.0 / 1e16, 20}},
      {IdleCurrency(0.1, 21) + IdleCurrency(9.0, 4), {0.1, 21}},
      {IdleCurrency(0.1, 20) + IdleCurrency(0.5, 3), {0.1, 20}},
      {IdleCurrency(5.0, 30) + IdleCurrency(0.1, 1), {5.0, 30}},
      {IdleCurrency(0.1, 1) + IdleCurrency(5.0, 30), {5.0, 30}},
      {IdleCurrency(100) - IdleCurrency(250), {0.0, 0}},
      {IdleCurrency(5) - IdleCurrency(5), {0.0, 0}},
      {IdleCurrency(0.1, 1) - IdleCurrency(0.1, 20), {-0.1, 20}},
      {IdleCurrency(0.5f) * 10, {0.5, 1}},
      {10 * IdleCurrency(0.5f), {0.5, 1}},
      {IdleCurrency(200000) * 0.5f, {0.1, 6}},
      {IdleCurrency(200000) / IdleCurrency(4), {0.5, 5}},
      {IdleCurrency(3) + 5, {0.3 + 0.5, 1}},
      {IdleCurrency(3) - true, {-1.0 / 10 + 0.3, 1}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Identical(c.got, c.want));

  IdleCurrency cash(0.2, 6);
  cash += IdleCurrency(0.5, 3);
  cash -= 500;
  cash *= 2.0f;
  // The sum comes to 400000, but rounding at each step may leave other bits than a fresh (0.4, 6).
  // The expected value therefore takes the same steps in the same order.
  const IdleCurrency want = Reference::Multiply(
      Reference::Subtract(Reference::Add({0.2, 6}, {0.5, 3}), {0.5, 3}), Reference::FromDouble(2.0));
  EXPECT_TRUE(Identical(cash, want));
}

TEST(IdleCurrency, DivisionByAnAmountEqualToZeroRaises) {
  EXPECT_THROW(IdleCurrency(5) / IdleCurrency::Zero, DivideByZeroError);
  EXPECT_THROW(IdleCurrency(5) / IdleCurrency(0.0, 5), DivideByZeroError);
  // The divisor is tested by comparison with zero, not by its mantissa. 5e-401 is too small for a
  // double and counts as zero, while 5e-201 does not.
  EXPECT_THROW(IdleCurrency(5) / IdleCurrency(0.5, -400), DivideByZeroError);  // displays as zero
  EXPECT_NO_THROW(IdleCurrency(5) / IdleCurrency(0.5, -200));
}

// The operators add or take 1 from the mantissa and leave the exponent alone. At exponent 3 that
// changes the amount by 1000, and the resulting 1.5 is no longer a normal mantissa.
TEST(IdleCurrency, IncrementAndDecrementTouchOnlyTheMantissa) {
  IdleCurrency v(0.5, 3);
  EXPECT_TRUE(Identical(v++, IdleCurrency(0.5, 3)));
  EXPECT_TRUE(Identical(v, IdleCurrency(1.5, 3)));
  EXPECT_TRUE(Identical(--v, IdleCurrency(0.5, 3)));
  EXPECT_TRUE(Identical(-v, IdleCurrency(-0.5, 3)));
  EXPECT_TRUE(Identical(IdleCurrency::Abs(IdleCurrency(-0.5, 3)), IdleCurrency(0.5, 3)));
  v.Negate();
  EXPECT_EQ(v.Sign(), -1);
}

// The exponent moves down to a multiple of three and the mantissa grows to match, which suits
// suffixes such as K. For (0.5, 8) the exponent drops by 2 to 6 and the mantissa becomes 50. A
// zero stays (0, 0).
TEST(IdleCurrency, DisplayForm) {
  struct Case {
    IdleCurrency in, want;
  } cases[] = {
      {{0.2, 6}, {200.0, 3}},
      {{0.1, 4}, {1.0, 3}},
      {{0.1, 7}, {1.0, 6}},
      {{0.5, 8}, {50.0, 6}},
      {{0.999, 3}, {999.0, 0}},
      {{0.0, 0}, {0.0, 0}},
      {{-0.5, 5}, {-50.0, 3}},
      {{5e10, 0}, {50.0, 9}},
      // Non-normal mantissas of a million or more divide by a thousand as often as needed.
      {{9e8, 10}, {9.0, 18}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Identical(c.in.DisplayForm(), c.want));
  IdleCurrency v(0.2, 6);
  // Format stores the display form in the amount itself, whereas DisplayForm returns a new one.
  v.Format();
  EXPECT_TRUE(Identical(v, IdleCurrency(200.0, 3)));
}

TEST(IdleCurrency, ComparisonGoesThroughTheDisplayFormWhileEqualsIsExact) {
  EXPECT_TRUE(IdleCurrency(0.1, 2) == IdleCurrency(1.0, 1));
  // Both amounts are 10, but their stored fields differ, so code that needs equality by value must
  // use == and not Equals.
  EXPECT_FALSE(IdleCurrency(0.1, 2).Equals(IdleCurrency(1.0, 1)));
  EXPECT_TRUE(IdleCurrency(0.1, 2).Equals(std::any(IdleCurrency(0.1, 2))));
  // Equals on an any of another type is false without converting. Compare, further down, does
  // convert numbers and bools, and throws on an empty any or a string.
  EXPECT_FALSE(IdleCurrency(0.1, 2).Equals(std::any(10)));
  EXPECT_LT(IdleCurrency(-0.5, 5), IdleCurrency(-0.5, 2));
  EXPECT_GT(IdleCurrency::Zero, IdleCurrency(-1));
  EXPECT_LT(IdleCurrency::Zero, IdleCurrency(0.0001));
  EXPECT_GT(IdleCurrency(0.2, 6), 199999);
  EXPECT_LE(IdleCurrency(0.2, 6), 200000);
  // The developer amount 9e18 held as (9e8, 10) is above 10^15.
  EXPECT_GT(IdleCurrency(9e8, 10), IdleCurrency(1e15));
  // Both sides have the display form (9, 18), so they tie although their mantissas are far apart.
  EXPECT_EQ(IdleCurrency(9e8, 10).CompareTo(IdleCurrency(0.9, 19)), 0);

  EXPECT_EQ(IdleCurrency::Compare(IdleCurrency(10), std::any(10)), 0);
  EXPECT_EQ(IdleCurrency::Compare(IdleCurrency(10), std::any(9.5)), 1);
  EXPECT_EQ(IdleCurrency::Compare(IdleCurrency(10), std::any(true)), 1);
  EXPECT_EQ(IdleCurrency::Compare(IdleCurrency(10), std::any(Decimal(11))), -1);
  EXPECT_THROW(IdleCurrency::Compare(IdleCurrency(10), std::any()), ArgumentError);
  EXPECT_THROW(IdleCurrency::Compare(IdleCurrency(10), std::any(std::string("10"))), ArgumentError);
}

TEST(IdleCurrency, EqualsValuesHashAlike) {
  // Zero and negative zero are equal but differ in their sign bit, so the hash must not be taken
  // from the raw bits alone.
  EXPECT_EQ(IdleCurrency(0.0, 3).GetHashCode(), IdleCurrency(-0.0, 3).GetHashCode());
  EXPECT_EQ(std::hash<IdleCurrency>{}(IdleCurrency(0.25, 7)),
            std::hash<IdleCurrency>{}(IdleCurrency(0.25, 7)));
  EXPECT_NE(IdleCurrency(0.25, 7).GetHashCode(), IdleCurrency(0.25, 8).GetHashCode());
}

TEST(IdleCurrency, ConversionsOut) {
  EXPECT_EQ(static_cast<double>(IdleCurrency(0.5, 307)), 5e306);
  // The limit is set by the exponent, not the product: 5e307 would fit in a double but is refused
  // at exponent 308. A zero mantissa passes at a large exponent. RealValue does not throw and
  // saturates at the largest double.
  EXPECT_THROW(static_cast<double>(IdleCurrency(0.5, 308)), OverflowError);
  EXPECT_EQ(static_cast<double>(IdleCurrency(0.0, 900)), 0.0);
  EXPECT_EQ(IdleCurrency(0.5, 400).RealValue(), 1.7976931348623157e308);
  EXPECT_EQ(static_cast<float>(IdleCurrency(0.5, 37)), 5e36f);
  EXPECT_THROW(static_cast<float>(IdleCurrency(0.5, 38)), OverflowError);
  // Exponent 37 passes the check, but 50 * 10^37 is beyond the float range of about 3.4e38, so the
  // result is infinity and not an exception.
  EXPECT_TRUE(std::isinf(static_cast<float>(IdleCurrency(50.0, 37))));

  // Integer conversions cut towards zero and then check the range. That is why -0.5 fits an
  // unsigned byte as 0, while -1 does not fit an unsigned type.
  EXPECT_EQ(static_cast<std::int32_t>(IdleCurrency(2147483647)), 2147483647);
  EXPECT_EQ(static_cast<std::int32_t>(IdleCurrency(-2147483648.0, 0)), INT32_MIN);
  EXPECT_THROW(static_cast<std::int32_t>(IdleCurrency(2147483648.0, 0)), OverflowError);
  EXPECT_EQ(static_cast<std::int32_t>(IdleCurrency(-0.7, 1)), -7);
  EXPECT_EQ(static_cast<std::int64_t>(IdleCurrency(-9223372036854775808.0, 0)), INT64_MIN);
  // This is 2^63, one past the largest signed value. A limit written as a double would round up to
  // the same number, so the upper bound has to be exclusive.
  EXPECT_THROW(static_cast<std::int64_t>(IdleCurrency(9223372036854775808.0, 0)), OverflowError);
  EXPECT_EQ(static_cast<std::uint8_t>(IdleCurrency(255)), 255);
  EXPECT_EQ(static_cast<std::uint8_t>(IdleCurrency(-0.5, 0)), 0);
  EXPECT_THROW(static_cast<std::uint8_t>(IdleCurrency(256)), OverflowError);
  EXPECT_THROW(static_cast<std::uint16_t>(IdleCurrency(-1)), OverflowError);
  EXPECT_EQ(static_cast<char16_t>(IdleCurrency(65535)), u'\xffff');
  EXPECT_THROW(static_cast<std::int16_t>(IdleCurrency(32768)), OverflowError);
  EXPECT_EQ(static_cast<std::uint32_t>(IdleCurrency(4294967295u)), 4294967295u);
  // Only the unsigned 64-bit conversion reads a zero mantissa through RealValue.
  EXPECT_EQ(static_cast<std::int32_t>(IdleCurrency(0.0, 400)), 0);
  EXPECT_THROW(static_cast<std::uint64_t>(IdleCurrency(0.0, 400)), OverflowError);
  // The largest double below 2^64; the next one up would be out of range.
  EXPECT_EQ(static_cast<std::uint64_t>(IdleCurrency(18446744073709549568.0, 0)), 18446744073709549568ull);
  EXPECT_THROW(static_cast<std::int32_t>(IdleCurrency(std::nan(""), 0)), OverflowError);
  EXPECT_TRUE(static_cast<bool>(IdleCurrency(0.5, 0)));
  EXPECT_FALSE(static_cast<bool>(IdleCurrency(0.0, 9)));
}

// The six relations say what the comparison says (they take their own path to it).
::testing::AssertionResult RelationsMatch(const IdleCurrency& a, const IdleCurrency& b) {
  // One reference result is spread into six expected answers in the same order as the operators
  // above, so relation 2 in a failure message means less-than.
  const int c = Reference::Compare(a, b);
  const bool got[] = {a == b, a != b, a<b, a> b, a <= b, a >= b};
  const bool want[] = {c == 0, c != 0, c<0, c> 0, c <= 0, c >= 0};
  for (int k = 0; k < 6; ++k)
    if (got[k] != want[k]) return ::testing::AssertionFailure() << "relation " << k << " of " << c;
  return ::testing::AssertionSuccess();
}

TEST(IdleCurrency, ArithmeticAndComparisonMatchTheStepByStepRules) {
  std::mt19937_64 rng(42);
  // The seed is fixed, so a failure repeats at the printed index. ASSERT stops at the first
  // mismatch instead of reporting thousands.
  for (int i = 0; i < 100000; ++i) {
    const IdleCurrency a = RandomAmount(rng), b = RandomAmount(rng);
    ASSERT_TRUE(Identical(a + b, Reference::Add(a, b))) << i;
    ASSERT_TRUE(Identical(a - b, Reference::Subtract(a, b))) << i;
    ASSERT_TRUE(Identical(a * b, Reference::Multiply(a, b))) << i;
    // The reference reports a zero divisor as an empty result, while the operator throws. Both
    // outcomes are matched, so neither a missing nor an extra exception gets through.
    const auto q = Reference::Divide(a, b);
    if (q) {
      ASSERT_TRUE(Identical(a / b, *q)) << i;
    } else {
      ASSERT_THROW(a / b, DivideByZeroError) << i;
    }
    ASSERT_EQ(IdleCurrency::Compare(a, b), Reference::Compare(a, b)) << i;
    ASSERT_TRUE(RelationsMatch(a, b)) << i;
    ASSERT_TRUE(Identical(a.DisplayForm(), Reference::DisplayForm(a))) << i;
    // Compared by bits, since == would accept zero for negative zero.
    ASSERT_TRUE(SameBits(a.RealValue(), Reference::RealValue(a))) << i;
  }
}

TEST(IdleCurrency, ComparisonOfNearlyEqualAndOutlyingAmounts) {
  // Pairs a few steps apart, across a decade boundary and at the edges of the exponent window, where
  // the comparison must fall back to the display forms.
  std::mt19937_64 rng(9);
  std::uniform_real_distribution<double> unit(0.1, 1.0);
  // The outermost exponents stay 7 short of the int limits, so adding or subtracting the small
  // offsets below cannot overflow.
  const int edges[] = {-300, -251, -250, -249, 0, 3, 4, 260, 261, 262, 500, 2147483640, -2147483640};
  for (int i = 0; i < 50000; ++i) {
    const int e = i % 3 == 0 ? edges[rng() % std::size(edges)] : static_cast<int>(rng() % 80);
    double m = unit(rng);
    double n = m;
    // Moves n by zero to four representable steps, upwards on odd passes and downwards on even
    // ones. Zero steps keeps exactly equal pairs in the mix.
    for (int k = static_cast<int>(rng() % 5); k > 0; --k) n = std::nextafter(n, (i & 1) ? 2.0 : 0.0);
    // The second pair straddles a decade: 0.1 at e + 1 equals 1.0 at e, and its partner is one
    // step below that. The third writes nearly the same amount with the exponent one lower, so the
    // exponents alone would give the wrong order.
    const IdleCurrency pairs[][2] = {
        {{m, e}, {n, e}},
        {{0.1, e + 1}, {std::nextafter(1.0, 0.0), e}},
        {{m, e}, {n * 10, e - 1}},
        {{m, e}, {unit(rng), e + static_cast<int>(rng() % 5) - 2}},
    };
    for (const auto& p : pairs) {
      ASSERT_EQ(IdleCurrency::Compare(p[0], p[1]), Reference::Compare(p[0], p[1])) << i;
      // Swapping the sides catches a shortcut that handles just one operand order correctly.
      ASSERT_EQ(IdleCurrency::Compare(p[1], p[0]), Reference::Compare(p[1], p[0])) << i;
      ASSERT_TRUE(RelationsMatch(p[0], p[1])) << i;
      ASSERT_TRUE(RelationsMatch(p[1], p[0])) << i;
    }
  }
}

TEST(IdleCurrency, ExactPowersOfTenAreWhatPowReturns) {
  // 10^22 is the last power of ten that a double holds exactly. The volatile exponent makes pow
  // run at run time instead of being folded by the compiler. If the two differed by a bit, results
  // scaled with Pow10Exact could differ from those scaled with pow.
  for (int k = 0; k <= 22; ++k) {
    volatile double e = k;
    EXPECT_TRUE(SameBits(Pow10Exact(k), std::pow(10.0, e))) << k;
  }
}

TEST(IdleCurrency, DisplayTextThroughTheInstalledFormatter) {
  // The display form (200, 3) supplies both the number and the suffix; 1234 is cut to two decimals
  // as 1.23K.
  EXPECT_EQ(IdleCurrency(200000).ToString(), "200K");
  EXPECT_EQ(fmt::format("cash {0}", IdleCurrency(1234)), "cash 1.23K");
  IdleCurrency::SetCurrencyFormatter(std::make_shared<IdleCurrencyToLongString>());
  EXPECT_EQ(IdleCurrency(1234).ToStringInCurrency(), "1.23 Thousand");
  // A null formatter brings back the short default. Without this line, tests running later in the
  // same process would get the long names.
  IdleCurrency::SetCurrencyFormatter(nullptr);
  EXPECT_EQ(IdleCurrency(1234).ToString(), "1.23K");
}

}  // namespace
}  // namespace MyCurrency
