#pragma once
// Reads amount texts such as "2.5k" or "3 MILLION" into an IdleCurrency.
#include <string_view>

#include "core/currency/currency_digits.h"
#include "core/currency/idle_currency.h"
#include "core/currency/suffix_map.h"

namespace MyCurrency {

class IdleCurrencyUtility {
 public:
  // Built on first use by UpdateMapping. Keys match case-sensitively: "k", "K", "thousand" and
  // "THOUSAND" are keys, "Thousand" is not.
  static const SuffixMapping& mapping();
  static void UpdateMapping();
  static void AddIntoMap(std::string_view shortText, std::string_view longText, CurrencyDigits digits);

  // Digits and "." make the number (read as a float in the current culture, 0 when unreadable), the
  // rest the suffix. An unknown suffix is logged and raises KeyNotFoundError.
  static IdleCurrency GetParseValue(std::string_view text);
  // ONE for an empty text; an unknown one is logged and raises KeyNotFoundError.
  static CurrencyDigits GetEnumFromString(std::string_view text);
  // The float value by the construction rule, times the magnitude's single-precision multiplier by the
  // double rule. Magnitudes above UNDECILLION (never produced by the map) use exact powers 10^39 to 10^63.
  static IdleCurrency CurrencyFrom(CurrencyDigits digits, float value);

 private:
  static SuffixMapping& MutableMapping();
};

}  // namespace MyCurrency
