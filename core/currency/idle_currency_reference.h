#pragma once
// The amount rules written out step by step with no shortcut: std::pow for every power of ten, display
// forms for every comparison, printf-style save texts, the digit-by-digit number patterns. IdleCurrency
// must give bit-identical results; tests and benchmarks check it against these.
#include <optional>
#include <string>
#include <string_view>

#include "core/currency/idle_currency.h"

namespace MyCurrency::Reference {

IdleCurrency FromDouble(double x);
IdleCurrency FromInteger(long long x);
IdleCurrency Normalise(double m, long long e);
IdleCurrency Add(const IdleCurrency& a, const IdleCurrency& b);
IdleCurrency Subtract(const IdleCurrency& a, const IdleCurrency& b);
IdleCurrency Multiply(const IdleCurrency& a, const IdleCurrency& b);
// nullopt where IdleCurrency::Divide raises.
std::optional<IdleCurrency> Divide(const IdleCurrency& a, const IdleCurrency& b);
IdleCurrency DisplayForm(const IdleCurrency& v);
int Compare(const IdleCurrency& a, const IdleCurrency& b);
double RealValue(const IdleCurrency& v);
std::string SaveText(const IdleCurrency& v);
// nullopt for a text that is not a well-formed save text.
std::optional<IdleCurrency> ReadSaveText(std::string_view text);
std::string ShortString(const IdleCurrency& v);

}  // namespace MyCurrency::Reference
