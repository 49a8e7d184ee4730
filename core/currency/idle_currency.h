#pragma once
// IdleCurrency: every amount of cash in the game. A double mantissa times an integer power of ten, so
// amounts grow far beyond 64-bit integers. Arithmetic results are kept in the normal form
// 0.1 <= mantissa < 1 (or zero as (0, 0)); values that are not normal (from the raw constructor, the save
// text, ++ and --) work everywhere. Comparison goes through the engineering display form, so (0.1, 2) and
// (1.0, 1) are == while Equals tells them apart. The results are exact to the step: each normalising step
// is one division or multiplication by ten, never a merged power.
#include <fmt/format.h>

#include <any>
#include <bit>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/currency/decimal.h"

namespace MyCurrency {

class IIdleCurrencyFormatter;

class IdleCurrency {
 public:
  // The longest save text: "-1.23456789012346E-308" "-" "-2147483648".
  static constexpr std::size_t kMaxSaveTextLength = 40;

  static const IdleCurrency Zero;

  constexpr IdleCurrency() noexcept = default;
  // Stores both as given: no normalising.
  constexpr IdleCurrency(double value, int exp) noexcept : m_value(value), m_exp(exp) {}

  // The construction rule. Integers (implicit, as they widen without loss of meaning): x > 0 becomes
  // (x, 0) divided by ten, one step at a time, until the mantissa is below 1; anything else is (x, 0).
  // 200000 is (0.2, 6), 1 is (0.1, 1), -3 is (-3, 0). true is (1.0, 0), false is zero.
  template <std::integral T>
  constexpr IdleCurrency(T value) noexcept {  // NOLINT(google-explicit-constructor)
    if constexpr (std::same_as<T, bool>) {
      m_value = value ? 1.0 : 0.0;
    } else {
      ConstructFromInteger(value);
    }
  }
  // Floating values (explicit): x >= 1 is divided down as above, smaller values are (x, 0), so 0.5 is
  // (0.5, 0). NaN becomes zero, +infinity the largest finite amount (what the largest double converts to),
  // -infinity its negative; every finite value keeps its exact result.
  explicit IdleCurrency(double value) noexcept { ConvertFromDouble(value); }
  explicit IdleCurrency(float value) noexcept { ConvertFromDouble(static_cast<double>(value)); }
  // A decimal goes through the double nearest to it.
  explicit IdleCurrency(const Decimal& value) { ConvertFromDouble(value.ToDouble()); }

  // Applies the construction rule for a double to this value, in place.
  void ConvertFromDouble(double value) noexcept;

  // --- properties ---
  double Value() const { return m_value; }
  void SetValue(double value) { m_value = value; }
  int Exp() const { return m_exp; }
  void SetExp(int exp) { m_exp = exp; }
  // mantissa * 10^exp; for exp > 307 the largest finite double, whatever the mantissa.
  double RealValue() const;
  // 0 for a zero (or NaN) mantissa, 1 when positive, -1 when negative.
  int Sign() const { return m_value > 0 ? 1 : (m_value < 0 ? -1 : 0); }

  // --- conversions out (explicit; OverflowError outside the ranges) ---
  explicit operator bool() const { return m_value != 0; }
  explicit operator std::uint8_t() const;
  explicit operator std::int8_t() const;
  explicit operator char16_t() const;
  explicit operator std::int16_t() const;
  explicit operator std::uint16_t() const;
  explicit operator std::int32_t() const;
  explicit operator std::uint32_t() const;
  explicit operator std::int64_t() const;
  explicit operator std::uint64_t() const;
  explicit operator double() const;
  explicit operator float() const;

  // --- arithmetic ---
  static IdleCurrency Add(const IdleCurrency& a, const IdleCurrency& b);
  static IdleCurrency Subtract(const IdleCurrency& a, const IdleCurrency& b) {
    return Add(a, IdleCurrency(-b.m_value, b.m_exp));
  }
  static IdleCurrency Multiply(const IdleCurrency& a, const IdleCurrency& b);
  // DivideByZeroError when the divisor compares equal to zero.
  static IdleCurrency Divide(const IdleCurrency& a, const IdleCurrency& b);
  static IdleCurrency Abs(const IdleCurrency& value);

