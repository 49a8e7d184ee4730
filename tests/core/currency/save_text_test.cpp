/*
 * Pins the saved text of an amount, which is the mantissa, a hyphen and the exponent, so 200000 is
 * written as "0.2-6". Fixed tables cover writing, well-formed reading and rejected input, while
 * the later tests compare the fast reader and writer with the step-by-step Reference versions.
 * Three reading entry points differ in how they report trouble: FromString throws or returns the
 * default, TryFromString returns an empty optional for malformed parts, and FromSaveText is empty
 * even when the separator is missing. Changing any text here would change how stored amounts are
 * read back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "core/currency/currency_errors.h"
#include "core/currency/idle_currency.h"
#include "core/currency/idle_currency_reference.h"
#include "tests/core/currency/currency_test_support.h"

namespace MyCurrency {
namespace {

// The mantissa is written with at most 15 significant digits, so 0.1 + 0.2 comes out as 0.3. It
// turns to E notation at 1E+15 and at 1E-06, while 1e14 and 0.0001 stay plain. A negative exponent
// follows the separator directly, which gives the double hyphen in "0.5--1", and negative zero
// loses its sign.
TEST(IdleCurrencySaveText, Writing) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    IdleCurrency value;
    const char* text;
  } cases[] = {
      {IdleCurrency(200000), "0.2-6"},
      {IdleCurrency::Zero, "0-0"},
      {{-0.0, 0}, "0-0"},
      {{0.5, -1}, "0.5--1"},
      {{-0.5, 3}, "-0.5-3"},
      {{0.000001, 0}, "1E-06-0"},
      {{0.0001, 0}, "0.0001-0"},
      {{1e15, 2}, "1E+15-2"},
      {{1e14, 2}, "100000000000000-2"},
      {{0.1 + 0.2, 1}, "0.3-1"},
      {{0.123456789012345678, 40}, "0.123456789012346-40"},
      {{1.5, 3}, "1.5-3"},
      {{0.25, -2147483647 - 1}, "0.25--2147483648"},
      {{inf, 1}, "Infinity-1"},
      {{-inf, 1}, "-Infinity-1"},
      {{std::numeric_limits<double>::quiet_NaN(), 0}, "NaN-0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IdleCurrency::GetAsStringToSave(c.value), c.text);
    EXPECT_EQ(ToSaveText(c.value), c.text);  // the free form that records use
  }
}

TEST(IdleCurrencySaveText, ReadingWellFormedTexts) {
  struct Case {
    const char* text;
    IdleCurrency want;
  } cases[] = {
      {"0.2-6", {0.2, 6}},
      {"0.5--1", {0.5, -1}},
      {"-0.5-3", {-0.5, 3}},
      {"1E-06-0", {0.000001, 0}},
      {"1e-06-0", {0.000001, 0}},
      {"1E+15-2", {1e15, 2}},
      {"0-0", {0.0, 0}},
      {"+0.5-+3", {0.5, 3}},
      {".5-3", {0.5, 3}},
      // Read exactly as written: no normalising.
      {"1.5-3", {1.5, 3}},
      {"250-0", {250.0, 0}},
  };
  for (const auto& c : cases) {
    // The default of 7 equals none of the wanted amounts, so a reader that quietly fell back to it
    // would fail here.
    EXPECT_TRUE(Identical(IdleCurrency::FromString(c.text, IdleCurrency(7)), c.want)) << c.text;
    auto parsed = FromSaveText(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_TRUE(Identical(*parsed, c.want)) << c.text;
  }
}

TEST(IdleCurrencySaveText, ReadingTheRest) {
  // "-5" and "1E-06" belong in this group because their only hyphen is a sign, of the number or of
  // its E exponent, and so does not count as the separator.
  const IdleCurrency fallback(0.2, 6);
  // Missing, empty and separator-less texts give the default without complaint.
  for (std::string_view text : {std::string_view(), std::string_view(""), std::string_view("12"),
                                std::string_view("-5"), std::string_view("1E-06")}) {
    EXPECT_TRUE(Identical(IdleCurrency::FromString(text, fallback), fallback)) << text;
    auto tried = IdleCurrency::TryFromString(text, fallback);
    ASSERT_TRUE(tried.has_value());
    EXPECT_TRUE(Identical(*tried, fallback));
    // With no default to hand back, this form reports the same texts as having no value.
    EXPECT_FALSE(FromSaveText(text).has_value());
  }
  // A separator with parts that are not numbers raises, and TryFromString says so without raising.
  // Non-finite mantissas are never an amount: one would poison every sum it enters.
  for (const char* text : {"a-b", "0.5-", "0.5-x", "inf-3", "0x1p3-2", "1,5-2", "0.5-1.5", "--0.5-3", "NaN-0",
                           "Infinity-1", "-Infinity-1", "1e999-0"}) {
    EXPECT_THROW(IdleCurrency::FromString(text, fallback), FormatError) << text;
    EXPECT_FALSE(IdleCurrency::TryFromString(text, fallback).has_value()) << text;
  }
  // The exponent is made of digits but does not fit an int, so the error type differs from that of
  // malformed text.
  EXPECT_THROW(IdleCurrency::FromString("0.5-99999999999", fallback), OverflowError);
  EXPECT_FALSE(IdleCurrency::TryFromString("0.5-99999999999", fallback).has_value());
}

TEST(IdleCurrencySaveText, ReadingAgreesWithTheStepByStepReader) {
  // Texts on and off the reader's usual shape: long and short digit runs, odd points, signs and blanks.
  for (const char* text : {"0.5-3",
                           "-0.5--3",
                           "0.12345678-1",
                           "0.123456781234567-2",
                           "0.1234567812345678-2",
                           "0.1234567890123456789-5",
                           "0.50000000000000000000000001-1",
                           "-0.000000001234567-2",
                           "00.5-3",
                           "0.-3",
                           ".5-3",
                           "5.-3",
                           "12345678901234567890-1",
                           "9007199254740993-0",
                           "1E-06-0",
                           "0.5- 3",
                           "0.5-+3",
                           "0.5-0000000003",
                           "0.5-2147483647",
                           "0.5-2147483648",
                           "0.5--2147483648",
                           "-0-0",
                           "0.5-",
                           "0.5-1-",
                           "0.12345678a-2",
                           "0.5e-3",
                           "1e--3",
                           "0.368697010562806556-0"}) {
    const auto got = IdleCurrency::ParseSaveText(text);
    const auto want = Reference::ReadSaveText(text);
    // Both readers must agree on refusal as well as on value; the assertion also makes it sound to
    // dereference want whenever got holds a value.
    ASSERT_EQ(got.has_value(), want.has_value()) << text;
    if (got) {
      EXPECT_TRUE(Identical(*got, *want)) << text;
    }
  }
}

TEST(IdleCurrencySaveText, RoundTripsAndMatchesPrintf) {
  std::mt19937_64 rng(11);
  // WriteSaveText gets no more room than this constant, so the loop also checks that the limit is
  // large enough for extreme mantissas and exponents.
  char buf[IdleCurrency::kMaxSaveTextLength];
  for (int i = 0; i < 50000; ++i) {
    IdleCurrency v = RandomAmount(rng);
    // Every fifth round replaces the amount with a random bit pattern, which reaches subnormal and
    // huge doubles. Patterns that are NaN or infinite are skipped because the reader refuses them.
    if (i % 5 == 0) {  // any finite double at all
      std::uint64_t bits = rng();
      double d;
      std::memcpy(&d, &bits, sizeof d);
      if (!std::isfinite(d)) continue;
      // The cast keeps 32 random bits, so the exponent can be negative or near either end of int.
      v = IdleCurrency(d, static_cast<int>(rng()));
    }
    const std::string text = IdleCurrency::GetAsStringToSave(v);
    ASSERT_EQ(text, Reference::SaveText(v));
    auto r = IdleCurrency::WriteSaveText(buf, buf + sizeof buf, v);
    // The writer returns the end of the text in ptr, and the string is built from that range
    // without relying on a terminating zero.
    ASSERT_EQ(std::string(buf, r.ptr), text);
    const IdleCurrency back = IdleCurrency::FromString(text, IdleCurrency::Zero);
    auto ref = Reference::ReadSaveText(text);
    ASSERT_TRUE(ref.has_value()) << text;
    // The result is compared with the reference reader and not with v, since a mantissa that needs
    // 17 digits loses its last bits in the text.
    ASSERT_TRUE(Identical(back, *ref)) << text;
    // 15 digits do not always hold every bit, but writing again gives the same text.
    ASSERT_EQ(IdleCurrency::GetAsStringToSave(back), text);
  }
}

TEST(IdleCurrencySaveText, TooSmallABufferIsReported) {
  char small[5];
  // "0.123-45" needs eight characters and the buffer holds five.
  auto r = IdleCurrency::WriteSaveText(small, small + sizeof small, IdleCurrency(0.123, 45));
  EXPECT_EQ(r.ec, std::errc::value_too_large);
  // "0.5-3" fills the five characters exactly, so the writer must not ask for a spare byte.
  r = IdleCurrency::WriteSaveText(small, small + sizeof small, IdleCurrency(0.5, 3));
  EXPECT_EQ(std::string(small, r.ptr), "0.5-3");
}

}  // namespace
}  // namespace MyCurrency
