#pragma once
// Custom number patterns for display texts, rendered in a number culture:
//   "#"  a digit when there is one        "0"  a digit, or a zero when there is none
//   "."  the culture's decimal separator  ","  between digit places: groups of three
//   "%"  the value times 100 and the percent symbol    "\x", 'text', "text"  literal text
// Anything else is literal text; literals may only stand before or after the digit places.
// The value is first taken to its significant digits (15 for a double, 7 for a float, all of a decimal),
// then rounded half away from zero to the pattern's decimal places; trailing "#" decimals that are zero
// are dropped, with the separator when none remain; a negative value that rounds to zero loses its sign.
// So 1.234 in "#.##" is "1.23", 0.5 is ".5", 999.999 is "1000"; 0.3 in "#" is "" and 2.5 is "3".
// Sections (";"), exponent notation and comma scaling are not supported and raise FormatError.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/currency/decimal.h"
#include "core/currency/number_culture.h"

namespace MyCurrency {

std::string FormatNumber(double value, std::string_view pattern,
                         const NumberCulture& culture = CurrentCulture());
std::string FormatNumber(float value, std::string_view pattern,
                         const NumberCulture& culture = CurrentCulture());
std::string FormatNumber(const Decimal& value, std::string_view pattern,
                         const NumberCulture& culture = CurrentCulture());
template <std::integral T>
requires(!std::same_as<T, bool>) std::string
    FormatNumber(T value, std::string_view pattern, const NumberCulture& culture = CurrentCulture()) {
  return FormatNumber(Decimal(value), pattern, culture);
}

// Appends FormatNumber(value, pattern, culture) to out (the amount formatters build their texts this way).
void AppendFormattedNumber(std::string& out, double value, std::string_view pattern,
                           const NumberCulture& culture);

// The digit-by-digit rendering with no shortcut. FormatNumber takes shortcuts for "#.##" and "#" and
// must always give the same text; tests and benchmarks hold it to this.
std::string FormatNumberExact(double value, std::string_view pattern, const NumberCulture& culture);

// Reads a single-precision number written in the culture: optional blanks, an optional sign, digits with
// group separators in the integer part, one decimal separator, an optional exponent. nullopt for any
// other text and for values beyond the float range.
std::optional<float> TryParseFloat(std::string_view text, const NumberCulture& culture = CurrentCulture());

}  // namespace MyCurrency