  friend IdleCurrency operator+(const IdleCurrency& a, const IdleCurrency& b) { return Add(a, b); }
  friend IdleCurrency operator-(const IdleCurrency& a, const IdleCurrency& b) { return Subtract(a, b); }
  friend IdleCurrency operator*(const IdleCurrency& a, const IdleCurrency& b) { return Multiply(a, b); }
  friend IdleCurrency operator/(const IdleCurrency& a, const IdleCurrency& b) { return Divide(a, b); }

  // One float or integer operand, on either side: converted by the construction rule first. A double
  // operand has no such conversion; convert it explicitly.
#define DW_IDLE_CURRENCY_MIXED(op)                                                                 \
  friend IdleCurrency operator op(const IdleCurrency& a, float b) { return a op IdleCurrency(b); } \
  friend IdleCurrency operator op(float a, const IdleCurrency& b) { return IdleCurrency(a) op b; } \
  template <std::integral T>                                                                       \
  friend IdleCurrency operator op(const IdleCurrency& a, T b) {                                    \
    return a op IdleCurrency(b);                                                                   \
  }                                                                                                \
  template <std::integral T>                                                                       \
  friend IdleCurrency operator op(T a, const IdleCurrency& b) {                                    \
    return IdleCurrency(a) op b;                                                                   \
  }                                                                                                \
  friend IdleCurrency operator op(const IdleCurrency& a, double b) = delete;                       \
  friend IdleCurrency operator op(double a, const IdleCurrency& b) = delete;
  DW_IDLE_CURRENCY_MIXED(+)
  DW_IDLE_CURRENCY_MIXED(-)
  DW_IDLE_CURRENCY_MIXED(*)
  DW_IDLE_CURRENCY_MIXED(/)
#undef DW_IDLE_CURRENCY_MIXED

  template <class T>
  IdleCurrency& operator+=(const T& b) {
    return *this = *this + b;
  }
  template <class T>
  IdleCurrency& operator-=(const T& b) {
    return *this = *this - b;
  }
  template <class T>
  IdleCurrency& operator*=(const T& b) {
    return *this = *this * b;
  }
  template <class T>
  IdleCurrency& operator/=(const T& b) {
    return *this = *this / b;
  }

  friend IdleCurrency operator+(const IdleCurrency& a) { return a; }
  friend IdleCurrency operator-(const IdleCurrency& a) { return IdleCurrency(-a.m_value, a.m_exp); }
  // The mantissa alone changes, with no normalising: (0.5, 3) becomes (1.5, 3).
  IdleCurrency& operator++() {
    m_value += 1;
    return *this;
  }
  IdleCurrency& operator--() {
    m_value -= 1;
    return *this;
  }
  IdleCurrency operator++(int) {
    IdleCurrency old = *this;
    m_value += 1;
    return old;
  }
  IdleCurrency operator--(int) {
    IdleCurrency old = *this;
    m_value -= 1;
    return old;
  }

  // --- instance operations ---
  IdleCurrency ToAbs() const { return Abs(*this); }
  void Negate() { m_value = -m_value; }
  // Brings this into normal form.
  void Simplify();
  // Replaces this with its display form (see DisplayForm).
  void Format() { *this = DisplayForm(); }
  // The engineering display form (M, E): E is 0 or a multiple of 3, and 1 <= M < 1000 when E >= 3.
  // (0.2, 6) gives (200, 3); (0.1, 4) gives (1, 3); (0.999, 3) gives (999, 0).
  IdleCurrency DisplayForm() const;

  // --- comparison ---
  // -1, 0 or 1 by the display forms: signs first, then exponents, then mantissas.
  static int Compare(const IdleCurrency& left, const IdleCurrency& right);
  // The right side may be an IdleCurrency, a bool or a built-in number (converted by the construction
  // rule) or a Decimal; ArgumentError for an empty or any other value.
  static int Compare(const IdleCurrency& left, const std::any& right);
  int CompareTo(const IdleCurrency& value) const { return Compare(*this, value); }

