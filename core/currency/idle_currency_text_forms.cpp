/*
 * Builds the long-name and exponent texts from the display form, whose exponent picks the ending.
 * Both print the mantissa with "#.##" in the current culture, and both return "0" early for tiny
 * and negative mantissas at exponent 0.
 */
#include <charconv>

#include "core/currency/idle_currency_to_exponent_form.h"
#include "core/currency/idle_currency_to_long_string.h"
#include "core/currency/number_pattern.h"

namespace MyCurrency {
namespace {

// to_chars writes no terminating null, so the end pointer bounds the append.
void AppendExponent(std::string& out, int e) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, e);
  out += "+e";
  out.append(buf, r.ptr);
}

}  // namespace

std::string IdleCurrencyToLongString::Formater(const IdleCurrency& value) {
  const IdleCurrency d = value.DisplayForm();
  const double m = d.Value();
  const int e = d.Exp();
  if (e == 0 && m < 0.001) return "0";
  std::string out;
  AppendFormattedNumber(out, m, "#.##", CurrentCulture());
  if (e < 3) return out;
  if (e <= 14) {
    out += ' ';
    out += PremitiveSuffixes[e / 3 - 1];
  } else if (e <= 240) {
    out += ' ';
    // Exponent 15 gives index 0 and 240 gives 75, the last entry.
    out += FutureSuffixes[(e - 15) / 3];
  } else {
    AppendExponent(out, e);
  }
  return out;
}

std::string IdleCurrencyToExponentForm::Formater(const IdleCurrency& value) {
  const IdleCurrency d = value.DisplayForm();
  const double m = d.Value();
  const int e = d.Exp();
  if (e == 0 && m < 0.001) return "0";
  std::string out;
  AppendFormattedNumber(out, m, "#.##", CurrentCulture());
  if (e >= 3) AppendExponent(out, e);
  return out;
}

}  // namespace MyCurrency
