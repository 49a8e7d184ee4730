#pragma once
// The suffix texts both amount parsers accept, and the split of an input into number and suffix.
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/currency/currency_digits.h"

namespace MyCurrency {

using SuffixMapping = std::unordered_map<std::string, CurrencyDigits>;

// Adds the lower-case and the upper-case form of both texts ("k", "K", "thousand", "THOUSAND").
void AddIntoMap(SuffixMapping& map, std::string_view shortText, std::string_view longText,
                CurrencyDigits digits);
// The map from empty: k/thousand, m/million, b/billion, t/trillion, q/quadrillion, qu/quintillion,
// sx/sextillion.
SuffixMapping BuildSuffixMapping();

// ONE for an empty suffix, else the map's entry. A suffix the map lacks is logged (as `where`) and raises
// KeyNotFoundError.
CurrencyDigits LookUpSuffix(const SuffixMapping& map, std::string_view suffix, std::string_view where);

struct SplitAmountText {
  std::string number;  // every decimal digit and "."
  std::string suffix;  // every other character, in order, without surrounding blanks
};
// Trims the text, then splits it.
SplitAmountText SplitAmount(std::string_view text);

// The single-precision multiplier of a magnitude: 1, 10, 100, 1000, then 10^6 .. 10^36 as floats
// (10^12 is 999999995904). Magnitudes above UNDECILLION have no finite float; this gives infinity for
// them, and 1 for any value outside TEN..VIGINTILLION.
float SinglePrecisionMultiplier(CurrencyDigits digits);

}  // namespace MyCurrency