  // Each operator tests the sign of the order key difference itself where Compare would, so the everyday
  // case costs no -1/0/1 step.
#define DW_IDLE_CURRENCY_RELATION(op)                                          \
  friend bool operator op(const IdleCurrency& a, const IdleCurrency& b) {      \
    std::int64_t diff;                                                         \
    if (__builtin_expect(OrderKeyDifference(a, b, diff), 1)) return diff op 0; \
    return CompareSlow(a, b) op 0;                                             \
  }
  DW_IDLE_CURRENCY_RELATION(==)
  DW_IDLE_CURRENCY_RELATION(!=)
  DW_IDLE_CURRENCY_RELATION(<)
  DW_IDLE_CURRENCY_RELATION(>)
  DW_IDLE_CURRENCY_RELATION(<=)
  DW_IDLE_CURRENCY_RELATION(>=)
#undef DW_IDLE_CURRENCY_RELATION

  // The identical mantissa and exponent: (0.1, 2) and (1.0, 1) are == but not Equals.
  bool Equals(const IdleCurrency& other) const;
  // False unless the other holds an IdleCurrency that Equals this.
  bool Equals(const std::any& other) const;
  // The mantissa's hash exclusive-or the exponent's; Equals values hash alike.
  int GetHashCode() const;

  // --- texts ---
  // The display text of the installed formatter (by default the short form, "1.23K").
  std::string ToString() const;
  std::string ToStringInCurrency() const { return ToString(); }

  // The save text: the mantissa with at most 15 significant digits, culture-invariant, then "-", then the
  // exponent: (0.2, 6) is "0.2-6", zero "0-0", (0.5, -1) "0.5--1", (0.000001, 0) "1E-06-0".
  static std::string GetAsStringToSave(const IdleCurrency& value);
  // Writes the save text into [first, last) like std::to_chars (kMaxSaveTextLength always suffices).
  static std::to_chars_result WriteSaveText(char* first, char* last, const IdleCurrency& value);
  // Reads a save text exactly as written, with no normalising. The separator is the first "-" after the
  // first character that does not follow "E" or "e". A missing or empty text, or one with no separator,
  // gives defaultValue; a text whose parts are not numbers raises FormatError (an exponent outside the
  // 32-bit range OverflowError).
  static IdleCurrency FromString(std::string_view data, const IdleCurrency& defaultValue);
  // As FromString, but nullopt where FromString raises. For readers that must never fail.
  static std::optional<IdleCurrency> TryFromString(std::string_view data, const IdleCurrency& defaultValue);
  // Only a well-formed save text (separator and two numbers) gives a value.
  static std::optional<IdleCurrency> ParseSaveText(std::string_view text);

  // --- the display formatter ---
  // The formatter behind ToString; initially an IdleCurrencyToShortString. Setting null restores it.
  static const IIdleCurrencyFormatter& currencyFormatter();
  static void SetCurrencyFormatter(std::shared_ptr<const IIdleCurrencyFormatter> formatter);

 private:
  // The general cases behind the inline arithmetic and comparison.
  static IdleCurrency Normalised(double m, std::int64_t e);
  static IdleCurrency DivideSlow(const IdleCurrency& a, const IdleCurrency& b);
  static int CompareSlow(const IdleCurrency& left, const IdleCurrency& right);
  // For two amounts whose order the display forms are sure to share with their order keys: true, with the
  // key difference (its sign is the order). False where only the display forms can tell.
  static bool OrderKeyDifference(const IdleCurrency& left, const IdleCurrency& right, std::int64_t& diff);

