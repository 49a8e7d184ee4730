#include "platform/json/json_reader.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/json/json_writer.h"

namespace eng::Json {

using nlohmann::ordered_json;

Kind ValueRef::GetKind() const {
  if (!node_) return Kind::Missing;
  switch (node_->type()) {
    case ordered_json::value_t::null:
      return Kind::Null;
    case ordered_json::value_t::boolean:
      return Kind::Bool;
    case ordered_json::value_t::number_integer:
    case ordered_json::value_t::number_unsigned:
      return Kind::Integer;
    case ordered_json::value_t::number_float:
      return Kind::Float;
    case ordered_json::value_t::string:
      return Kind::String;
    case ordered_json::value_t::array:
      return Kind::Array;
    case ordered_json::value_t::object:
      return Kind::Object;
    default:
      return Kind::Null;  // binary and discarded values never come out of Parse
  }
}

bool ValueRef::ReadBool(bool& out) const {
  if (!node_ || !node_->is_boolean()) return false;
  out = node_->get<bool>();
  return true;
}

namespace {

// 2^63 as a double; every double below it in magnitude and integral fits an int64.
constexpr double kTwo63 = 9223372036854775808.0;

bool NonFiniteFromString(const ordered_json& node, double& out) {
  if (!node.is_string()) return false;
  const auto& s = node.get_ref<const std::string&>();
  if (s == "NaN") {
    out = std::numeric_limits<double>::quiet_NaN();
  } else if (s == "Infinity") {
    out = std::numeric_limits<double>::infinity();
  } else if (s == "-Infinity") {
    out = -std::numeric_limits<double>::infinity();
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool ValueRef::ReadInt64(std::int64_t& out) const {
  if (!node_) return false;
  if (node_->is_number_integer() && !node_->is_number_unsigned()) {
    out = node_->get<std::int64_t>();
    return true;
  }
  if (node_->is_number_unsigned()) {
    const auto u = node_->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (node_->is_number_float()) {
    const double d = node_->get<double>();
    if (!std::isfinite(d) || d != std::trunc(d) || d < -kTwo63 || d >= kTwo63) return false;
    out = static_cast<std::int64_t>(d);
    return true;
  }
  return false;
}

bool ValueRef::ReadUInt64(std::uint64_t& out) const {
  if (!node_) return false;
  if (node_->is_number_unsigned()) {
    out = node_->get<std::uint64_t>();
    return true;
  }
  if (node_->is_number_integer()) {
    const auto i = node_->get<std::int64_t>();
    if (i < 0) return false;
    out = static_cast<std::uint64_t>(i);
    return true;
  }
  if (node_->is_number_float()) {
    const double d = node_->get<double>();
    if (!std::isfinite(d) || d != std::trunc(d) || d < 0 || d >= 2 * kTwo63) return false;
    out = static_cast<std::uint64_t>(d);
    return true;
  }
  return false;
}

bool ValueRef::ReadDouble(double& out) const {
  if (!node_) return false;
  if (node_->is_number()) {
    out = node_->get<double>();
    return true;
  }
  return NonFiniteFromString(*node_, out);
}

bool ValueRef::ReadFloat(float& out) const {
  if (!node_) return false;
  if (node_->is_number_integer()) {
    // Integer to float conversion rounds correctly, and every integer fits the float range.
    out = node_->is_number_unsigned() ? static_cast<float>(node_->get<std::uint64_t>())
                                      : static_cast<float>(node_->get<std::int64_t>());
    return true;
  }
  double d;
  if (!node_->is_number_float()) {
    if (!NonFiniteFromString(*node_, d)) return false;
    out = static_cast<float>(d);
    return true;
  }
  d = node_->get<double>();
  // A plain (float)d would round twice (text to double, double to float) and can miss the float the
  // text names. The shortest text of the double is the original number for any text of up to 15
  // significant digits, which covers every float text the writer makes; parse that straight to float.
  const std::string text = DoubleText(d);
  float f = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
  if (ec == std::errc::result_out_of_range) {
    if (std::fabs(d) < 1) {
      out = std::signbit(d) ? -0.0f : 0.0f;
      return true;
    }
    return false;  // beyond the float range
  }
  if (ec != std::errc()) return false;
  out = f;
  return true;
}

bool ValueRef::ReadString(std::string& out) const {
  if (!node_ || !node_->is_string()) return false;
  out = node_->get_ref<const std::string&>();
  return true;
}

std::size_t ValueRef::Size() const {
  if (!node_ || !(node_->is_array() || node_->is_object())) return 0;
  return node_->size();
}

ValueRef ValueRef::operator[](std::size_t index) const {
  if (!node_ || !node_->is_array() || index >= node_->size()) return ValueRef();
  return ValueRef(&(*node_)[index]);
}

ValueRef ValueRef::Find(std::string_view key) const {
  if (!node_ || !node_->is_object()) return ValueRef();
  // Records are small and keys few: a linear scan is as quick as a lookup and needs no key copy.
  for (auto it = node_->begin(); it != node_->end(); ++it) {
    if (it.key() == key) return ValueRef(&it.value());
  }
  return ValueRef();
}

std::vector<std::pair<std::string_view, ValueRef>> ValueRef::Members() const {
  std::vector<std::pair<std::string_view, ValueRef>> members;
  if (!node_ || !node_->is_object()) return members;
  members.reserve(node_->size());
  for (auto it = node_->begin(); it != node_->end(); ++it) {
    members.emplace_back(std::string_view(it.key()), ValueRef(&it.value()));
  }
  return members;
}

Document::Document() = default;
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

bool Document::Parse(std::string_view text, std::string* error) {
  root_.reset();
  if (text.empty()) {
    if (error) *error = "empty text";
    return false;
  }
  try {
    root_ = std::make_unique<ordered_json>(ordered_json::parse(text.begin(), text.end()));
  } catch (const ordered_json::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  return true;
}

ValueRef Document::Root() const { return root_ ? ValueRef(root_.get()) : ValueRef(); }

}  // namespace eng::Json
