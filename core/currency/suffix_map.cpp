/*
 * Splits an amount text such as "3.5k" into number and suffix, and resolves the suffix to a
 * magnitude and a float factor. SplitAmount yields the suffix, LookUpSuffix finds it in a map
 * filled by BuildSuffixMapping, and SinglePrecisionMultiplier gives the factor of the magnitude
 * found. The functions keep no state of their own; the map belongs to the caller.
 */
#include "core/currency/suffix_map.h"

#include <limits>

#include "core/currency/currency_errors.h"
#include "platform/log/log.h"

namespace MyCurrency {
namespace {

// Changes ASCII letters only and ignores the locale, so the map's keys are the same on every
// device.
std::string ChangeCase(std::string_view s, bool upper) {
  std::string out(s);
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// Only the two pure cases become keys, so "Thousand" is not found later. A text already in the map
// gets the new magnitude.
void AddIntoMap(SuffixMapping& map, std::string_view shortText, std::string_view longText,
                CurrencyDigits digits) {
  map[ChangeCase(shortText, false)] = digits;
  map[ChangeCase(shortText, true)] = digits;
  map[ChangeCase(longText, false)] = digits;
  map[ChangeCase(longText, true)] = digits;
}

SuffixMapping BuildSuffixMapping() {
  SuffixMapping map;
  AddIntoMap(map, "k", "THOUSAND", CurrencyDigits::THOUSAND);
  AddIntoMap(map, "m", "MILLION", CurrencyDigits::MILLION);
  AddIntoMap(map, "b", "BILLION", CurrencyDigits::BILLION);
  AddIntoMap(map, "t", "TRILLION", CurrencyDigits::TRILLION);
  AddIntoMap(map, "q", "QUADRILLION", CurrencyDigits::QUADRILLION);
  AddIntoMap(map, "qu", "QUINTILLION", CurrencyDigits::QUINTILLION);
  AddIntoMap(map, "sx", "SEXTILLION", CurrencyDigits::SEXTILLION);
  return map;
}

CurrencyDigits LookUpSuffix(const SuffixMapping& map, std::string_view suffix, std::string_view where) {
  if (suffix.empty()) return CurrencyDigits::ONE;
  auto it = map.find(std::string(suffix));
  if (it != map.end()) return it->second;
  // The exception is built before logging so that the log and the caller get the same message.
  KeyNotFoundError failure("The given key was not present in the dictionary.");
  eng::Log::Error("{0}: unknown amount suffix \"{1}\"", where, suffix);
  eng::Log::Error("{0} : {1}", failure.what(), suffix);
  throw failure;
}

SplitAmountText SplitAmount(std::string_view text) {
  SplitAmountText split;
  for (char c : Trim(text)) {
    // Characters are sorted by kind, not by position: "1 500 k" gives number "1500" and suffix
    // "k". A sign counts as suffix text.
    if ((c >= '0' && c <= '9') || c == '.') {
      split.number.push_back(c);
    } else {
      split.suffix.push_back(c);
    }
  }
  // "3 MILLION" reads as 3 and MILLION: the blank between number and name is not part of the name.
  split.suffix = std::string(Trim(split.suffix));
  return split;
}

float SinglePrecisionMultiplier(CurrencyDigits digits) {
  switch (digits) {
    case CurrencyDigits::TEN:
      return 10.0f;
    case CurrencyDigits::HUNDRED:
      return 100.0f;
    case CurrencyDigits::THOUSAND:
      return 1000.0f;
    case CurrencyDigits::MILLION:
      return 1e6f;
    case CurrencyDigits::BILLION:
      return 1e9f;
    case CurrencyDigits::TRILLION:
      return 1e12f;
    case CurrencyDigits::QUADRILLION:
      return 1e15f;
    case CurrencyDigits::QUINTILLION:
      return 1e18f;
    case CurrencyDigits::SEXTILLION:
      return 1e21f;
    case CurrencyDigits::SEPTILLION:
      return 1e24f;
    case CurrencyDigits::OCTILLION:
      return 1e27f;
    case CurrencyDigits::NONILLION:
      return 1e30f;
    case CurrencyDigits::DECILLION:
      return 1e33f;
    case CurrencyDigits::UNDECILLION:
      return 1e36f;
    // The largest float is about 3.4e38, so 10^39 and above have no finite value. A nonzero amount
    // times this factor becomes infinite.
    case CurrencyDigits::DUODECILLION:
    case CurrencyDigits::TREDECILLION:
    case CurrencyDigits::QUATTUORDECILLION:
    case CurrencyDigits::QUINDECILLION:
    case CurrencyDigits::SEXDECILLION:
    case CurrencyDigits::SEPTENDECILLION:
    case CurrencyDigits::OCTODECILLION:
    case CurrencyDigits::NOVEDECILLION:
    case CurrencyDigits::VIGINTILLION:
      return std::numeric_limits<float>::infinity();
    default:
      return 1.0f;
  }
}

}  // namespace MyCurrency
