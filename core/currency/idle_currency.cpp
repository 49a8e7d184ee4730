/*
 * Works on amounts held as a double mantissa times ten to a 32-bit exponent. Division and Simplify
 * end in the normal form, with the mantissa in [0.1, 1), while comparison first regroups both
 * sides by thousands. Save texts join mantissa and exponent with "-"; reading tries a single pass
 * for the usual shape and falls back to a general parser, and both report a status that the public
 * readers turn into a value, a default, an empty result or an exception. Display texts come from
 * one formatter slot shared by all amounts, with a built-in formatter while it is empty.
 */
#include "core/currency/idle_currency.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/currency/currency_errors.h"
#include "core/currency/idle_currency_to_short_string.h"
#include "core/currency/pow10.h"

namespace MyCurrency {
namespace {

constexpr double kLargestDouble = std::numeric_limits<double>::max();

// Exponents follow 32-bit two's-complement arithmetic, as the saved values were made with it.
std::int32_t Wrap(std::int64_t e) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(e)); }

// The normal form of (m, e): zero for m <= 0, else one step of ten at a time into [0.1, 1).
// A NaN mantissa becomes zero and an infinite one is taken as the largest double, so that the loop ends.
IdleCurrency Normalise(double m, std::int64_t e) {
  // The negated test also catches NaN. Negative mantissas end here as well, so a normalised amount
  // is never below zero.
  if (!(m > 0)) return IdleCurrency::Zero;
  if (m >= 1) {
    if (m > kLargestDouble) m = kLargestDouble;
    do {
      // (250, 0) passes through 25 and 2.5 to 0.25 and becomes (0.25, 3).
      m /= 10;
      ++e;
    } while (m >= 1);
  } else if (m < 0.1) {
    do {
      m *= 10;
      --e;
    } while (m < 0.1);
  }
  // The exponent is counted in 64 bits, so the steps above cannot overflow; it wraps to 32 bits
  // only now.
  return IdleCurrency(m, Wrap(e));
}

// Ranks by sign, then exponent, then mantissa. Exponents decide before mantissas only because both
// sides have been through DisplayForm.
int CompareDisplayForms(const IdleCurrency& l, const IdleCurrency& r) {
  const int sl = l.Sign(), sr = r.Sign();
  // Two zeros are equal whatever their exponents.
  if (sl == 0 && sr == 0) return 0;
  if (sl != sr) return sl > sr ? 1 : -1;
  // Among negative amounts the larger exponent is the smaller value, so the outcome is reversed.
  if (l.Exp() != r.Exp()) return (sl > 0) == (l.Exp() > r.Exp()) ? 1 : -1;
  return l.Value() < r.Value() ? -1 : (l.Value() > r.Value() ? 1 : 0);
}

template <class T>
T CheckedTruncate(double real) {
  const double t = std::trunc(real);
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
  // The exclusive bound stays right where the maximum is not an exact double: for int64 it
  // converts to 2^63 and adding 1 changes nothing, while for uint8 the bound is 256.
  const double hiExclusive = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
  // The fraction is already gone, so 255.9 still fits a uint8. NaN fails both comparisons and
  // throws too.
  if (!(t >= lo && t < hiExclusive)) throw OverflowError("Arithmetic operation resulted in an overflow.");
  return static_cast<T>(t);
}

template <class T>
T ToIntegerWithZeroShortcut(const IdleCurrency& v) {
  // A zero mantissa can carry any exponent, and RealValue would answer a large one with the
  // largest double.
  if (v.Value() == 0) return 0;
  return CheckedTruncate<T>(v.RealValue());
}

