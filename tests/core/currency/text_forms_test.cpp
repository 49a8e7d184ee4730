/*
 * Checks the display texts of amounts in short, long and exponent form, and the number patterns
 * such as "#.##" that they are built on. An amount is scaled to a group of three powers of ten,
 * its number is rendered through a pattern, and a suffix, name or exponent follows. Tables fix the
 * boundaries, and random loops compare the quick paths with FormatNumberExact and
 * Reference::ShortString. Separators come from the current culture, which a test replaces only
 * within its scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/currency/currency_errors.h"
#include "core/currency/currenty_test_scene.h"
#include "core/currency/idle_currency_reference.h"
#include "core/currency/idle_currency_to_exponent_form.h"
#include "core/currency/idle_currency_to_long_string.h"
#include "core/currency/idle_currency_to_short_string.h"
#include "core/currency/number_pattern.h"
#include "platform/log/log.h"
#include "tests/core/currency/currency_test_support.h"

namespace MyCurrency {
namespace {

// Gives ten to the power n with the mantissa 0.1, so TenTo(9) is 0.1 with exponent 10, one
// billion.
IdleCurrency TenTo(int n) { return IdleCurrency(0.1, n + 1); }

// The suffix is chosen before rounding, so 999.6 shows as "1000" and 999999 as "1000K" instead of
// moving up. From the 15th power the letter pairs advance one step per three powers: 90 is 25
// steps after "aa", hence "az", and 93 starts "ba". The pairs end with "fz" at 480 to 482, and 483
// switches to exponent text.
TEST(IdleCurrencyText, ShortFormAtEverySuffixBoundary) {
  struct Case {
    IdleCurrency value;
    const char* text;
  } cases[] = {
      {IdleCurrency(0), "0"},
      {IdleCurrency(0.0005), "0"},
      {IdleCurrency(-5), "0"},
      {IdleCurrency(0.3), ""},
      {IdleCurrency(0.7), "1"},
      {IdleCurrency(999), "999"},
      {IdleCurrency(999.6), "1000"},
      {IdleCurrency(1000), "1K"},
      {IdleCurrency(1234), "1.23K"},
      {IdleCurrency(200000), "200K"},
      {IdleCurrency(999999), "1000K"},
      {IdleCurrency(1000000), "1M"},
      {TenTo(9), "1B"},
      {IdleCurrency(1.5e12), "1.5T"},
      {TenTo(14), "100T"},
      {TenTo(15), "1aa"},
      {IdleCurrency(2.5e18), "2.5ab"},
      {TenTo(90), "1az"},
      {TenTo(93), "1ba"},
      {TenTo(480), "1fz"},
      {TenTo(482), "100fz"},
      {TenTo(483), "1+e483"},
      {{-0.5, 5}, "-50K"},
      {{1.0, 4}, "10K"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IdleCurrencyToShortString().ToReadbleString(c.value), c.text);
    EXPECT_EQ(Reference::ShortString(c.value), c.text);
  }
  // The caller's pattern shapes the number in front of a suffix, but 12 stays "12" and not "12.0"
  // because amounts below 1000 do not use it.
  EXPECT_EQ(IdleCurrencyToShortString::Formater(IdleCurrency(1234), "0.0"), "1.2K");
  EXPECT_EQ(IdleCurrencyToShortString::Formater(IdleCurrency(12), "0.0"), "12");
}

// Both forms keep the power at a multiple of three, so 200000 is "200+e3" and not "2+e5". Names
// run out after the 240th power, and from 243 the long form gives the same text as the exponent
// form. Unlike the short form, these keep the decimals of small amounts, as ".25" shows.
TEST(IdleCurrencyText, LongAndExponentForms) {
  struct Case {
    IdleCurrency value;
    const char* longText;
    const char* exponentText;
  } cases[] = {
      {IdleCurrency(1234), "1.23 Thousand", "1.23+e3"},
      {IdleCurrency(200000), "200 Thousand", "200+e3"},
      {TenTo(15), "1 Quadrillion", "1+e15"},
      {TenTo(240), "1 Novemseptuagintillion", "1+e240"},
      {TenTo(243), "1+e243", "1+e243"},
      {IdleCurrency(5), "5", "5"},
      {IdleCurrency(12), "12", "12"},
      {IdleCurrency(0.25), ".25", ".25"},
      {IdleCurrency::Zero, "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IdleCurrencyToLongString::Formater(c.value), c.longText);
    EXPECT_EQ(IdleCurrencyToExponentForm().ToReadbleString(c.value), c.exponentText);
  }
}

TEST(IdleCurrencyText, DisplayTextsUseTheCurrentCultureSeparator) {
  NumberCulture comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  // The culture stays replaced until the end of the test, so the calls below pick it up without
  // being passed one.
  ScopedCulture scoped(comma);
  EXPECT_EQ(IdleCurrency(1234).ToString(), "1,23K");
  EXPECT_EQ(IdleCurrencyToLongString::Formater(IdleCurrency(0.5f)), ",5");
  EXPECT_EQ(FormatNumber(1234567.0, "#,##0"), "1.234.567");
  EXPECT_EQ(IdleCurrency::GetAsStringToSave(IdleCurrency(0.5, 3)), "0.5-3");  // saved texts never change
}

// A "#" prints nothing for a missing digit while "0" forces one, which is why 0.5 gives ".5" or
// "0.5" and 0.001 can give an empty text. Halves round away from zero, as 2.5 to 3 and -1234.5 to
// -1,235 show. A value that rounds to nothing also loses its minus sign.
TEST(NumberPattern, Patterns) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {1.5, "#.##", "1.5"},
      {12.0, "#.##", "12"},
      {1.234, "#.##", "1.23"},
      {999.999, "#.##", "1000"},
      {0.5, "#.##", ".5"},
      {0.005, "#.##", ".01"},
      {0.001, "#.##", ""},
      {-1.234, "#.##", "-1.23"},
      {-0.001, "#.##", ""},
      {1.005, "#.##", "1.01"},  // 15 significant digits come first: 1.00500000000000
      {2.5, "#", "3"},
      {0.7, "#", "1"},
      {0.3, "#", ""},
      {0.5, "0.##", "0.5"},
      {0.0, "0.##", "0"},
      {1234567.0, "#,##0", "1,234,567"},
      {999.0, "#,##0", "999"},
      {-1234.5, "#,##0", "-1,235"},
      {56.0, "0.##\\%", "56%"},
      {0.125, "0.00", "0.13"},
      {12.5, "0.#k", "12.5k"},
      {0.5, "%#", "%50"},
      {3.0, "'x'#", "x3"},
      {std::nan(""), "#", "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, NumberCulture::Invariant()), c.text)
        << c.value << " " << c.pattern;
    EXPECT_EQ(FormatNumberExact(c.value, c.pattern, NumberCulture::Invariant()), c.text);
  }
  // Widened to double, 0.1f is about 0.10000000149, so ten decimals would show the extra digits if
  // the float were not cut to seven first.
  EXPECT_EQ(FormatNumber(0.1f, "0.##########"), "0.1");  // a float keeps 7 significant digits
  EXPECT_EQ(FormatNumber(1234, "#,##0"), "1,234");
  // Sections, exponents and commas that do not sit between digit places are refused with an error
  // instead of being ignored.
  for (const char* bad : {"#;(#)", "0.00E+0", "#,", "#,.0"})
    EXPECT_THROW(FormatNumber(1.0, bad), FormatError) << bad;
}

TEST(NumberPattern, ShortcutsAgreeWithTheDigitRendering) {
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> wide(0, 1000);
  for (int i = 0; i < 200000; ++i) {
    double v = wide(rng);
    // Rounds with i % 4 equal to 0 keep the plain random value.
    switch (i % 4) {
      case 1:  // on and next to the halves where rounding decides
        // Multiples of 1/200 are steps of 0.005, where two-decimal rounding turns over. nextafter
        // moves to the neighbouring double, and bit 4 of i alternates between the one below and
        // the one above.
        v = std::nextafter(std::round(v * 200) / 200, (i & 4) ? 0.0 : 2000.0);
        break;
      case 2:
        v = std::round(v * 200) / 200;
        break;
      case 3:
        // Dividing by up to ten million produces negative values that round to nothing, where sign
        // and empty text must agree too.
        v = -v / std::pow(10.0, static_cast<double>(rng() % 8));
        break;
    }
    for (const char* pattern : {"#.##", "#"})
      ASSERT_EQ(FormatNumber(v, pattern), FormatNumberExact(v, pattern, CurrentCulture())) << v;
  }
}

TEST(IdleCurrencyText, ShortFormMatchesTheStepByStepRules) {
  std::mt19937_64 rng(3);
  for (int i = 0; i < 100000; ++i) {
    const IdleCurrency v = RandomAmount(rng);
    ASSERT_EQ(v.ToString(), Reference::ShortString(v)) << i;
  }
}

TEST(NumberPattern, ParsingFloatsInTheCulture) {
  EXPECT_EQ(TryParseFloat("2.5"), 2.5f);
  EXPECT_EQ(TryParseFloat(" -1,000.5 "), -1000.5f);
  EXPECT_EQ(TryParseFloat("1e3"), 1000.0f);
  EXPECT_FALSE(TryParseFloat("").has_value());
  EXPECT_FALSE(TryParseFloat("1.2.3").has_value());
  EXPECT_FALSE(TryParseFloat("abc").has_value());
  NumberCulture comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  // Here the culture is passed as an argument, so the current one stays as it was.
  EXPECT_EQ(TryParseFloat("2,5", comma), 2.5f);
  EXPECT_EQ(TryParseFloat("2.5", comma), 25.0f);  // "." groups thousands there
}

TEST(CurrentyTestScene, LogsEveryExponent) {
  eng::LogCapture cap;
  CurrentyTestScene scene;
  scene.Test();
  // One line per exponent from 0 to 999, each showing ten to that power; exponent 4 gives 10K.
  EXPECT_EQ(cap.Count("  =>  "), 1000);
  EXPECT_TRUE(cap.Contains("0  =>  1"));
  EXPECT_TRUE(cap.Contains("4  =>  10K"));
  EXPECT_TRUE(cap.Contains("999  =>  1+e999"));
  scene.TestCaseAll();
}

}  // namespace
}  // namespace MyCurrency
