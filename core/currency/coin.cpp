/*
 * Implements the changing operations of Coin on top of one helper, Apply. Each operation passes it
 * a lambda that computes the new decimal; Apply stores the result, or MAX_LIMIT when the
 * computation throws OverflowError, and returns a copy of the coin. The comparison and text
 * methods only read the value.
 */
#include "core/currency/coin.h"

#include "core/currency/currency_converter.h"
#include "core/currency/currency_errors.h"
#include "core/currency/number_pattern.h"

namespace MyCurrency {

const Decimal Coin::MAX_LIMIT = Decimal::Parse("1000000000000000000000000000");

// The assignment happens after the operation has returned, so the operation still sees the old
// value, and adding a coin to itself doubles it: 5 becomes 10. Exceptions other than OverflowError
// pass through to the caller and leave the value as it was.
template <class F>
Coin Coin::Apply(F&& operation) {
  try {
    m_value = operation();
  } catch (const OverflowError&) {
    m_value = MAX_LIMIT;
  }
  return *this;
}

Coin::Coin(std::int64_t value) : m_value(value) {}
Coin::Coin(int value) : m_value(value) {}
Coin::Coin(const Decimal& value) : m_value(value) {}
// The conversion itself can overflow, so it runs inside Apply instead of in the initialiser list.
Coin::Coin(double value) {
  Apply([&] { return Decimal(value); });
}

// The argument is converted inside the lambda, so an overflow in the conversion is handled like
// one in the sum.
Coin Coin::Add(float value) {
  return Apply([&] { return m_value + Decimal(value); });
}
Coin Coin::Add(double value) {
  return Apply([&] { return m_value + Decimal(value); });
}
Coin Coin::Add(int value) {
  return Apply([&] { return m_value + Decimal(value); });
}
Coin Coin::Add(std::int64_t value) {
  return Apply([&] { return m_value + Decimal(value); });
}
Coin Coin::Add(const Coin& value) {
  return Apply([&] { return m_value + value.m_value; });
}
Coin Coin::Add(const Decimal& value) {
  return Apply([&] { return m_value + value; });
}

// The result is not held at zero: 3 minus 5 leaves -2.
Coin Coin::Subtract(float value) {
  return Apply([&] { return m_value - Decimal(value); });
}
Coin Coin::Subtract(double value) {
  return Apply([&] { return m_value - Decimal(value); });
}
Coin Coin::Subtract(int value) {
  return Apply([&] { return m_value - Decimal(value); });
}
Coin Coin::Subtract(std::int64_t value) {
  return Apply([&] { return m_value - Decimal(value); });
}
Coin Coin::Subtract(const Coin& value) {
  return Apply([&] { return m_value - value.m_value; });
}
Coin Coin::Subtract(const Decimal& value) {
  return Apply([&] { return m_value - value; });
}

Coin Coin::Multiply(std::int64_t value) {
  return Apply([&] { return m_value * Decimal(value); });
}
Coin Coin::Multiply(const Decimal& value) {
  return Apply([&] { return m_value * value; });
}
Coin Coin::Multiply(const Coin& value) {
  return Apply([&] { return m_value * value.m_value; });
}
Coin Coin::Multiply(int value) {
  return Apply([&] { return m_value * Decimal(value); });
}
Coin Coin::Multiply(float value) {
  return Apply([&] { return m_value * Decimal(value); });
}

int Coin::CompareTo(const std::any& other) const {
  // The pointer form of any_cast gives null for an empty object or another type instead of
  // throwing, so both cases reach the ArgumentError below.
  auto p = std::any_cast<Coin>(&other);
  if (p == nullptr) throw ArgumentError("Object must be of type Coin.");
  return CompareTo(*p);
}

std::string Coin::ToStringInCurrency() const { return CurrencyConverter::FormatNumberCurrency(m_value); }

std::string Coin::ToPercentage() const { return FormatNumber(m_value, "0.##\\%"); }

}  // namespace MyCurrency
