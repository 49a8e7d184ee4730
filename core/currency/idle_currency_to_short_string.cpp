/*
 * Builds the short text from the display form: its exponent chooses the suffix, and the caller's
 * format shapes the mantissa only when a suffix follows.
 */
#include "core/currency/idle_currency_to_short_string.h"

#include <charconv>

#include "core/currency/number_pattern.h"

namespace MyCurrency {

const IdleCurrency IdleCurrencyToShortString::oneK{0.1, 4};

std::string IdleCurrencyToShortString::Formater(const IdleCurrency& value, std::string_view format) {
  const IdleCurrency d = value.DisplayForm();
  const double m = d.Value();
  const int e = d.Exp();
  if (e == 0 && m < 0.001) return "0";
  const NumberCulture& culture = CurrentCulture();
  std::string out;
  if (e < 3) {
    AppendFormattedNumber(out, m, "#", culture);
    return out;
  }
  AppendFormattedNumber(out, m, format, culture);
  if (e <= 14) {
    out += PremitiveAlphapets[e / 3 - 1];
  } else if (e <= 480) {
    // Counts thousands from 10^15 and splits the count into two base-26 letters: 93 gives 26,
    // hence "ba".
    const int k = (e - 15) / 3;
    out.push_back(FutureAlphapets[k / 26]);
    out.push_back(FutureAlphapets[k % 26]);
  } else {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, e);
    out += "+e";
    out.append(buf, r.ptr);
  }
  return out;
}

}  // namespace MyCurrency
