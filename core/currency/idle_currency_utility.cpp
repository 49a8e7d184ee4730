/*
 * Turns typed amounts into currency values: the text is split into number and suffix, the suffix
 * is looked up in one shared map, and the two are multiplied.
 */
#include "core/currency/idle_currency_utility.h"

#include "core/currency/number_pattern.h"

namespace MyCurrency {

// The map is built on the first call, whichever method makes it.
SuffixMapping& IdleCurrencyUtility::MutableMapping() {
  static SuffixMapping map = BuildSuffixMapping();
  return map;
}

const SuffixMapping& IdleCurrencyUtility::mapping() { return MutableMapping(); }

// Assigns into the same object, so references from mapping() stay valid, but entries added through
// AddIntoMap are lost.
void IdleCurrencyUtility::UpdateMapping() { MutableMapping() = BuildSuffixMapping(); }

void IdleCurrencyUtility::AddIntoMap(std::string_view shortText, std::string_view longText,
                                     CurrencyDigits digits) {
  MyCurrency::AddIntoMap(MutableMapping(), shortText, longText, digits);
}

CurrencyDigits IdleCurrencyUtility::GetEnumFromString(std::string_view text) {
  return LookUpSuffix(mapping(), text, "IdleCurrencyUtility.GetEnumFromString");
}

IdleCurrency IdleCurrencyUtility::GetParseValue(std::string_view text) {
  SplitAmountText split = SplitAmount(text);
  const float number = TryParseFloat(split.number).value_or(0.0f);
  return CurrencyFrom(GetEnumFromString(split.suffix), number);
}

IdleCurrency IdleCurrencyUtility::CurrencyFrom(CurrencyDigits digits, float value) {
  const int n = static_cast<int>(digits);
  double multiplier;
  // The table is indexed by distance from DUODECILLION, so the enumerators up to VIGINTILLION must
  // stay consecutive.
  if (n >= static_cast<int>(CurrencyDigits::DUODECILLION) &&
      n <= static_cast<int>(CurrencyDigits::VIGINTILLION)) {
    static constexpr double kLarge[] = {1e39, 1e42, 1e45, 1e48, 1e51, 1e54, 1e57, 1e60, 1e63};
    multiplier = kLarge[n - static_cast<int>(CurrencyDigits::DUODECILLION)];
  } else {
    multiplier = static_cast<double>(SinglePrecisionMultiplier(digits));
  }
  return IdleCurrency::Multiply(IdleCurrency(value), IdleCurrency(multiplier));
}

}  // namespace MyCurrency
