#pragma once
// Parsing and display texts for Coin amounts.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/currency/coin.h"
#include "core/currency/currency_digits.h"
#include "core/currency/decimal.h"
#include "core/currency/suffix_map.h"

namespace MyCurrency {

class CurrencyConverter {
 public:
  static const Decimal d1;  // 10^6
  static const Decimal d2;  // 10^12
  static const Decimal d3;  // 10^18

  static const SuffixMapping& mapping();
  static void UpdateMapping();
  static void AddIntoMap(std::string_view shortText, std::string_view longText, CurrencyDigits digits);
  static CurrencyDigits GetEnumFromString(std::string_view text);
  // As IdleCurrencyUtility::GetParseValue, into a Coin.
  static Coin GetParseValue(std::string_view text);
  // A Coin of the value; TEN to THOUSAND multiply by the integers 10, 100, 1000, MILLION to UNDECILLION
  // by their single-precision multipliers (those beyond the decimal range give MAX_LIMIT), and
  // DUODECILLION and above by an infinite float, which gives MAX_LIMIT.
  static Coin CurrencyFrom(CurrencyDigits digits, float value);

  static std::string ToCurrencyFormat(std::int64_t value) { return FormatNumberCurrency(Decimal(value)); }
  static std::string ToCurrencyFormat(int value) { return FormatNumberCurrency(Decimal(value)); }
  static std::string ToCurrencyFormat(const Decimal& value) { return FormatNumberCurrency(value); }
  // The number with at most two decimals and a literal "%" (no scaling): 56 gives "56%".
  static std::string ToPercentage(int value);
  static std::string ToPercentage(float value);
  static std::string ToPercentage(std::int64_t value);
  static std::string ToPercentage(const Decimal& value);

  // From 10^4 up, the number divided into thousands .. octillions with a short suffix ("12.35k",
  // "1.5M", "2OT"); below it the grouped whole number ("9,999").
  static std::string FormatNumberCurrency(const Decimal& num);

 private:
  static SuffixMapping& MutableMapping();
};

}  // namespace MyCurrency
