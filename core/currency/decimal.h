#pragma once
// A 128-bit decimal number: a 96-bit unsigned integer mantissa, a scale 0..28 (the power of ten it is
// divided by) and a sign. Arithmetic is exact whenever the result fits; otherwise it is rounded to the
// nearest representable value, ties to even, and a result too large for 96 bits at scale 0 raises
// OverflowError. The scale is kept as the operations give it, so 1.50 stays "1.50".
#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MyCurrency {

class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() noexcept = default;

  // Every integer converts exactly.
  template <std::integral T>
  requires(!std::same_as<T, bool>) constexpr Decimal(
      T value) noexcept {  // NOLINT(google-explicit-constructor): integers widen exactly
    if constexpr (std::is_signed_v<T>) {
      negative_ = value < 0;
      lo_ = negative_ ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                      : static_cast<std::uint64_t>(value);
    } else {
      lo_ = static_cast<std::uint64_t>(value);
    }
  }

  // A double keeps at most 15 significant digits, a float at most 7 (rounded to nearest, trailing zeros
  // dropped); NaN, infinities and magnitudes of 2^96 or more raise OverflowError.
  explicit Decimal(double value);
  explicit Decimal(float value);

  // mantissa = hi32 * 2^64 + lo64, value = (-1)^negative * mantissa / 10^scale. ArgumentError for a scale
  // outside 0..28.
  static Decimal FromParts(std::uint64_t lo64, std::uint32_t hi32, bool negative, int scale);

  static Decimal MaxValue();  // 79228162514264337593543950335
  static Decimal MinValue();  // its negative
  static Decimal Zero() { return {}; }
  static Decimal One() { return Decimal(1); }

  std::uint64_t Low64() const { return lo_; }
  std::uint32_t High32() const { return hi_; }
  int Scale() const { return scale_; }
  bool IsNegative() const { return negative_; }
  bool IsZero() const { return lo_ == 0 && hi_ == 0; }

  // --- arithmetic (OverflowError, DivideByZeroError) ---
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a) {
    Decimal r = a;
    if (!r.IsZero()) r.negative_ = !r.negative_;
    return r;
  }
  friend Decimal operator+(const Decimal& a) { return a; }
  Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
  Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
  Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
  Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

  // Values compare regardless of scale: 1.0 == 1.00.
  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }
  static int Compare(const Decimal& a, const Decimal& b);

  // Rounds to the given number of decimals (0..28), ties to even.
  static Decimal Round(const Decimal& value, int decimals = 0);
  // Drops the fraction (toward zero).
  static Decimal Truncate(const Decimal& value);

  // --- conversions out ---
  double ToDouble() const;  // nearest double
  float ToFloat() const;    // nearest float
  // Toward zero; OverflowError outside the target's range.
  std::int64_t ToInt64() const;
  std::int32_t ToInt32() const;
  std::uint64_t ToUInt64() const;
  explicit operator double() const { return ToDouble(); }
  explicit operator float() const { return ToFloat(); }
  explicit operator std::int64_t() const { return ToInt64(); }
  explicit operator std::int32_t() const { return ToInt32(); }
  explicit operator std::uint64_t() const { return ToUInt64(); }

  // --- text, culture-invariant ---
  // "-" for negatives, "." before the last Scale() digits, no grouping: 1.50 gives "1.50", 0.005 "0.005".
  std::string ToString() const;
  // Optional blanks, an optional "+" or "-", digits with at most one "." (at least one digit), optional
  // blanks. Digits beyond what fits are rounded, ties to even. FormatError for any other text,
  // OverflowError when the integer part does not fit.
  static Decimal Parse(std::string_view text);
  static std::optional<Decimal> TryParse(std::string_view text);

  // The mantissa's decimal digits without leading zeros ("" for zero).
  std::string MantissaDigits() const;

  // Equal values hash alike whatever their scale.
  std::size_t GetHashCode() const;

 private:
  std::uint64_t lo_ = 0;
  std::uint32_t hi_ = 0;
  std::uint8_t scale_ = 0;
  bool negative_ = false;

  friend struct DecimalAccess;
};

}  // namespace MyCurrency

template <>
struct std::hash<MyCurrency::Decimal> {
  std::size_t operator()(const MyCurrency::Decimal& d) const noexcept { return d.GetHashCode(); }
};

template <>
struct fmt::formatter<MyCurrency::Decimal> : fmt::formatter<std::string_view> {
  template <class Context>
  auto format(const MyCurrency::Decimal& d, Context& ctx) const {
    return fmt::formatter<std::string_view>::format(d.ToString(), ctx);
  }
};
