#pragma once
// Typed access to the preference store, where the whole saved game lives. Every call goes straight
// to the store: nothing is cached, and every setter is committed before it returns.
//
// Stored forms: flags as the integer 1 or 0 (true only when exactly 1); amounts as the IdleCurrency
// save text; dates as "MM/dd/yyyy HH:mm:ss" (culture-invariant, no fraction, no time zone); decimals and
// 64-bit integers as invariant texts; records as the engine's compact JSON.
//
// A stored amount or date text that cannot be read is logged (once per text) and read as the default;
// the text itself is kept, and a copy goes under "<key>.unreadable", so later writes of the key never
// lose what was there. The parsers StringToDateTime and IdleCurrency::FromString still raise.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/currency/decimal.h"
#include "core/currency/idle_currency.h"
#include "platform/json/json.h"
#include "platform/time/date_time.h"

class DataManager {
 public:
  static constexpr char SPLIT_CHAR = '#';
  static constexpr const char* SPLIT_STRING = "#";
  // Appended to a key to name the copy of its unreadable text.
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

  // Setters return false when the store could not write (the store logs it; the old value stays).
  static int GetInt(std::string_view key, int defaultValue);
  static bool SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue);
  static bool SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static std::string GetString(std::string_view key);  // "" when absent
  static bool SetString(std::string_view key, std::string_view value);

  static bool GetBool(std::string_view key, bool defaultValue);
  static bool SetBool(std::string_view key, bool flag);

  static std::string DateTimeToString(const eng::DateTime& date);
  // Exactly "MM/dd/yyyy HH:mm:ss" with a real date; anything else throws MyCurrency::FormatError.
  static eng::DateTime StringToDateTime(std::string_view text);
  static bool SetDate(std::string_view key, const eng::DateTime& date);
  // The stored date, else now (the engine clock).
  static eng::DateTime GetDate(std::string_view key);
  static eng::DateTime GetDate(std::string_view key, const eng::DateTime& defaultValue);

  // Reads only digits with at most one "." (no sign, blanks or grouping); anything else is the default.
  static MyCurrency::Decimal GetDecimal(std::string_view key, const MyCurrency::Decimal& defaultValue);
  static bool SetDecimal(std::string_view key, const MyCurrency::Decimal& value);
  // Reads an optional sign and digits between optional blanks; anything else is the default.
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
  static bool SetLong(std::string_view key, std::int64_t value);

  static MyCurrency::IdleCurrency GetIdleCurrency(std::string_view key,
                                                  const MyCurrency::IdleCurrency& defaultValue);
  static MyCurrency::IdleCurrency GetIdleCurrency(std::string_view key);  // Zero when absent
  static bool SetIdleCurrency(std::string_view key, const MyCurrency::IdleCurrency& value);

  // A record: nothing (or `obj`) when the key is absent or empty or its text is unreadable.
  template <class T>
  static std::optional<T> GetObject(std::string_view key);
  template <class T>
  static T GetObject(std::string_view key, T obj);
  template <class T>
  static bool SetObject(std::string_view key, const T& obj) {
    return SetString(key, eng::Json::ToJson(obj));
  }

  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
  static bool DeleteAllData();
  static bool Save();

  // Logs an unreadable stored text once per key and text, and keeps a copy of it (see the top).
  static void ReportUnreadable(std::string_view key, std::string_view text, std::string_view what,
                               std::string_view reason);
};

template <class T>
std::optional<T> DataManager::GetObject(std::string_view key) {
  std::string text = GetString(key);
  if (text.empty()) return std::nullopt;
  eng::Json::ReadError error;
  std::optional<T> record = eng::Json::Parse<T>(text, &error);
  if (!record) ReportUnreadable(key, text, "record", error.Text());
  return record;
}

template <class T>
T DataManager::GetObject(std::string_view key, T obj) {
  std::optional<T> record = GetObject<T>(key);
  return record ? std::move(*record) : std::move(obj);
}
