/*
 * Computes amounts held as a mantissa and a power of ten, and converts them to and from text. Add,
 * Multiply and Divide work in long long exponents and hand the raw result to Normalise, which
 * brings a positive mantissa into [0.1, 1). Compare and ShortString go through DisplayForm
 * instead, so that different pairs for one amount, such as (0.1, 4) and (1, 3), are treated alike.
 * The functions share no state of their own; ShortString reads the current culture.
 */
#include "core/currency/idle_currency_reference.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/currency/idle_currency_to_short_string.h"
#include "core/currency/number_pattern.h"

namespace MyCurrency::Reference {
namespace {

// Goes through unsigned so that an exponent outside int wraps modulo 2^32: 2147483648 becomes
// -2147483648.
int Wrap(long long e) { return static_cast<int>(static_cast<unsigned>(e)); }

double Pow(long long n) { return std::pow(10.0, static_cast<double>(n)); }

int Sign(double m) { return m > 0 ? 1 : (m < 0 ? -1 : 0); }

}  // namespace

// Values below 1, negatives included, keep exponent 0 and their own mantissa; 1234 becomes
// (0.1234, 4).
IdleCurrency FromDouble(double x) {
  if (std::isnan(x)) return IdleCurrency(0.0, 0);
  if (std::isinf(x)) {
    IdleCurrency largest = FromDouble(DBL_MAX);
    return x > 0 ? largest : IdleCurrency(-largest.Value(), largest.Exp());
  }
  double m = x;
  int e = 0;
  if (x >= 1) {
    while (m >= 1) {
      m = m / 10;
      e = e + 1;
    }
  }
  return IdleCurrency(m, e);
}

IdleCurrency FromInteger(long long x) {
  double m = static_cast<double>(x);
  int e = 0;
  if (x > 0) {
    while (m >= 1) {
      m = m / 10;
      e = e + 1;
    }
  }
  return IdleCurrency(m, e);
}

// Zero, negative and NaN mantissas all collapse to (0, 0). Otherwise 12.5 with exponent 0 becomes
// (0.125, 2).
IdleCurrency Normalise(double m, long long e) {
  if (std::isnan(m) || m <= 0) return IdleCurrency(0.0, 0);
  if (m >= 1) {
    // Dividing infinity by 10 leaves infinity, so without this cap the loop below would not end.
    if (std::isinf(m)) m = DBL_MAX;
    while (m >= 1) {
      m = m / 10;
      e = e + 1;
    }
  } else if (m < 0.1) {
    while (m < 0.1) {
      m = m * 10;
      e = e - 1;
    }
  }
  return IdleCurrency(m, Wrap(e));
}

IdleCurrency Add(const IdleCurrency& a, const IdleCurrency& b) {
  const long long ea = a.Exp(), eb = b.Exp();
  double m;
  long long e;
  if (ea == eb) {
    m = a.Value() + b.Value();
    e = ea;
  } else if (ea > eb) {
    // Beyond 16 decimal places the smaller operand is dropped and the other is returned as it
    // stands, without Normalise.
    if (ea - eb > 16) return a;
    m = b.Value() / Pow(ea - eb) + a.Value();
    e = ea;
  } else {
    if (eb - ea > 16) return b;
    m = a.Value() / Pow(eb - ea) + b.Value();
    e = eb;
  }
  return Normalise(m, e);
}

IdleCurrency Subtract(const IdleCurrency& a, const IdleCurrency& b) {
  return Add(a, IdleCurrency(-b.Value(), b.Exp()));
}

IdleCurrency Multiply(const IdleCurrency& a, const IdleCurrency& b) {
  return Normalise(a.Value() * b.Value(), static_cast<long long>(a.Exp()) + b.Exp());
}

std::optional<IdleCurrency> Divide(const IdleCurrency& a, const IdleCurrency& b) {
  // Comparing display forms catches zero under any exponent, and also a divisor so small that its
  // display value underflows to 0.
  if (Compare(b, IdleCurrency(0.0, 0)) == 0) return std::nullopt;
  return Normalise(a.Value() / b.Value(), static_cast<long long>(a.Exp()) - b.Exp());
}

// Brings a positive amount to an exponent that is 0 or a multiple of 3, with a mantissa below
// 1000. (0.1234, 10) climbs to (123.4, 7), becomes (1234, 6) to reach a multiple of 3, and ends as
// (1.234, 9).
IdleCurrency DisplayForm(const IdleCurrency& v) {
  double m = v.Value();
  long long n = v.Exp();
  if (m < 1 && n <= 3) return IdleCurrency(m * Pow(n), 0);
  while (m < 100 && n > 3) {
    m = m * 10;
    n = n - 1;
  }
  double M;
  long long E;
  if (n < 3) {
    double x = m * Pow(n);
    M = x;
    E = 0;
  } else {
    long long r = n % 3;
    if (r != 0) {
      m = m * Pow(r);
      n = n - r;
    }
    M = m;
    E = n;
  }
  while (M >= 1000) {
    M = M / 1000;
    E = E + 3;
    // An infinite mantissa stays infinite after the division, so the loop has to be left here.
    if (std::isinf(M)) break;
  }
  return IdleCurrency(M, Wrap(E));
}

int Compare(const IdleCurrency& a, const IdleCurrency& b) {
  IdleCurrency l = DisplayForm(a), r = DisplayForm(b);
  int sl = Sign(l.Value()), sr = Sign(r.Value());
  if (sl == 0 && sr == 0) return 0;
  if (sl > 0 && sr <= 0) return 1;
  if (sl == 0 && sr < 0) return 1;
  if (sl < 0 && sr >= 0) return -1;
  if (sl == 0 && sr > 0) return -1;
  // With equal signs the larger exponent decides, and for negatives it means the smaller amount.
  if (l.Exp() != r.Exp()) {
    if (sl > 0) return l.Exp() > r.Exp() ? 1 : -1;
    return l.Exp() > r.Exp() ? -1 : 1;
  }
  if (l.Value() < r.Value()) return -1;
  if (l.Value() > r.Value()) return 1;
  return 0;
}

double RealValue(const IdleCurrency& v) {
  // Saturates by exponent alone: even (0.1, 308), which is 10^307, gives DBL_MAX.
  if (v.Exp() > 307) return DBL_MAX;
  return v.Value() * Pow(v.Exp());
}

std::string SaveText(const IdleCurrency& v) {
  char mantissa[64];
  const double m = v.Value();
  if (std::isnan(m)) {
    std::snprintf(mantissa, sizeof mantissa, "NaN");
  } else if (std::isinf(m)) {
    std::snprintf(mantissa, sizeof mantissa, "%s", m > 0 ? "Infinity" : "-Infinity");
  } else if (m == 0) {
    std::snprintf(mantissa, sizeof mantissa, "0");
  } else {
    std::snprintf(mantissa, sizeof mantissa, "%.15G", m);
  }
  // The dash is a separator, not a sign, so (0.5, -2) is saved as "0.5--2".
  return std::string(mantissa) + "-" + std::to_string(v.Exp());
}

std::optional<IdleCurrency> ReadSaveText(std::string_view text) {
  std::size_t sep = std::string_view::npos;
  // Starting at 1 leaves a leading minus to the mantissa, and a dash after E belongs to its
  // exponent, as in "1E-05-0".
  for (std::size_t i = 1; i < text.size() && sep == std::string_view::npos; ++i)
    if (text[i] == '-' && text[i - 1] != 'E' && text[i - 1] != 'e') sep = i;
  if (sep == std::string_view::npos) return std::nullopt;
  std::string left(text.substr(0, sep)), right(text.substr(sep + 1));
  auto trim = [](std::string& s) {
    const char* blanks = " \t\n\v\f\r";
    s.erase(0, s.find_first_not_of(blanks));
    s.erase(s.find_last_not_of(blanks) + 1);
  };
  trim(left);
  trim(right);
  double m;
  std::string body = left;
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.erase(0, 1);
  }
  if (body == "Infinity") {
    m = negative ? -INFINITY : INFINITY;
  } else if (body == "NaN") {
    m = NAN;
  } else {
    // strtod would also take "inf", "nan", hexadecimal and a second sign, so the characters are
    // checked first.
    if (body.empty() || !((body[0] >= '0' && body[0] <= '9') || body[0] == '.')) return std::nullopt;
    for (char c : body)
      if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
        return std::nullopt;
    char* end = nullptr;
    m = std::strtod(body.c_str(), &end);
    if (end != body.c_str() + body.size()) return std::nullopt;
    if (negative) m = -m;
  }
  if (!right.empty() && right[0] == '+') {
    right.erase(0, 1);
    if (!right.empty() && right[0] == '-') return std::nullopt;
  }
  if (right.empty() || right[0] == ' ' || right[0] == '+') return std::nullopt;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old value would reject
  // a good text.
  errno = 0;
  long long e = std::strtoll(right.c_str(), &end, 10);
  if (end != right.c_str() + right.size() || errno != 0 || e < INT32_MIN || e > INT32_MAX)
    return std::nullopt;
  return IdleCurrency(m, static_cast<int>(e));
}

std::string ShortString(const IdleCurrency& v) {
  IdleCurrency d = DisplayForm(v);
  const double M = d.Value();
  const int E = d.Exp();
  const NumberCulture& culture = CurrentCulture();
  if (E == 0 && M < 0.001) return "0";
  if (E < 3) return FormatNumberExact(M, "#", culture);
  std::string out = FormatNumberExact(M, "#.##", culture);
  if (E <= 14) return out + std::string(IdleCurrencyToShortString::PremitiveAlphapets[E / 3 - 1]);
  if (E <= 480) {
    // Two base-26 letters: 480 gives k = 155, which is 5 and 25, hence "fz".
    int k = (E - 15) / 3;
    return out + IdleCurrencyToShortString::FutureAlphapets[k / 26] +
           IdleCurrencyToShortString::FutureAlphapets[k % 26];
  }
  return out + "+e" + std::to_string(E);
}

}  // namespace MyCurrency::Reference