  template <class T>
  constexpr void ConstructFromInteger(T value) noexcept {
    m_value = static_cast<double>(value);
    m_exp = 0;
    if (!(value > 0)) return;
    // Dividing an exactly held integer by ten is exact while it is a multiple of ten, so trailing zeros
    // come off by integer division with the very mantissa the double steps would give.
    using U = std::make_unsigned_t<T>;
    const U u0 = static_cast<U>(value);
    if (sizeof(T) < 8 || u0 <= static_cast<U>(std::uint64_t{1} << 53)) {
      U u = u0;
      while (u % 10 == 0) {
        u /= 10;
        ++m_exp;
      }
      m_value = static_cast<double>(u);
    }
    while (m_value >= 1) {
      m_value /= 10;
      ++m_exp;
    }
  }

  double m_value = 0;
  std::int32_t m_exp = 0;
};

inline constexpr IdleCurrency IdleCurrency::Zero{0.0, 0};

// ---------------------------------------------------------------------------------------------------------
// Inline arithmetic and comparison. Each performs the same divisions and multiplications by ten, in the
// same order, as the general rules, so the results are bit for bit theirs; the everyday case of normal
// amounts costs no call and few branches.
// ---------------------------------------------------------------------------------------------------------

namespace detail {

// 10^d for exponent differences 0..16; a difference of 17 or more divides by infinity, which adds an
// exact zero to the larger operand.
inline constexpr double kAddDivisors[18] = {
    1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
    1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, std::numeric_limits<double>::infinity()};
// Multiplying or dividing by 1 changes nothing, so a step that may or may not happen becomes a lookup.
inline constexpr double kOneOrTen[2] = {1.0, 10.0};

// 0.1 <= m < 1 on the bit pattern: positive doubles order as their bits do.
inline bool IsNormalPositive(double m) {
  constexpr std::uint64_t lo = std::bit_cast<std::uint64_t>(0.1), hi = std::bit_cast<std::uint64_t>(1.0);
  return std::bit_cast<std::uint64_t>(m) - lo < hi - lo;
}
inline bool IsNormalMagnitude(double m) { return IsNormalPositive(m < 0 ? -m : m); }
inline std::int32_t WrapExponent(std::int64_t e) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(e));
}

}  // namespace detail

inline IdleCurrency IdleCurrency::Add(const IdleCurrency& a, const IdleCurrency& b) {
  // The normalising step is a branch: rare in bulk work and steady in a running total, it keeps the
  // exponent (and with it the next division) off the chain of dependencies through the mantissa.
  const bool aBig = a.m_exp >= b.m_exp;
  const double bigM = aBig ? a.m_value : b.m_value;
  const double smallM = aBig ? b.m_value : a.m_value;
  const std::int32_t bigE = aBig ? a.m_exp : b.m_exp;
  const std::int64_t d = static_cast<std::int64_t>(bigE) - (aBig ? b.m_exp : a.m_exp);
  const bool far = d > 16;
  double m = smallM / detail::kAddDivisors[far ? 17 : d] + bigM;  // far: bigM, when it is normal
  std::int64_t e = bigE;
  if (m >= 1) {
    if (far) return aBig ? a : b;  // 17 or more decades apart: the larger operand exactly as it was
    if (m > std::numeric_limits<double>::max()) m = std::numeric_limits<double>::max();
    do {
      m /= 10;
      ++e;
    } while (m >= 1);
  } else if (__builtin_expect(!(m >= 0.1), 0)) {  // below the range, zero, negative or NaN
    // A NaN term adds nothing: a total never loses what it held to one unreadable operand.
    if (m != m) return a.m_value != a.m_value ? (b.m_value != b.m_value ? Zero : b) : a;
    if (far) return aBig ? a : b;
    if (!(m > 0)) return Zero;
    do {
      m *= 10;
      --e;
    } while (m < 0.1);
  }
  return IdleCurrency(m, detail::WrapExponent(e));
}

inline IdleCurrency IdleCurrency::Multiply(const IdleCurrency& a, const IdleCurrency& b) {
  double m = a.m_value * b.m_value;
  std::int64_t e = static_cast<std::int64_t>(a.m_exp) + b.m_exp;
  // Two normal mantissas give [0.01, 1): at most one step up, taken by a lookup rather than a branch.
  // Anything else continues stepping from there in the general normalising.
  const bool low = m < 0.1;
  m *= detail::kOneOrTen[low];
  e -= low;
  if (__builtin_expect(!detail::IsNormalPositive(m), 0)) return Normalised(m, e);
  return IdleCurrency(m, detail::WrapExponent(e));
}

