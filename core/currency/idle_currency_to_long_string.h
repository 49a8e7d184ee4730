/*
 * Turns an amount into a number followed by a space and a magnitude word. The amount is first
 * brought to its display form, whose exponent moves in steps of three, and that exponent then
 * selects a word from one of two tables: the first serves 3 to 12, the second 15 to 240. Smaller
 * amounts get no word, and larger ones get the exponent written out. The virtual method and the
 * static one lead to the same conversion, so a caller can go through the formatter interface or
 * call it directly.
 */
#pragma once
// Display text with the long number names: "1.23 Thousand", "1 Quadrillion", up to
// "Novemseptuagintillion" (10^240); beyond that "+e" and the exponent.
#include <array>
#include <string>
#include <string_view>

#include "core/currency/idle_currency_formatter.h"

namespace MyCurrency {

// Holds no instance data, so one object can serve any number of calls and nothing carries over
// between them. The text still depends on the current culture, which is read during each
// conversion, so a culture change shows in the next text without replacing the formatter. Both
// tables are compile-time views of string literals, which live as long as the program. A name's
// position is its meaning: inserting one in the middle would shift the magnitudes after it, and
// adding one at the end also needs the 240 limit in Formater raised by 3.
class IdleCurrencyToLongString : public IIdleCurrencyFormatter {
 public:
  // Indexed by exponent / 3 - 1, so 3 gives entry 0, "Thousand", and 12 gives entry 3, "Trillion".
  // The next table starts afresh at 15 and is indexed by (exponent - 15) / 3: 18 gives entry 1,
  // "Quintillion", and 63 gives entry 16, "Vigintillion". The array sizes are written by hand. Too
  // many names will not compile, but too few will, leaving empty views at the end that would print
  // as a number with a trailing space, so the size and the list have to change together.
  static constexpr std::array<std::string_view, 4> PremitiveSuffixes = {"Thousand", "Million", "Billion",
                                                                        "Trillion"};
  // One name per power of a thousand from 10^15 to 10^240, spelt as the game shows them.
  static constexpr std::array<std::string_view, 76> FutureSuffixes = {"Quadrillion",
                                                                      "Quintillion",
                                                                      "Sextillion",
                                                                      "Septillion",
                                                                      "Octillion",
                                                                      "Nonillion",
                                                                      "Decillion",
                                                                      "Undecillion",
                                                                      "Duodecillion",
                                                                      "Tredecillion",
                                                                      "Quattuordecillion",
                                                                      "Quindecillion",
                                                                      "Sexdecillion",
                                                                      "Septendecillion",
                                                                      "Octodecillion",
                                                                      "Novemdecillion",
                                                                      "Vigintillion",
                                                                      "Unvigintillion",
                                                                      "Duovigintillion",
                                                                      "Trevigintillion",
                                                                      "Quattuorvigintillion",
                                                                      "Quinvigintillion",
                                                                      "Sexvigintillion",
                                                                      "Septenvigintillion",
                                                                      "Octovigintillion",
                                                                      "Novemvigintillion",
                                                                      "Trigintillion",
                                                                      "Untrigintillion",
                                                                      "Duotrigintillion",
                                                                      "Tretrigintillion",
                                                                      "Quattuortrigintillion",
                                                                      "Quintrigintillion",
                                                                      "Sextrigintillion",
                                                                      "Septentrigintillion",
                                                                      "Octotrigintillion",
                                                                      "Novemtrigintillion",
                                                                      "Quadragintillion",
                                                                      "Unquadragintillion",
                                                                      "Duoquadragintillion",
                                                                      "Trequadragintillion",
                                                                      "Quattuorquadragintillion",
                                                                      "Quinquadragintillion",
                                                                      "Sexquadragintillion",
                                                                      "Septenquadragintillion",
                                                                      "Octaquadragintillion",
                                                                      "Novemquadragintillion",
                                                                      "Quinragintillion",
                                                                      "Unquinquagintillion",
                                                                      "Duoquinquagintillion",
                                                                      "Trequinquagintillion",
                                                                      "Quattuorquinquagintillion",
                                                                      "Quinquinquagintillion",
                                                                      "Sexquinquagintillion",
                                                                      "Septenquinquagintillion",
                                                                      "Octoquinquagintillion",
                                                                      "Novemquinquagintillion",
                                                                      "Sexagintillion",
                                                                      "Unsexagintillion",
                                                                      "Duosexagintillion",
                                                                      "Tresexagintillion",
                                                                      "Quattuorsexagintillion",
                                                                      "Quinsexagintillion",
                                                                      "Sexsexagintillion",
                                                                      "Septsexagintillion",
                                                                      "Octosexagintillion",
                                                                      "Novemsexagintillion",
                                                                      "Septuagintillion",
                                                                      "Unseptuagintillion",
                                                                      "Duoseptuagintillion",
                                                                      "Treseptuagintillion",
                                                                      "Quattuorseptuagintillion",
                                                                      "Quinseptuagintillion",
                                                                      "Sexseptuagintillion",
                                                                      "Septseptuagintillion",
                                                                      "Octoseptuagintillion",
                                                                      "Novemseptuagintillion"};

  // Forwards to the static method so that the two entry points cannot drift apart. For 2500000,
  // held as (0.25, 7), the display form is (2.5, 6); the mantissa prints as "2.5", 6 / 3 - 1
  // selects entry 1, and the result is "2.5 Million".
  std::string ToReadbleString(const IdleCurrency& value) const override { return Formater(value); }
  // Needs no instance. Because it works on the display form, the pairs (0.1, 4) and (1, 3) both
  // read "1 Thousand". A mantissa below 0.001 at display exponent 0 reads "0", which covers zero
  // as well as negatives at that exponent. Other amounts below a thousand keep up to two decimals
  // and take no word. From 10^243 upwards the exponent follows the number with no space between
  // them, as in "1+e243".
  static std::string Formater(const IdleCurrency& value);
};

}  // namespace MyCurrency
