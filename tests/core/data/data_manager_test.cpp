/*
 * Checks what DataManager writes to the preference store and how it reads back flags, dates,
 * amounts, numbers and JSON records. Many tests put raw values into the store first, then read
 * them through DataManager, so damaged or foreign content is covered as well as its own output.
 * Unreadable content gives the caller's default instead of an exception; for amounts and dates the
 * test also requires a single log entry and the original text left in place. The fixture supplies
 * the store and the fixed time that the date expectations depend on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/currency/currency_errors.h"
#include "core/data/data_manager.h"
#include "platform/log/log.h"
#include "tests/core/data/store_fixture.h"

using MyCurrency::Decimal;
using MyCurrency::IdleCurrency;

namespace {

using DataManagerTest = StoreFixture;

TEST_F(DataManagerTest, FlagsAreTrueOnlyForAStoredOne) {
  DataManager::SetBool("flag", false);
  EXPECT_EQ(Store().TypeOf("flag"), eng::PrefType::Int);
  EXPECT_EQ(Store().GetInt("flag", -1), 0);
  // Only 1 counts as true, so 2 and -1 read as false even with a default of true. The default
  // applies only when the key is absent.
  for (int stored : {0, 2, -1}) {
    Store().SetInt("flag", stored);
    EXPECT_FALSE(DataManager::GetBool("flag", true)) << stored;
  }
  Store().SetInt("flag", 1);
  EXPECT_TRUE(DataManager::GetBool("flag", false));
  EXPECT_TRUE(DataManager::GetBool("absent", true));
}

TEST_F(DataManagerTest, DatesAreWrittenWithoutFractionsAndReadExactly) {
  DataManager::SetDate("when", now);  // 14:07:09.750
  // The 750 milliseconds are dropped in writing, so the value read back is earlier than the one
  // stored.
  EXPECT_EQ(Store().GetString("when", ""), "03/05/2024 14:07:09");
  const eng::DateTime back = DataManager::GetDate("when");
  EXPECT_EQ(back, eng::DateTime(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(back.Millisecond(), 0);
  // The year is padded to four digits, so year 7 becomes 0007 and the text keeps its fixed width.
  EXPECT_EQ(DataManager::DateTimeToString(eng::DateTime(7, 12, 31, 23, 59, 59)), "12/31/0007 23:59:59");

  // The shape must match to the character, and the date must exist: 30 February and hour 24 fail
  // although their digits are in the right places.
  for (const char* text :
       {"3/5/2024 14:07:09", "03/05/2024 14:07", "02/30/2024 10:00:00", " 03/05/2024 14:07:09",
        "03-05-2024 14:07:09", "03/05/2024 24:00:00", "", "03/05/2024 14:07:09.750"}) {
    EXPECT_THROW(DataManager::StringToDateTime(text), MyCurrency::FormatError) << text;
  }
}

TEST_F(DataManagerTest, UnreadableAmountOrDateIsLoggedOnceAndReadAsTheDefaultKeepingTheText) {
  eng::LogCapture cap;
  Store().SetString("cash", "lots-of-it");
  Store().SetString("stamp", "yesterday");

  const IdleCurrency fallback(0.5, 3);
  EXPECT_TRUE(DataManager::GetIdleCurrency("cash", fallback).Equals(fallback));
  // The second read of the same damaged text must give the same default while adding nothing to
  // the log count checked below.
  EXPECT_TRUE(DataManager::GetIdleCurrency("cash", fallback).Equals(fallback));
  // Without a default, an unreadable date reads as the current time, which the fixture's clock
  // holds still.
  EXPECT_EQ(DataManager::GetDate("stamp"), now);
  const eng::DateTime other(2020, 1, 1);
  EXPECT_EQ(DataManager::GetDate("stamp", other), other);

  EXPECT_EQ(cap.Count("\"cash\" holds an unreadable amount text \"lots-of-it\""), 1);
  EXPECT_EQ(cap.Count("\"stamp\" holds an unreadable date text \"yesterday\""), 1);
  EXPECT_EQ(Store().GetString("cash", ""), "lots-of-it");
  EXPECT_EQ(Store().GetString("stamp", ""), "yesterday");
  // A copy goes under a second key, so the damaged text survives even if a later write replaces
  // the original.
  EXPECT_EQ(Store().GetString("cash.unreadable", ""), "lots-of-it");

  // The parser itself still reports the fault to whoever calls it directly.
  EXPECT_THROW(IdleCurrency::FromString("lots-of-it", fallback), MyCurrency::FormatError);
}

TEST_F(DataManagerTest, EveryUnreadableStoredAmountIsLoggedKeptAndReadAsTheDefault) {
  // Ten mebibytes of digits without a separator, to check that size alone neither breaks the read
  // nor floods the log.
  const std::string digits(10 * 1024 * 1024, '7');
  struct Case {
    const char* name;
    // A function instead of a text, because the last two cases store an int and a float row where
    // an amount text is expected.
    std::function<void(const std::string& key)> store;
    std::string kept;  // the copy under "<key>.unreadable"
  } cases[] = {
      {"no separator", [this](const std::string& k) { Store().SetString(k, "987654321"); }, "987654321"},
      {"letters", [this](const std::string& k) { Store().SetString(k, "abc"); }, "abc"},
      {"not a number", [this](const std::string& k) { Store().SetString(k, "NaN-0"); }, "NaN-0"},
      {"infinite", [this](const std::string& k) { Store().SetString(k, "Infinity-2"); }, "Infinity-2"},
      {"megabytes of digits", [&](const std::string& k) { Store().SetString(k, digits); }, digits},
      {"empty text", [this](const std::string& k) { Store().SetString(k, ""); }, ""},
      {"an integer row", [this](const std::string& k) { Store().SetInt(k, 5); }, "5"},
      {"a float row", [this](const std::string& k) { Store().SetFloat(k, 2.5f); }, "2.5"},
  };
  const IdleCurrency fallback(0.2, 6);
  for (const Case& c : cases) {
    eng::LogCapture cap;
    // Each case has its own key, so the once-only logging of one case cannot hide the entry of the
    // next.
    const std::string key = std::string("amount ") + c.name;
    c.store(key);
    EXPECT_TRUE(DataManager::GetIdleCurrency(key, fallback).Equals(fallback)) << c.name;
    EXPECT_EQ(cap.Count("\"" + key + "\" holds an unreadable amount text"), 1) << c.name;
    EXPECT_EQ(Store().GetString(key + ".unreadable", "<none>"), c.kept) << c.name;
    // The log entry must stay short even for the ten mebibyte text, while the copy above is kept
    // in full.
    for (const std::string& line : cap.Messages()) EXPECT_LT(line.size(), 1000u) << c.name;
  }
}

TEST_F(DataManagerTest, NonFiniteAmountsAreNeverStored) {
  DataManager::SetIdleCurrency("income", IdleCurrency(0.5, 2));
  eng::LogCapture cap;
  for (double m : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    // The refusal is reported through the return value, and the amount stored before must survive
    // all three attempts.
    EXPECT_FALSE(DataManager::SetIdleCurrency("income", IdleCurrency(m, 0)));
  }
  EXPECT_EQ(cap.Count("refused to store the amount"), 3);
  EXPECT_EQ(Store().GetString("income", ""), "0.5-2");
}

TEST_F(DataManagerTest, AmountsRoundTripThroughTheSaveText) {
  DataManager::SetIdleCurrency("cash", IdleCurrency(0.5, -1));
  EXPECT_EQ(Store().GetString("cash", ""), "0.5--1");
  EXPECT_TRUE(DataManager::GetIdleCurrency("cash").Equals(IdleCurrency(0.5, -1)));
  EXPECT_TRUE(DataManager::GetIdleCurrency("absent").Equals(IdleCurrency::Zero));
}

// A stored text and whether it should be read; an unreadable one must give the default.
struct NumberTextCase {
  const char* stored;
  bool readable;
};

TEST_F(DataManagerTest, DecimalAndLongTextsAcceptOnlyTheirPlainForms) {
  const Decimal fallback(7);
  // Digits with at most one point are accepted, and the point may come first or last. Signs, group
  // separators and blanks are not, and a number of 32 nines falls back as well.
  const std::vector<NumberTextCase> decimals = {
      {"1.5", true},   {"42", true},  {".5", true},     {"5.", true},
      {"-1.5", false}, {"+1", false}, {"1,000", false}, {" 1", false},
      {"", false},     {".", false},  {"1.2.3", false}, {"99999999999999999999999999999999", false},
  };
  for (const NumberTextCase& c : decimals) {
    Store().SetString("d", c.stored);
    Decimal read = DataManager::GetDecimal("d", fallback);
    if (c.readable) {
      EXPECT_EQ(read, Decimal::Parse(c.stored)) << c.stored;
    } else {
      EXPECT_EQ(read, fallback) << c.stored;
    }
  }

  // Unlike decimals, whole numbers may carry one sign and surrounding white space. The limits of
  // 64 bits are read exactly, and one above the maximum gives the default of -1 instead of
  // wrapping round.
  const std::vector<std::pair<const char*, std::int64_t>> longs = {
      {" 42", 42},
      {"+7", 7},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775807\t", INT64_MAX},
      {"9223372036854775808", -1},
      {"4 2", -1},
      {"0x10", -1},
      {"--1", -1},
      {"", -1},
      {"1.0", -1},
  };
  for (const auto& [stored, expected] : longs) {
    Store().SetString("l", stored);
    EXPECT_EQ(DataManager::GetLong("l", -1), expected) << stored;
  }
  // The lowest value is its own edge case: its magnitude has no positive counterpart in 64 bits,
  // so it must not be negated on the way.
  DataManager::SetLong("l", INT64_MIN);
  EXPECT_EQ(DataManager::GetLong("l", 0), INT64_MIN);
}

// The smallest record that the JSON functions can handle; the macro lists the fields, and they
// appear in the text under these names and in this order.
struct Sample {
  int a = 1;
  std::string b = "x";
  DW_JSON_FIELDS(Sample, a, b)
};

TEST_F(DataManagerTest, RecordsAreJsonAndUnreadableOnesGiveTheFallback) {
  DataManager::SetObject("rec", Sample{5, "y"});
  EXPECT_EQ(Store().GetString("rec", ""), R"({"a":5,"b":"y"})");
  EXPECT_EQ(DataManager::GetObject<Sample>("rec")->a, 5);

  eng::LogCapture cap;
  Store().SetString("rec", R"({"a":)");
  // Without a fallback the result is an optional, empty for both a broken and an absent record;
  // with a fallback the record itself is returned.
  EXPECT_FALSE(DataManager::GetObject<Sample>("rec").has_value());
  EXPECT_EQ(DataManager::GetObject("rec", Sample{9, "z"}).a, 9);
  EXPECT_FALSE(DataManager::GetObject<Sample>("absent").has_value());
  EXPECT_TRUE(cap.Contains(eng::LogLevel::Error, "\"rec\" holds an unreadable record"));
}

}  // namespace
