/*
 * Reads and writes typed values in the current preference store, turning dates, amounts, decimals
 * and 64-bit integers into text and back. Setters pass on the store's success flag. Decimals and
 * 64-bit integers that cannot be read fall back to the default silently, while dates and amounts
 * that are present but unreadable go through ReportUnreadable, which keeps a copy and logs before
 * the default is returned. Its record of texts already reported is the only state held here, and a
 * mutex guards it.
 */
#include "core/data/data_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <mutex>
#include <set>
#include <utility>

#include "core/currency/currency_errors.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/time/clock.h"

namespace {

// Asked for anew on each access, so no reference to a store outlives a change of the current one.
eng::PrefsStore& Store() { return eng::Prefs::Current(); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly `count` digits at text[pos...].
bool ReadFixedDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
  // The length check covers the whole field before any character is read; out changes only on
  // success.
  if (pos + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!IsDigit(text[i])) return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

bool IsNumberBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// ---------------------------------------------------------------- plain values

int DataManager::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
bool DataManager::SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
float DataManager::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}
bool DataManager::SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
std::string DataManager::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
std::string DataManager::GetString(std::string_view key) { return Store().GetString(key, ""); }
bool DataManager::SetString(std::string_view key, std::string_view value) {
  return Store().SetString(key, value);
}

bool DataManager::GetBool(std::string_view key, bool defaultValue) {
  if (!Store().HasKey(key)) return defaultValue;
  // A key that exists never yields the default: a stored 2 reads as false even when defaultValue
  // is true.
  return Store().GetInt(key, 0) == 1;
}
bool DataManager::SetBool(std::string_view key, bool flag) { return Store().SetInt(key, flag ? 1 : 0); }

// ---------------------------------------------------------------- dates

std::string DataManager::DateTimeToString(const eng::DateTime& date) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(),
                     date.Hour(), date.Minute(), date.Second());
}

eng::DateTime DataManager::StringToDateTime(std::string_view text) {
  // "MM/dd/yyyy HH:mm:ss": 19 characters, every field its full width.
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  // The length is tested first, so the fixed indexes that follow stay inside the text.
  const bool shaped = text.size() == 19 && text[2] == '/' && text[5] == '/' && text[10] == ' ' &&
                      text[13] == ':' && text[16] == ':' && ReadFixedDigits(text, 0, 2, month) &&
                      ReadFixedDigits(text, 3, 2, day) && ReadFixedDigits(text, 6, 4, year) &&
                      ReadFixedDigits(text, 11, 2, hour) && ReadFixedDigits(text, 14, 2, minute) &&
                      ReadFixedDigits(text, 17, 2, second);
  // Shape alone would let "02/30/2024 00:00:00" through, so the calendar is checked separately,
  // before a DateTime is built.
  if (!shaped || !eng::DateTime::IsValidDate(year, month, day, hour, minute, second)) {
    throw MyCurrency::FormatError("\"" + std::string(text) +
                                  "\" is not a date in the form MM/dd/yyyy HH:mm:ss");
  }
  return eng::DateTime(year, month, day, hour, minute, second);
}

bool DataManager::SetDate(std::string_view key, const eng::DateTime& date) {
  return Store().SetString(key, DateTimeToString(date));
}

eng::DateTime DataManager::GetDate(std::string_view key) {
  if (!Store().HasKey(key)) return eng::Clock::Now();
  // The current time also stands in for a stored text that cannot be read, not just for an absent
  // key.
  return GetDate(key, eng::Clock::Now());
}

eng::DateTime DataManager::GetDate(std::string_view key, const eng::DateTime& defaultValue) {
  if (!Store().HasKey(key)) return defaultValue;
  std::string text = Store().GetString(key, "");
  try {
    return StringToDateTime(text);
  } catch (const MyCurrency::FormatError& e) {
    // Reached only for a key that exists; an absent one returned above without a report.
    ReportUnreadable(key, text, "date", e.what());
    return defaultValue;
  }
}

// ---------------------------------------------------------------- number texts

MyCurrency::Decimal DataManager::GetDecimal(std::string_view key, const MyCurrency::Decimal& defaultValue) {
  // An absent key reads as an empty text, which has no digits and so gives the default.
  std::string text = Store().GetString(key, "");
  int digits = 0, points = 0;
  for (char c : text) {
    if (IsDigit(c)) {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return defaultValue;
    }
  }
  if (digits == 0 || points > 1) return defaultValue;
  // Text of the right shape can still fail to parse, so the result is checked before use.
  std::optional<MyCurrency::Decimal> value = MyCurrency::Decimal::TryParse(text);
  return value ? *value : defaultValue;
}

bool DataManager::SetDecimal(std::string_view key, const MyCurrency::Decimal& value) {
  return Store().SetString(key, value.ToString());
}

std::int64_t DataManager::GetLong(std::string_view key, std::int64_t defaultValue) {
  std::string text = Store().GetString(key, "");
  std::string_view s = text;
  while (!s.empty() && IsNumberBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsNumberBlank(s.back())) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // After one sign a digit must follow, which rejects a bare "-" and a doubled sign such as "+-5".
  if (s.empty() || !IsDigit(s.front())) return defaultValue;
  // Read the magnitude unsigned so that the most negative value fits.
  std::uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  // Rejects magnitudes beyond 64 bits and trailing characters, as in "12abc".
  if (ec != std::errc() || end != s.data() + s.size()) return defaultValue;
  constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(INT64_MAX);
  if (negative) {
    if (magnitude > kMaxPositive + 1) return defaultValue;
    // A magnitude of 2^63 has no positive int64 counterpart to negate, so INT64_MIN is returned
    // directly; smaller ones are converted and negated.
    return magnitude == kMaxPositive + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > kMaxPositive) return defaultValue;
  return static_cast<std::int64_t>(magnitude);
}

