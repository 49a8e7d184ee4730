#pragma once
// Display text in exponent form: "1.23+e3", "200+e3"; below 10^3 the plain "#.##" number.
#include <array>
#include <string>
#include <string_view>

#include "core/currency/idle_currency_formatter.h"

namespace MyCurrency {

class IdleCurrencyToExponentForm : public IIdleCurrencyFormatter {
 public:
  static constexpr std::array<std::string_view, 4> PremitiveSuffixes = {"Thousand", "Million", "Billion",
                                                                        "Trillion"};

  std::string ToReadbleString(const IdleCurrency& value) const override { return Formater(value); }
  static std::string Formater(const IdleCurrency& value);
};

}  // namespace MyCurrency
