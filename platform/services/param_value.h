#pragma once
// A typed value carried by service events and notifications: none, int32, int64, float, double,
// text or bool. Parameters travel as an insertion-ordered list of (key, value) pairs, never a
// hashed map, because receivers see them in the order they were added.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class ParamValue {
 public:
  enum class Kind { None, Int32, Int64, Float, Double, Text, Bool };
  using Storage = std::variant<std::monostate, int32_t, int64_t, float, double, std::string, bool>;

  ParamValue() = default;
  ParamValue(bool v) : value_(v) {}
  // Signed integers of up to 32 bits become Int32, wider ones Int64. Characters are excluded so that
  // a stray 'x' never turns into a number.
  template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char> && !std::same_as<I, char8_t> &&
           !std::same_as<I, char16_t> && !std::same_as<I, char32_t> && !std::same_as<I, wchar_t>)
      ParamValue(I v) {
    if constexpr (std::is_signed_v<I> && sizeof(I) <= 4) {
      value_ = static_cast<int32_t>(v);
    } else if constexpr (!std::is_signed_v<I> && sizeof(I) < 4) {
      value_ = static_cast<int32_t>(v);
    } else {
      value_ = static_cast<int64_t>(v);
    }
  }
  ParamValue(float v) : value_(v) {}
  ParamValue(double v) : value_(v) {}
  ParamValue(std::string v) : value_(std::move(v)) {}
  ParamValue(std::string_view v) : value_(std::string(v)) {}
  ParamValue(const char* v) : value_(std::string(v ? v : "")) {}

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  bool IsNone() const { return GetKind() == Kind::None; }
  const Storage& Value() const { return value_; }

  // The value when it holds exactly T, otherwise null.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&value_);
  }

  // Culture-invariant text: integers in decimal, floats in the shortest form that reads back to the
  // same value ("0.5"), bools as "true"/"false", none as "".
  std::string ToText() const;

  bool operator==(const ParamValue&) const = default;

 private:
  Storage value_;
};

using ParamMap = std::vector<std::pair<std::string, ParamValue>>;

// The name of a kind as written in records and log lines ("int32", "text", ...).
std::string_view KindName(ParamValue::Kind kind);

}  // namespace eng