float NarrowToFloat(double d) {
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  constexpr double kRoundsToInfinity = 0x1.ffffffp+127;  // halfway between the largest float and 2^128
  // C++ leaves the cast undefined for a finite double beyond the float range, so only values known
  // to fit, and NaN, are cast directly.
  if (std::isnan(d) || std::fabs(d) <= kFloatMax) return static_cast<float>(d);
  // Values just past the largest float round back to it; from the halfway point on, the tie goes
  // to even and the result is infinity.
  if (std::fabs(d) < kRoundsToInfinity) return static_cast<float>(d > 0 ? kFloatMax : -kFloatMax);
  return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

const IdleCurrency& LargestFiniteAmount() {
  static const IdleCurrency largest = [] {
    IdleCurrency v;
    double m = kLargestDouble;
    int e = 0;
    // Takes the same steps of ten as ConvertFromDouble, so an infinite input gives the same amount
    // as the largest double: a mantissa near 0.18 with exponent 309.
    while (m >= 1) {
      m /= 10;
      ++e;
    }
    v.SetValue(m);
    v.SetExp(e);
    return v;
  }();
  return largest;
}

// ---------------------------------------------------------------------------------------------------------
// Save text reading
// ---------------------------------------------------------------------------------------------------------

enum class ReadStatus { Ok, NoSeparator, NotANumber, ExponentOutOfRange };

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

double StrtodInCLocale(std::string_view s) {
  // Created once and kept. Plain strtod would follow the process locale, where the decimal
  // separator can be a comma.
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  // A string_view need not end in a zero byte, which strtod_l requires.
  std::string copy(s);
  return strtod_l(copy.c_str(), nullptr, c);
}

// Digits with at most one point and no exponent, with at most 2^53 as their integer and at most 22
// decimals: both are exact doubles, so one division rounds correctly, as from_chars does. That covers
// every mantissa the writer makes outside exponent notation; the rest goes to from_chars.
bool ReadPlainDecimal(std::string_view s, double& out) {
  std::uint64_t digits = 0;
  int significant = 0, decimals = 0;
  bool point = false, any = false;
  for (char c : s) {
    if (c == '.') {
      if (point) return false;
      point = true;
      continue;
    }
    // Characters below '0' wrap to large unsigned numbers, so one comparison rejects everything
    // that is not a digit.
    const unsigned digit = static_cast<unsigned>(c - '0');
    if (digit > 9) return false;
    any = true;
    if (point) ++decimals;
    // Leading zeros are not significant, but their decimals have been counted: "0.0025" gives
    // digits 25 and four decimals, hence 25 / 10^4.
    if (digits == 0 && digit == 0) continue;
    // Sixteen digits stay far below 2^64, so the accumulation cannot overflow before the 2^53
    // test.
    if (++significant > 16) return false;
    digits = digits * 10 + digit;
  }
  if (!any || digits > (std::uint64_t{1} << 53) || decimals > 22) return false;
  out = static_cast<double>(digits) / Pow10Exact(decimals);
  return true;
}

bool ReadMantissa(std::string_view s, double& out) {
  s = TrimBlanks(s);
  bool negative = false;
  // The sign is taken off by hand because from_chars does not accept a leading plus.
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  // Only finite amounts are ever saved: "NaN", "Infinity" and a number beyond the double range are
  // unreadable, never an amount that would poison every sum it enters. from_chars would also take
  // "inf" and "nan" spellings; a number starts with a digit or a point.
  if (!((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return false;
  double v = 0;
  if (ReadPlainDecimal(s, v)) {
    out = negative ? -v : v;
    return true;
  }
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // The number must use up the whole text, so "1.5x" is refused instead of being read as 1.5.
  if (r.ptr != s.data() + s.size()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    v = StrtodInCLocale(s);  // beyond the double range: infinity or an underflow, as the text says
  } else if (r.ec != std::errc()) {
    return false;
  }
  // An underflow is finite and is kept; an overflow has become infinity and is refused.
  if (!std::isfinite(v)) return false;
  out = negative ? -v : v;
  return true;
}

ReadStatus ReadExponent(std::string_view s, std::int32_t& out) {
  s = TrimBlanks(s);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    // from_chars would accept the minus that is left over, and "+-5" would read as -5.
    if (!s.empty() && s.front() == '-') return ReadStatus::NotANumber;
  }
  if (s.empty()) return ReadStatus::NotANumber;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // Checked before the range error, so an overlong number followed by stray characters counts as
  // malformed, not as out of range.
  if (r.ptr != s.data() + s.size()) return ReadStatus::NotANumber;
  if (r.ec == std::errc::result_out_of_range) return ReadStatus::ExponentOutOfRange;
  if (r.ec != std::errc()) return ReadStatus::NotANumber;
  return ReadStatus::Ok;
}

ReadStatus ReadSaveTextInGeneral(std::string_view text, IdleCurrency& out) {
  // The search starts at position 1, so a leading minus is taken as the mantissa's sign and never
  // as the separator. For an empty text npos + 1 wraps to 0 and nothing is found.
  std::size_t sep = text.empty() ? std::string_view::npos : 0;
  do {
    // A minus right after "E" belongs to the mantissa's own exponent and is skipped: "1.5E-07-12"
    // splits into 1.5E-07 and 12.
    sep = text.find('-', sep + 1);
  } while (sep != std::string_view::npos && (text[sep - 1] == 'E' || text[sep - 1] == 'e'));
  // Kept apart from a malformed number because FromString and TryFromString answer it with the
  // default value.
  if (sep == std::string_view::npos) return ReadStatus::NoSeparator;
  double m = 0;
  if (!ReadMantissa(text.substr(0, sep), m)) return ReadStatus::NotANumber;
  std::int32_t e = 0;
  ReadStatus s = ReadExponent(text.substr(sep + 1), e);
  if (s != ReadStatus::Ok) return s;
  out = IdleCurrency(m, e);
  return ReadStatus::Ok;
}

// Eight ASCII digits at once: true when all are digits, with their value.
bool EightDigits(const char* p, std::uint64_t& value) {
  std::uint64_t v;
  // Copying the bytes avoids an unaligned read. The steps below expect the first character in the
  // lowest byte, as on a little-endian machine.
  std::memcpy(&v, p, 8);
  // Adding 0x46 sets the top bit of a byte above '9', and subtracting 0x30 sets it for one below
  // '0', so a single mask tests all eight.
  if ((((v + 0x4646464646464646ull) | (v - 0x3030303030303030ull)) & 0x8080808080808080ull) != 0)
    return false;
  v -= 0x3030303030303030ull;                               // bytes d0..d7, d0 lowest
  // Neighbours are merged three times: "12345678" becomes 12, 34, 56, 78, then 1234 and 5678, then
  // 12345678.
  v = (v * 10 + (v >> 8)) & 0x00ff00ff00ff00ffull;          // pairs d0d1, d2d3, ...
  v = (v * 100 + (v >> 16)) & 0x0000ffff0000ffffull;        // quads
  value = (v * 10000 + (v >> 32)) & 0x00000000ffffffffull;  // all eight
  return true;
}

// A plain exponent: an optional "-" and up to nine digits, which cannot leave the 32-bit range.
bool ReadPlainExponent(const char* p, const char* end, std::int32_t& out) {
  const bool negative = p != end && *p == '-';
  p += negative;
  // False means only that this quick form does not apply; blanks, a plus or more digits are left
  // to ReadExponent.
  if (p == end || end - p > 9) return false;
  std::int32_t v = 0;
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned>(*p - '0');
    if (digit > 9) return false;
    v = v * 10 + static_cast<std::int32_t>(digit);
  }
  out = negative ? -v : v;
  return true;
}

// The texts the writer makes outside exponent notation, "[-]digits[.digits]-exponent", in one pass: with
// no "E" in the mantissa, its end is the separator. Anything else goes the general way, with the same
// result.
ReadStatus ReadSaveText(std::string_view text, IdleCurrency& out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  p += negative;
  std::uint64_t digits = 0;
  int decimals = 0, count = 0;
  bool point = false;
  // The length test covers both the two characters read here and one full group of eight after
  // them.
  if (end - p >= 10 && p[0] == '0' && p[1] == '.') {  // the usual "0.ddd...": eight digits at a time
    p += 2;
    point = true;
    count = 1;
    std::uint64_t chunk;
    // The limit on decimals allows at most two groups, so digits stays below 10^16 here.
    while (end - p >= 8 && decimals <= 8 && EightDigits(p, chunk)) {
      digits = digits * 100000000 + chunk;
      decimals += 8;
      count += 8;
      p += 8;
    }
  }
  // At most 19 digits are counted, leading zeros included, and 10^19 is below 2^64, so digits
  // cannot overflow. A longer mantissa stops in front of a digit and goes the general way.
  for (; p != end && count < 19; ++p) {
    const unsigned digit = static_cast<unsigned>(*p - '0');
    if (digit <= 9) {
      ++count;
      decimals += point;
      digits = digits * 10 + digit;
    } else if (*p == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Each condition marks a text this pass cannot finish exactly, and the general reader starts
  // again from the beginning. For "0.25-3" the pass ends at the minus with digits 25 and two
  // decimals, giving 25 / 100 and exponent 3.
  if (p == end || *p != '-' || count == 0 || digits > (std::uint64_t{1} << 53) || decimals > 22)
    return ReadSaveTextInGeneral(text, out);
  std::int32_t e = 0;
  if (!ReadPlainExponent(p + 1, end, e)) {
    // The separator is already certain, so only the exponent is read again, this time with a
    // status that tells malformed from out of range.
    ReadStatus s = ReadExponent(std::string_view(p + 1, static_cast<std::size_t>(end - p - 1)), e);
    if (s != ReadStatus::Ok) return s;
  }
  const double m = static_cast<double>(digits) / Pow10Exact(decimals);
  out = IdleCurrency(negative ? -m : m, e);
  return ReadStatus::Ok;
}

// ---------------------------------------------------------------------------------------------------------
// The display formatter slot
// ---------------------------------------------------------------------------------------------------------

std::shared_ptr<const IIdleCurrencyFormatter>& InstalledFormatter() {
  // An empty pointer means that the default formatter is in use.
  static std::shared_ptr<const IIdleCurrencyFormatter> installed;
  return installed;
}

const IIdleCurrencyFormatter& DefaultFormatter() {
  static const IdleCurrencyToShortString formatter;
  return formatter;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Construction and properties
// ---------------------------------------------------------------------------------------------------------

void IdleCurrency::ConvertFromDouble(double value) noexcept {
  if (std::isnan(value)) {
    *this = Zero;
    return;
  }
  // Infinity would never fall below 1 in the loop below, so it is replaced by the largest finite
  // amount with the matching sign.
  if (std::isinf(value)) {
    const IdleCurrency& largest = LargestFiniteAmount();
    *this = value > 0 ? largest : IdleCurrency(-largest.m_value, largest.m_exp);
    return;
  }
  m_value = value;
  m_exp = 0;
  // Only values of 1 and more are scaled: 250 becomes (0.25, 3), while 0.05 and negative values
  // keep their mantissa with exponent 0.
  while (m_value >= 1) {
    m_value /= 10;
    ++m_exp;
  }
}

double IdleCurrency::RealValue() const {
  // Above this exponent the mantissa is not consulted, which is why conversions with a zero
  // shortcut test it before calling.
  if (m_exp > 307) return kLargestDouble;
  return m_value * Pow10(m_exp);
}

IdleCurrency::operator std::uint8_t() const { return ToIntegerWithZeroShortcut<std::uint8_t>(*this); }
IdleCurrency::operator std::int8_t() const { return ToIntegerWithZeroShortcut<std::int8_t>(*this); }
IdleCurrency::operator char16_t() const { return ToIntegerWithZeroShortcut<char16_t>(*this); }
IdleCurrency::operator std::int16_t() const { return ToIntegerWithZeroShortcut<std::int16_t>(*this); }
IdleCurrency::operator std::uint16_t() const { return ToIntegerWithZeroShortcut<std::uint16_t>(*this); }
IdleCurrency::operator std::int32_t() const { return ToIntegerWithZeroShortcut<std::int32_t>(*this); }
IdleCurrency::operator std::uint32_t() const { return ToIntegerWithZeroShortcut<std::uint32_t>(*this); }
IdleCurrency::operator std::int64_t() const { return ToIntegerWithZeroShortcut<std::int64_t>(*this); }
// No zero shortcut here: (0, 400) reads as the largest double and overflows.
IdleCurrency::operator std::uint64_t() const { return CheckedTruncate<std::uint64_t>(RealValue()); }

IdleCurrency::operator double() const {
  if (m_value == 0) return 0;
  // The limit is on the exponent alone, whatever the mantissa; zero has already returned.
  if (m_exp >= 308) throw OverflowError("Arithmetic operation resulted in an overflow.");
  return RealValue();
}

IdleCurrency::operator float() const {
  if (m_value == 0) return 0;
  if (m_exp >= 38) throw OverflowError("Arithmetic operation resulted in an overflow.");
  return NarrowToFloat(RealValue());
}

// ---------------------------------------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------------------------------------

IdleCurrency IdleCurrency::Normalised(double m, std::int64_t e) { return Normalise(m, e); }

IdleCurrency IdleCurrency::DivideSlow(const IdleCurrency& a, const IdleCurrency& b) {
  if (Compare(b, Zero) == 0) throw DivideByZeroError("Attempted to divide by zero.");
  // The exponents are subtracted in 64 bits, where two 32-bit values cannot overflow. (0.5, 4) /
  // (0.25, 2) gives (2, 2), normalised to (0.2, 3), that is 200. A negative quotient normalises to
  // zero.
  return Normalise(a.m_value / b.m_value, static_cast<std::int64_t>(a.m_exp) - b.m_exp);
}

IdleCurrency IdleCurrency::Abs(const IdleCurrency& value) {
  return IdleCurrency(std::fabs(value.m_value), value.m_exp);
}

// Changes the amount in place; a negative or NaN mantissa becomes zero.
void IdleCurrency::Simplify() { *this = Normalise(m_value, m_exp); }

// Regroups the amount by thousands: small amounts get exponent 0, larger ones an exponent that is
// a multiple of three. (0.25, 5) steps through 2.5 and 25 and ends as (25, 3).
IdleCurrency IdleCurrency::DisplayForm() const {
  double m = m_value;
  std::int64_t n = m_exp;
  // With a mantissa below 1 and an exponent of at most 3 the value is under 1000, so it is written
  // out in full.
  if (m < 1 && n <= 3) return IdleCurrency(m * Pow10(n), 0);
  while (m < 100 && n > 3) {
    const double next = m * 10;
    if (next == m) {  // zero and the infinities: the remaining steps would change only n
      n = 3;
      break;
    }
    m = next;
    --n;
  }
  double mantissa;
  std::int64_t e;
  if (n < 3) {
    mantissa = m * Pow10(n);
    e = 0;
  } else {
    // The mantissa can reach 100 before the exponent is down to a multiple of three. (0.1234, 8)
    // stops at (123.4, 5), becomes (12340, 3) here and (12.34, 6) in the loop below.
    const int r = static_cast<int>(n % 3);
    if (r != 0) {
      m *= Pow10Exact(r);
      n -= r;
    }
    mantissa = m;
    e = n;
  }
  // One division by a thousand is not always enough for amounts outside the normal form (a mantissa of a
  // million or more), so it repeats; for normal amounts it runs at most once, as it always did.
  while (mantissa >= 1000) {
    mantissa /= 1000;
    e += 3;
    // Dividing infinity leaves it unchanged, so the loop would not end by itself.
    if (std::isinf(mantissa)) break;
  }
  return IdleCurrency(mantissa, Wrap(e));
}

// ---------------------------------------------------------------------------------------------------------
// Comparison and identity
// ---------------------------------------------------------------------------------------------------------

int IdleCurrency::CompareSlow(const IdleCurrency& left, const IdleCurrency& right) {
  // Regrouping lets different pairs of the same size meet: (0.5, 3) and (500, 0) both become (500,
  // 0) and compare equal.
  return CompareDisplayForms(left.DisplayForm(), right.DisplayForm());
}

int IdleCurrency::Compare(const IdleCurrency& left, const std::any& right) {
  if (!right.has_value()) throw ArgumentError("The value to compare with is missing.");
  // any_cast matches only the exact stored type, without promotion, so each supported type needs
  // its own test.
  if (auto p = std::any_cast<IdleCurrency>(&right)) return Compare(left, *p);
  if (auto p = std::any_cast<Decimal>(&right)) return Compare(left, IdleCurrency(*p));
  if (auto p = std::any_cast<double>(&right)) return Compare(left, IdleCurrency(*p));
  if (auto p = std::any_cast<float>(&right)) return Compare(left, IdleCurrency(*p));
#define DW_COMPARE_INTEGRAL(T) \
  if (auto p = std::any_cast<T>(&right)) return Compare(left, IdleCurrency(*p));
  DW_COMPARE_INTEGRAL(bool)
  DW_COMPARE_INTEGRAL(char)
  DW_COMPARE_INTEGRAL(signed char)
  DW_COMPARE_INTEGRAL(unsigned char)
  DW_COMPARE_INTEGRAL(char16_t)
  DW_COMPARE_INTEGRAL(short)
  DW_COMPARE_INTEGRAL(unsigned short)
  DW_COMPARE_INTEGRAL(int)
  DW_COMPARE_INTEGRAL(unsigned int)
  DW_COMPARE_INTEGRAL(long)
  DW_COMPARE_INTEGRAL(unsigned long)
  DW_COMPARE_INTEGRAL(long long)
  DW_COMPARE_INTEGRAL(unsigned long long)
#undef DW_COMPARE_INTEGRAL
  throw ArgumentError("The value to compare with must be an IdleCurrency or a number.");
}

bool IdleCurrency::Equals(const IdleCurrency& other) const {
  // Compares the stored fields, not the value: (0.5, 3) and (500, 0) are not Equals although
  // Compare gives 0. NaN equals NaN here, unlike with ==.
  const bool sameMantissa = m_value == other.m_value || (std::isnan(m_value) && std::isnan(other.m_value));
  return sameMantissa && m_exp == other.m_exp;
}

bool IdleCurrency::Equals(const std::any& other) const {
  // The cast gives null for an empty any and for any other type, so a plain number is never equal
  // to an amount.
  auto p = std::any_cast<IdleCurrency>(&other);
  return p != nullptr && Equals(*p);
}

int IdleCurrency::GetHashCode() const {
  std::uint64_t bits = 0;
  if (std::isnan(m_value)) {
    // All NaN bit patterns share one hash because Equals treats them as the same.
    bits = 0x7ff8000000000000ull;
  } else if (m_value != 0) {  // +0 and -0 are Equals, so they hash alike
    std::memcpy(&bits, &m_value, sizeof bits);
  }
  const std::uint32_t h = static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
  return static_cast<int>(h ^ static_cast<std::uint32_t>(m_exp));
}

// ---------------------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------------------

std::string IdleCurrency::ToString() const { return currencyFormatter().ToReadbleString(*this); }

std::to_chars_result IdleCurrency::WriteSaveText(char* first, char* last, const IdleCurrency& value) {
  // A short target is served through a full-size local buffer, so the caller's memory stays
  // untouched when the text does not fit. The inner call has enough room and does not recurse
  // again.
  if (last - first < static_cast<std::ptrdiff_t>(kMaxSaveTextLength)) {
    char buf[kMaxSaveTextLength];
    auto r = WriteSaveText(buf, buf + sizeof buf, value);
    const std::ptrdiff_t n = r.ptr - buf;
    if (n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, static_cast<std::size_t>(n));
    return {first + n, std::errc()};
  }
  char* p = first;
  const double m = value.m_value;
  auto put = [&p](std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    p += s.size();
  };
  if (std::isnan(m)) {
    put("NaN");
  } else if (std::isinf(m)) {
    put(m > 0 ? "Infinity" : "-Infinity");
  } else if (m == 0) {
    *p++ = '0';  // a negative zero is still zero
  } else {
    char* start = p;
    // Fifteen significant digits hide binary noise, so the sum of 0.1 and 0.2 is saved as 0.3; the
    // last bits of a mantissa may not survive saving.
    p = std::to_chars(p, last, m, std::chars_format::general, 15).ptr;
    for (char* c = start; c != p; ++c)
      if (*c == 'e') *c = 'E';
  }
  *p++ = '-';
  // A negative exponent follows the separator with its own minus: (0.5, -3) is written as
  // "0.5--3". No terminating zero is added; the returned pointer marks the end.
  return std::to_chars(p, last, value.m_exp);
}

std::string IdleCurrency::GetAsStringToSave(const IdleCurrency& value) {
  char buf[kMaxSaveTextLength];
  auto r = WriteSaveText(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::optional<IdleCurrency> IdleCurrency::ParseSaveText(std::string_view text) {
  IdleCurrency v;
  // Every failure gives an empty result here, a missing separator included.
  if (ReadSaveText(text, v) != ReadStatus::Ok) return std::nullopt;
  return v;
}

IdleCurrency IdleCurrency::FromString(std::string_view data, const IdleCurrency& defaultValue) {
  if (data.empty()) return defaultValue;
  IdleCurrency v;
  switch (ReadSaveText(data, v)) {
    case ReadStatus::Ok:
      return v;
    // A text without a separator is treated like no saved value, whereas one with a separator but
    // bad parts throws.
    case ReadStatus::NoSeparator:
      return defaultValue;
    case ReadStatus::NotANumber:
      throw FormatError("Input string was not in a correct format.");
    case ReadStatus::ExponentOutOfRange:
      throw OverflowError("Value was either too large or too small for an Int32.");
  }
  return defaultValue;
}

std::optional<IdleCurrency> IdleCurrency::TryFromString(std::string_view data,
                                                        const IdleCurrency& defaultValue) {
  if (data.empty()) return defaultValue;
  IdleCurrency v;
  switch (ReadSaveText(data, v)) {
    case ReadStatus::Ok:
      return v;
    case ReadStatus::NoSeparator:
      return defaultValue;
    // Malformed numbers and exponents out of range, which make FromString throw, give an empty
    // result instead.
    default:
      return std::nullopt;
  }
}

const IIdleCurrencyFormatter& IdleCurrency::currencyFormatter() {
  const auto& installed = InstalledFormatter();
  // The reference points at the object in the slot and may dangle once SetCurrencyFormatter
  // replaces it, so it should not be kept.
  return installed ? *installed : DefaultFormatter();
}

void IdleCurrency::SetCurrencyFormatter(std::shared_ptr<const IIdleCurrencyFormatter> formatter) {
  // Installing a null pointer brings the default formatter back.
  InstalledFormatter() = std::move(formatter);
}

std::string ToSaveText(const IdleCurrency& value) { return IdleCurrency::GetAsStringToSave(value); }

std::optional<IdleCurrency> FromSaveText(std::string_view text) { return IdleCurrency::ParseSaveText(text); }

}  // namespace MyCurrency
