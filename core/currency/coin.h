/*
 * Wraps one decimal, the only state of a coin. Add, Subtract and Multiply change the coin they are
 * called on, while the operators build a new coin and leave both operands alone. Comparison,
 * equality and hashing all go straight to the decimal.
 */
#pragma once
// Coin: the older amount type on a decimal, capped at MAX_LIMIT (10^27). The in-place operations turn
// any overflow into MAX_LIMIT; the operators let it reach the caller.
#include <any>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/currency/decimal.h"

namespace MyCurrency {

class Coin {
 public:
  static const Decimal MAX_LIMIT;

  Coin() = default;
  Coin(const Coin& other) = default;
  Coin& operator=(const Coin& other) = default;
  // Values a decimal cannot hold give MAX_LIMIT.
  explicit Coin(std::int64_t value);
  // Explicit like the other converting constructors, so a plain number has to be wrapped before it
  // meets an operator, as in coin + Coin(5).
  explicit Coin(double value);
  explicit Coin(const Decimal& value);
  explicit Coin(int value);

  // The reference points into this coin: it shows later changes and must not outlive the coin.
  const Decimal& Value() const { return m_value; }

  // Returns a copy, not a reference. In a.Add(1).Add(2) the second call changes the temporary, so
  // a grows by 1 only.
  Coin Add(float value);
  Coin Add(double value);
  Coin Add(int value);
  Coin Add(std::int64_t value);
  Coin Add(const Coin& value);
  Coin Add(const Decimal& value);
  Coin Subtract(float value);
  Coin Subtract(double value);
  Coin Subtract(int value);
  Coin Subtract(std::int64_t value);
  Coin Subtract(const Coin& value);
  Coin Subtract(const Decimal& value);
  Coin Multiply(std::int64_t value);
  Coin Multiply(const Decimal& value);
  Coin Multiply(const Coin& value);
  Coin Multiply(int value);
  // There is no double overload; a double converts equally well to the integer types and to float,
  // so such a call is ambiguous and needs a cast.
  Coin Multiply(float value);
  void ResetValue() { m_value = Decimal(); }

  // The sum is computed outside Apply, which is why an OverflowError is not caught here.
  friend Coin operator+(const Coin& a, const Coin& b) { return Coin(a.m_value + b.m_value); }
  friend Coin operator-(const Coin& a, const Coin& b) { return Coin(a.m_value - b.m_value); }
  friend bool operator==(const Coin& a, const Coin& b) { return a.m_value == b.m_value; }
  friend bool operator!=(const Coin& a, const Coin& b) { return a.m_value != b.m_value; }
  friend bool operator<(const Coin& a, const Coin& b) { return a.m_value < b.m_value; }
  friend bool operator>(const Coin& a, const Coin& b) { return a.m_value > b.m_value; }
  friend bool operator<=(const Coin& a, const Coin& b) { return a.m_value <= b.m_value; }
  friend bool operator>=(const Coin& a, const Coin& b) { return a.m_value >= b.m_value; }

  int CompareTo(const Coin& other) const { return Decimal::Compare(m_value, other.m_value); }
  // ArgumentError unless the object holds a Coin.
  int CompareTo(const std::any& other) const;
  bool Equals(const Coin& other) const { return m_value == other.m_value; }
  std::size_t GetHashCode() const { return m_value.GetHashCode(); }

  std::string ToString() const { return m_value.ToString(); }
  std::string ToStringInCurrency() const;
  std::string ToPercentage() const;

 private:
  // Defined in coin.cpp, so only code in that file can call it.
  template <class F>
  Coin Apply(F&& operation);

  Decimal m_value;
};

}  // namespace MyCurrency
