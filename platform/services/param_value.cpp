/*
 * Turns a ParamValue into text and names its kind. ToText visits the stored alternative and sends
 * both floating types through one helper, whose output does not depend on the locale.
 */
#include "platform/services/param_value.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace {

// Kept generic so that a float is not widened first: 0.1f gives "0.1", but as a double it would
// give "0.10000000149011612".
template <class F>
std::string ShortestText(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // The shortest form of a double takes at most 24 characters, so the buffer cannot overflow and
  // the error code is not tested.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof(buf), v);
  return std::string(buf, res.ptr);
}

}  // namespace

std::string ParamValue::ToText() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return ShortestText(v); }
    std::string operator()(double v) const { return ShortestText(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
  };
  return std::visit(Visitor{}, value_);
}

std::string_view KindName(ParamValue::Kind kind) {
  switch (kind) {
    case ParamValue::Kind::None:
      return "none";
    case ParamValue::Kind::Int32:
      return "int32";
    case ParamValue::Kind::Int64:
      return "int64";
    case ParamValue::Kind::Float:
      return "float";
    case ParamValue::Kind::Double:
      return "double";
    case ParamValue::Kind::Text:
      return "text";
    case ParamValue::Kind::Bool:
      return "bool";
  }
  // Reached only by a value cast from outside the enumeration.
  return "none";
}

}  // namespace eng
