/*
 * Formats numbers by a display pattern and reads floats back from a culture's text. FromBinary or
 * FromDecimal turns the value into a DigitNumber, ParsePattern turns the pattern into a Pattern,
 * and Render applies percent, rounds and writes the result. Rounding works on decimal digits
 * instead of the binary value, so ties are decided by the digits taken. Doubles in "#.##" or "#"
 * first try an arithmetic shortcut, which either writes the whole text or writes nothing and
 * leaves the work to Render.
 */
#include "core/currency/number_pattern.h"

#include <charconv>
#include <cmath>

#include "core/currency/currency_errors.h"

namespace MyCurrency {
namespace {

// ---------------------------------------------------------------------------------------------------------
// A number as significant digits: value = 0.d1d2d3... x 10^exp. No leading or trailing zeros; empty = 0.
// ---------------------------------------------------------------------------------------------------------

struct DigitNumber {
  enum class Kind { Finite, NaN, PositiveInfinity, NegativeInfinity };
  Kind kind = Kind::Finite;
  bool negative = false;
  std::string digits;
  // Places the decimal point relative to the first digit: 123.45 is "12345" with exp 3, and 0.05
  // is "5" with exp -1.
  int exp = 0;
};

void StripTrailingZeros(DigitNumber& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  // Zero keeps a single form, since Render derives its digit counts from exp.
  if (n.digits.empty()) n.exp = 0;
}

// Lets to_chars round in scientific form and then drops the point: 1234.5 at 15 digits is
// 1.23450000000000e+03, which becomes "12345" with exp 4.
DigitNumber FromBinary(double value, int significantDigits) {
  DigitNumber n;
  if (std::isnan(value)) {
    n.kind = DigitNumber::Kind::NaN;
    return n;
  }
  if (std::isinf(value)) {
    n.kind = value > 0 ? DigitNumber::Kind::PositiveInfinity : DigitNumber::Kind::NegativeInfinity;
    return n;
  }
  n.negative = std::signbit(value);
  if (value == 0) return n;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                         significantDigits - 1);
  const char* p = buf;
  for (; p != r.ptr && *p != 'e'; ++p)
    if (*p != '.') n.digits.push_back(*p);
  int e = 0;
  // from_chars accepts a minus but no plus, so the plus of "e+03" is skipped.
  if (p != r.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, e);
  n.exp = e + 1;
  StripTrailingZeros(n);
  return n;
}

DigitNumber FromDecimal(const Decimal& value) {
  DigitNumber n;
  n.negative = value.IsNegative();
  n.digits = value.MantissaDigits();
  // Needs the full digit count, so it comes before the stripping: mantissa 12345 with scale 2
  // gives 5 - 2 = 3, for 123.45.
  n.exp = static_cast<int>(n.digits.size()) - value.Scale();
  StripTrailingZeros(n);
  return n;
}

// Rounds half away from zero, keeping the digits before position pos (counted from the first digit).
void RoundAt(DigitNumber& n, int pos) {
  const int len = static_cast<int>(n.digits.size());
  // A negative pos means the value is below a tenth of the last kept unit. The clamped i then
  // differs from pos, which keeps the value out of the round-up branch, and it becomes zero.
  int i = pos < 0 ? 0 : (pos > len ? len : pos);
  // Nines before the cut would carry into zeros, so they are dropped and the digit before them is
  // raised: 1.296 at two decimals is "1296" cut at 3, and becomes "13".
  if (i == pos && i < len && n.digits[i] >= '5') {
    while (i > 0 && n.digits[i - 1] == '9') --i;
    if (i > 0) {
      ++n.digits[i - 1];
    } else {
      // Every kept digit was a nine, or none was kept: 999.999 at two decimals becomes "1" with
      // exp 4, and 0.6 at none becomes "1" with exp 1.
      n.digits = "1";
      ++n.exp;
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[i - 1] == '0') --i;
  }
  n.digits.resize(i);
  if (i == 0) {
    n.exp = 0;
    n.negative = false;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Patterns
// ---------------------------------------------------------------------------------------------------------

struct Pattern {
  std::string prefix, suffix;
  int percent = 0;
  int minIntegerDigits = 0;
  bool grouping = false;
  bool hasDigits = false;
  int maxDecimals = 0;
  // Counts decimals up to the last "0" place: "0.0#" gives 1 here and 2 in maxDecimals.
  int minDecimals = 0;
};

[[noreturn]] void Unsupported(std::string_view pattern) {
  throw FormatError("Unsupported number pattern \"" + std::string(pattern) + "\".");
}

Pattern ParsePattern(std::string_view f, const NumberCulture& culture) {
  Pattern p;
  enum { Before, Inside, After } state = Before;
  int integerPlaces = 0, firstZero = -1;
  // A comma waits for what follows: an integer place makes it grouping, while a point, a literal
  // or the end of the pattern raises FormatError.
  bool point = false, pendingComma = false;
  auto literal = [&](std::string_view text) {
    if (pendingComma) Unsupported(f);
    if (state == Inside) state = After;
    (state == Before ? p.prefix : p.suffix) += text;
  };
  for (std::size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    switch (c) {
      case '#':
      case '0':
        if (state == After) Unsupported(f);
        state = Inside;
        p.hasDigits = true;
        if (!point) {
          if (pendingComma) p.grouping = true;
          pendingComma = false;
          if (c == '0' && firstZero < 0) firstZero = integerPlaces;
          ++integerPlaces;
        } else {
          ++p.maxDecimals;
          if (c == '0') p.minDecimals = p.maxDecimals;
        }
        break;
      case '.':
        if (state == After || pendingComma) Unsupported(f);
        state = Inside;
        point = true;
        break;
      case ',':
        if (state == Inside && !point) {
          pendingComma = true;
        } else if (state == Inside) {
          Unsupported(f);
        } else {
          literal(",");
        }
        break;
      case ';':
        Unsupported(f);
      case '%':
        ++p.percent;
        literal(culture.percentSymbol);
        break;
      case '\\':
        if (i + 1 < f.size()) {
          literal(f.substr(++i, 1));
        } else {
          literal("\\");
        }
        break;
      case '\'':
      case '"': {
        std::size_t end = f.find(c, i + 1);
        if (end == std::string_view::npos) end = f.size();
        literal(f.substr(i + 1, end - i - 1));
        i = end;
        break;
      }
      case 'E':
      case 'e': {
        std::size_t j = i + 1;
        if (j < f.size() && (f[j] == '+' || f[j] == '-')) ++j;
        // Only a zero after the letter, with or without a sign between, marks exponent notation;
        // otherwise the letter is literal text.
        if (j < f.size() && f[j] == '0') Unsupported(f);
        literal(f.substr(i, 1));
        break;
      }
      default:
        literal(f.substr(i, 1));
    }
  }
  if (pendingComma) Unsupported(f);
  // "#,##0" has four places and its first zero at index 3, so the minimum is 1; "0##" gives 3.
  p.minIntegerDigits = firstZero < 0 ? 0 : integerPlaces - firstZero;
  return p;
}

void Render(std::string& out, DigitNumber n, const Pattern& p, const NumberCulture& culture) {
  switch (n.kind) {
    case DigitNumber::Kind::NaN:
      out += culture.nanSymbol;
      return;
    case DigitNumber::Kind::PositiveInfinity:
      out += culture.positiveInfinitySymbol;
      return;
    case DigitNumber::Kind::NegativeInfinity:
      out += culture.negativeInfinitySymbol;
      return;
    case DigitNumber::Kind::Finite:
      break;
  }
  // The shift must precede rounding: 0.12345 in "#.##%" becomes 12.345 and then 12.35.
  if (!n.digits.empty()) n.exp += 2 * p.percent;
  RoundAt(n, n.exp + p.maxDecimals);
  // The sign stands before the prefix, so -5 in "$#" is "-$5".
  if (n.negative) out += culture.negativeSign;
  out += p.prefix;
  if (p.hasDigits) {
    const int len = static_cast<int>(n.digits.size());
    std::string integer;
    // Places past the stored digits are zeros, so "1" with exp 4 gives 1000. With exp at or below
    // 0 the integer part starts empty.
    for (int i = 0; i < n.exp; ++i) integer.push_back(i < len ? n.digits[i] : '0');
    if (static_cast<int>(integer.size()) < p.minIntegerDigits)
      integer.insert(0, p.minIntegerDigits - integer.size(), '0');
    if (p.grouping && integer.size() > 3) {
      std::string grouped;
      const std::size_t lead = integer.size() % 3;
      for (std::size_t i = 0; i < integer.size(); ++i) {
        // Adding 3 first keeps the unsigned subtraction from wrapping. For 1234567 lead is 1, so
        // separators go before indexes 1 and 4: 1,234,567.
        if (i != 0 && (i + 3 - lead) % 3 == 0) grouped += culture.groupSeparator;
        grouped.push_back(integer[i]);
      }
      integer = std::move(grouped);
    }
    out += integer;
    int decimals = len - n.exp;
    if (decimals < 0 || len == 0) decimals = 0;
    if (decimals > p.maxDecimals) decimals = p.maxDecimals;
    if (decimals < p.minDecimals) decimals = p.minDecimals;
    if (decimals > 0) {
      out += culture.decimalSeparator;
      for (int j = 0; j < decimals; ++j) {
        int idx = n.exp + j;
        // A negative idx is a zero between the point and the first digit: for 0.05 idx runs from
        // -1 to 0 and gives "05".
        out.push_back(idx >= 0 && idx < len ? n.digits[idx] : '0');
      }
    }
  }
  out += p.suffix;
}

void AppendUnsigned(std::string& out, std::uint64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// "#.##" (decimals = 2) and "#" (decimals = 0) without the digit string. The digit rendering rounds the
// value's 15 significant digits half away from zero; that equals rounding t = |v| * 10^decimals to the
// nearest integer unless t lies within the 15-digit rounding error (relative 5e-15, bounded here by 1e-14)
// of a half, where the answer is left to the exact path.
bool TryFastHashPattern(std::string& out, double v, int decimals, const NumberCulture& culture) {
  const double a = std::fabs(v);
  // The negated comparison also refuses NaN, along with infinities and large values.
  if (!(a < 1e9)) return false;
  const double t = decimals == 2 ? a * 100.0 : a;
  const double whole = std::floor(t);
  const double fraction = t - whole;
  // Both refusals come before the first append, so the exact path finds out unchanged.
  if (std::fabs(fraction - 0.5) <= t * 1e-14) return false;
  const std::uint64_t n = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  if (n == 0) return true;
  if (v < 0) out += culture.negativeSign;
  if (decimals == 0) {
    AppendUnsigned(out, n);
    return true;
  }
  const std::uint64_t integer = n / 100, hundredths = n % 100;
  if (integer != 0) AppendUnsigned(out, integer);
  if (hundredths != 0) {
    out += culture.decimalSeparator;
    // The tenths digit is written even when zero: 5 hundredths give ".05", 50 give ".5".
    out.push_back(static_cast<char>('0' + hundredths / 10));
    if (hundredths % 10 != 0) out.push_back(static_cast<char>('0' + hundredths % 10));
  }
  return true;
}

}  // namespace

void AppendFormattedNumber(std::string& out, double value, std::string_view pattern,
                           const NumberCulture& culture) {
  if (pattern == "#.##") {
    if (TryFastHashPattern(out, value, 2, culture)) return;
  } else if (pattern == "#") {
    if (TryFastHashPattern(out, value, 0, culture)) return;
  }
  // The pattern is parsed before Render appends anything, so a FormatError leaves out as it was.
  Render(out, FromBinary(value, 15), ParsePattern(pattern, culture), culture);
}

std::string FormatNumber(double value, std::string_view pattern, const NumberCulture& culture) {
  std::string out;
  AppendFormattedNumber(out, value, pattern, culture);
  return out;
}

std::string FormatNumberExact(double value, std::string_view pattern, const NumberCulture& culture) {
  std::string out;
  Render(out, FromBinary(value, 15), ParsePattern(pattern, culture), culture);
  return out;
}

std::string FormatNumber(float value, std::string_view pattern, const NumberCulture& culture) {
  std::string out;
  // Widened to double, 0.1f is about 0.10000000149; taking seven digits brings back 0.1.
  Render(out, FromBinary(static_cast<double>(value), 7), ParsePattern(pattern, culture), culture);
  return out;
}

std::string FormatNumber(const Decimal& value, std::string_view pattern, const NumberCulture& culture) {
  std::string out;
  Render(out, FromDecimal(value), ParsePattern(pattern, culture), culture);
  return out;
}

// Rewrites the culture's text in the plain form from_chars reads: with "," grouping and "." as
// separator, "1,234.5e3" becomes "1234.5e3".
std::optional<float> TryParseFloat(std::string_view text, const NumberCulture& culture) {
  auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  std::size_t i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  while (n > i && isBlank(text[n - 1])) --n;
  std::string_view s = text.substr(i, n - i);
  auto eat = [&s](std::string_view token) {
    // An empty token must not match, or an empty group separator would keep the digit loop running
    // without consuming text.
    if (token.empty() || s.substr(0, token.size()) != token) return false;
    s.remove_prefix(token.size());
    return true;
  };
  std::string ascii;
  if (eat(culture.negativeSign)) {
    ascii.push_back('-');
  } else {
    eat(culture.positiveSign);
  }
  int digits = 0;
  bool point = false;
  while (!s.empty()) {
    char c = s.front();
    if (c >= '0' && c <= '9') {
      ascii.push_back(c);
      ++digits;
      s.remove_prefix(1);
    } else if (!point && eat(culture.decimalSeparator)) {
      point = true;
      ascii.push_back('.');
    } else if (!point && digits > 0 && eat(culture.groupSeparator)) {
      // grouping in the integer part carries no value
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
    ascii.push_back('e');
    s.remove_prefix(1);
    if (!eat("-")) {
      eat("+");
    } else {
      ascii.push_back('-');
    }
    int expDigits = 0;
    while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
      ascii.push_back(s.front());
      s.remove_prefix(1);
      ++expDigits;
    }
    if (expDigits == 0) return std::nullopt;
  }
  if (!s.empty()) return std::nullopt;
  float v = 0;
  auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
  if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size()) return std::nullopt;
  return v;
}

}  // namespace MyCurrency