inline IdleCurrency IdleCurrency::Divide(const IdleCurrency& a, const IdleCurrency& b) {
  // A normal divisor with an exponent far from underflow never compares equal to zero; other divisors
  // take the display-form test.
  if (__builtin_expect(!(detail::IsNormalMagnitude(b.m_value) & (b.m_exp >= -290)), 0))
    return DivideSlow(a, b);
  double m = a.m_value / b.m_value;
  std::int64_t e = static_cast<std::int64_t>(a.m_exp) - b.m_exp;
  // Two normal mantissas give (0.1, 10): at most one step down.
  const bool high = (m >= 1) & (m < 10);
  m /= detail::kOneOrTen[high];
  e += high;
  if (__builtin_expect(!detail::IsNormalPositive(m), 0)) return Normalised(m, e);
  return IdleCurrency(m, detail::WrapExponent(e));
}

inline bool IdleCurrency::OrderKeyDifference(const IdleCurrency& left, const IdleCurrency& right,
                                             std::int64_t& diff) {
  // A normal positive amount maps to an integer that grows with its value: e * K plus the mantissa's bit
  // offset above 0.1, where K is the offset of 1.0, so (1.0, e) and (0.1, e + 1) would meet. The display
  // forms are the values to within a few roundings (relative 1e-15), so wherever two keys lie more than
  // 2^16 steps apart (relative 7e-12 or more) the display forms order the amounts as the keys do. Closer
  // pairs, exponents outside -250 .. 261 (where keys could overflow or display forms underflow) and all
  // other amounts take the display forms themselves.
  constexpr std::uint64_t kLow = std::bit_cast<std::uint64_t>(0.1);
  constexpr std::int64_t kDecade = static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(1.0) - kLow);
  constexpr std::int64_t kClose = 1 << 16;
  const std::uint64_t oa = std::bit_cast<std::uint64_t>(left.m_value) - kLow;
  const std::uint64_t ob = std::bit_cast<std::uint64_t>(right.m_value) - kLow;
  const std::uint32_t wa = static_cast<std::uint32_t>(left.m_exp) + 250u;
  const std::uint32_t wb = static_cast<std::uint32_t>(right.m_exp) + 250u;
  const bool usable = ((oa > ob ? oa : ob) < static_cast<std::uint64_t>(kDecade)) & ((wa | wb) < 512u);
  if (__builtin_expect(!usable, 0)) return false;
  diff = (static_cast<std::int64_t>(left.m_exp) - right.m_exp) * kDecade +
         (static_cast<std::int64_t>(oa) - static_cast<std::int64_t>(ob));
  return static_cast<std::uint64_t>(diff + kClose) > static_cast<std::uint64_t>(2 * kClose);
}

inline int IdleCurrency::Compare(const IdleCurrency& left, const IdleCurrency& right) {
  std::int64_t diff;
  if (__builtin_expect(OrderKeyDifference(left, right, diff), 1)) return (diff > 0) - (diff < 0);
  return CompareSlow(left, right);
}

// The save text for records that store an amount as text (found by argument-dependent lookup).
std::string ToSaveText(const IdleCurrency& value);
// A well-formed save text gives its amount; anything else nullopt.
std::optional<IdleCurrency> FromSaveText(std::string_view text);

}  // namespace MyCurrency

template <>
struct std::hash<MyCurrency::IdleCurrency> {
  std::size_t operator()(const MyCurrency::IdleCurrency& v) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(v.GetHashCode()));
  }
};

// "{0}" in a log pattern gives the display text.
template <>
struct fmt::formatter<MyCurrency::IdleCurrency> : fmt::formatter<std::string_view> {
  template <class Context>
  auto format(const MyCurrency::IdleCurrency& v, Context& ctx) const {
    return fmt::formatter<std::string_view>::format(v.ToString(), ctx);
  }
};