bool DataManager::SetLong(std::string_view key, std::int64_t value) {
  return Store().SetString(key, std::to_string(value));
}

// ---------------------------------------------------------------- amounts

MyCurrency::IdleCurrency DataManager::GetIdleCurrency(std::string_view key,
                                                      const MyCurrency::IdleCurrency& defaultValue) {
  const std::optional<eng::PrefType> type = Store().TypeOf(key);
  if (!type) return defaultValue;
  // Whatever its form, an amount that is there but cannot be read takes the one path of an
  // unreadable text: logged, kept aside, the default used.
  if (*type != eng::PrefType::String) {
    // The number is turned into text because ReportUnreadable compares, copies and logs texts: a
    // stored integer 500 is kept aside as "500".
    const bool isInt = *type == eng::PrefType::Int;
    const std::string shown =
        isInt ? std::to_string(Store().GetInt(key, 0)) : fmt::format("{}", Store().GetFloat(key, 0.0f));
    ReportUnreadable(key, shown, "amount",
                     isInt ? "stored as an integer, not a text" : "stored as a float, not a text");
    return defaultValue;
  }
  std::string text = Store().GetString(key, "");
  if (std::optional<MyCurrency::IdleCurrency> value = MyCurrency::IdleCurrency::ParseSaveText(text)) {
    return *value;
  }
  std::string reason = "the text is empty";
  if (!text.empty()) {
    try {
      // Parses again only to learn why the text failed. The result is dropped and a thrown message
      // becomes the reason; if nothing is thrown, the missing separator is given instead.
      MyCurrency::IdleCurrency::FromString(text, defaultValue);
      reason = "no separator between mantissa and exponent";
    } catch (const std::exception& e) {  // FormatError, or OverflowError for an exponent out of range
      reason = e.what();
    }
  }
  ReportUnreadable(key, text, "amount", reason);
  return defaultValue;
}

MyCurrency::IdleCurrency DataManager::GetIdleCurrency(std::string_view key) {
  return GetIdleCurrency(key, MyCurrency::IdleCurrency::Zero);
}

bool DataManager::SetIdleCurrency(std::string_view key, const MyCurrency::IdleCurrency& value) {
  // NaN and infinities are turned away before the store is touched, so the last finite amount
  // under the key survives.
  if (!std::isfinite(value.Value())) {
    eng::Log::Error(
        "DataManager: refused to store the amount {0} under \"{1}\" (not a finite number); the "
        "stored value is kept",
        MyCurrency::IdleCurrency::GetAsStringToSave(value), key);
    return false;
  }
  return Store().SetString(key, MyCurrency::IdleCurrency::GetAsStringToSave(value));
}

// ---------------------------------------------------------------- keys

bool DataManager::HasKey(std::string_view key) { return Store().HasKey(key); }
bool DataManager::DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
bool DataManager::DeleteAllData() { return Store().DeleteAll(); }
bool DataManager::Save() { return Store().Save(); }

// Works in a fixed order: skip a repeated key and text, store the copy, then log. The entry under
// key itself is not changed, so the getter meets the same text on the next read and returns its
// default quietly.
void DataManager::ReportUnreadable(std::string_view key, std::string_view text, std::string_view what,
                                   std::string_view reason) {
  // Readers such as the HUD ask every frame: report each unreadable text once.
  static std::mutex mutex;
  static std::set<std::pair<std::string, std::string>, std::less<>> reported;
  {
    // The lock covers only the set, so store writes and logging do not hold up other threads. The
    // emplace both tests and records, so just one of several threads with the same pair goes on.
    std::lock_guard<std::mutex> hold(mutex);
    if (!reported.emplace(std::string(key), std::string(text)).second) return;
  }
  const std::string copyKey = std::string(key) + UNREADABLE_SUFFIX;
  // The set starts empty in each run, but the copy may remain from an earlier one; comparing first
  // avoids writing the same text again. The type is tested first, so a copy key that is absent or
  // holds a number is written without reading it as a string.
  if (Store().TypeOf(copyKey) != eng::PrefType::String || Store().GetString(copyKey, "") != text) {
    Store().SetString(copyKey, text);
  }
  // A text of megabytes would make a line of megabytes: the log shows its start and its length.
  constexpr std::size_t kShown = 64;
  // A text of 200 bytes is logged as its first 64 bytes and "...", with "; 200 bytes" after the
  // reason. The stored copy is not shortened.
  const bool cut = text.size() > kShown;
  eng::Log::Error(
      "DataManager: \"{0}\" holds an unreadable {1} text \"{2}{3}\" ({4}{5}); the default is used and "
      "the text is kept under \"{6}\"",
      key, what, text.substr(0, kShown), cut ? "..." : "", reason,
      cut ? fmt::format("; {0} bytes", text.size()) : std::string(), copyKey);
}
