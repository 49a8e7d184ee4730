#pragma once
// IdleCurrency: every amount of cash in the game. A double mantissa times an integer power of ten, so
// amounts grow far beyond 64-bit integers. Arithmetic results are kept in the normal form
// 0.1 <= mantissa < 1 (or zero as (0, 0)); values that are not normal (from the raw constructor, the save
// text, ++ and --) work everywhere. Comparison goes through the engineering display form, so (0.1, 2) and
// (1.0, 1) are == while Equals tells them apart. The results are exact to the step: each normalising step
// is one division or multiplication by ten, never a merged power.
#include <fmt/format.h>

#include <any>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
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

  friend bool operator==(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) == 0; }
  friend bool operator!=(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) != 0; }
  friend bool operator<(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) < 0; }
  friend bool operator>(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) > 0; }
  friend bool operator<=(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) <= 0; }
  friend bool operator>=(const IdleCurrency& a, const IdleCurrency& b) { return Compare(a, b) >= 0; }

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
