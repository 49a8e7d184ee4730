#pragma once
// The default display text: at most three integer digits and a suffix per power of a thousand.
// Below 10^3 "#" with no suffix; then K, M, B, T; then two letters "aa" (10^15) to "fz" (10^480); above
// that "+e" and the exponent. 1234 is "1.23K", 10^15 "1aa", 10^483 "1+e483"; zero and every negative
// amount whose display exponent is 0 read "0".
#include <array>
#include <string>
#include <string_view>

#include "core/currency/idle_currency_formatter.h"

namespace MyCurrency {

class IdleCurrencyToShortString : public IIdleCurrencyFormatter {
 public:
  static constexpr std::array<std::string_view, 4> PremitiveAlphapets = {"K", "M", "B", "T"};
  static constexpr std::array<char, 26> FutureAlphapets = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i',
                                                           'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r',
                                                           's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};
  static const IdleCurrency oneK;  // 1000 as (0.1, 4)

  std::string ToReadbleString(const IdleCurrency& value) const override { return Formater(value, "#.##"); }
  // The short text with `format` as the mantissa's pattern whenever a suffix follows.
  static std::string Formater(const IdleCurrency& value, std::string_view format);
};

}  // namespace MyCurrency
