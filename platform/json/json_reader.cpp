/*
 * Turns JSON text into an ordered tree and gives out small views that read typed values from it.
 * Text passes through ParseText, which checks the size limit and lets an event handler assemble
 * the tree from the innermost values outwards; Document then owns the tree and Root gives the
 * first view. A view is just a pointer into that tree, so parsing again or destroying the Document
 * ends the life of views taken earlier. A missing value is a null pointer, which the reads and
 * lookups here accept, so lookups can be chained and tested once at the end.
 */
#include "platform/json/json_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <unordered_map>

#include "platform/json/json_dynamic.h"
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
    // Signed and unsigned storage count as one kind; ReadInt64 and ReadUInt64 sort out which range
    // the number fits.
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

// The match is exact, so "nan" or "inf" is refused and out keeps its value.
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
  // The library's is_number_integer() is also true for unsigned numbers, so the second test keeps
  // those for the range check below.
  if (node_->is_number_integer() && !node_->is_number_unsigned()) {
    out = node_->get<std::int64_t>();
    return true;
  }
  if (node_->is_number_unsigned()) {
    const auto u = node_->get<std::uint64_t>();
    // 9223372036854775807 passes; 9223372036854775808 is refused instead of wrapping to a negative
    // number.
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (node_->is_number_float()) {
    const double d = node_->get<double>();
    // The bounds differ because -2^63 is an int64 and 2^63 is not. They must be tested before the
    // cast, which is undefined for a double out of range. 1e2 gives 100; 1.5 fails the trunc test.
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
  // The parser stores non-negative integers as unsigned, but a tree built in code can hold them as
  // signed.
  if (node_->is_number_integer()) {
    const auto i = node_->get<std::int64_t>();
    if (i < 0) return false;
    out = static_cast<std::uint64_t>(i);
    return true;
  }
  if (node_->is_number_float()) {
    const double d = node_->get<double>();
    // 2 * kTwo63 is 2^64, exact as a double and the first value too large. -0.0 is not below 0, so
    // it reads as 0.
    if (!std::isfinite(d) || d != std::trunc(d) || d < 0 || d >= 2 * kTwo63) return false;
    out = static_cast<std::uint64_t>(d);
    return true;
  }
  return false;
}

bool ValueRef::ReadDouble(double& out) const {
  if (!node_) return false;
  // Integers are taken too; beyond 2^53 they may be rounded to a neighbouring double.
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
  // What remains here is not a number, so only the three non-finite strings can succeed; d is set
  // only in that case.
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
  // from_chars gives the same code for too large and too small and leaves f alone, so the size of
  // d decides: 1e-60 becomes a zero that keeps its sign, 1e60 is refused.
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
  // The kind test is needed because the library's size() is 1 for a string, number or boolean.
  if (!node_ || !(node_->is_array() || node_->is_object())) return 0;
  return node_->size();
}

ValueRef ValueRef::operator[](std::size_t index) const {
  // The library does not check the index of a const array, so it has to be checked here.
  if (!node_ || !node_->is_array() || index >= node_->size()) return ValueRef();
  return ValueRef(&(*node_)[index]);
}

ValueRef ValueRef::Find(std::string_view key) const {
  if (!node_ || !node_->is_object()) return ValueRef();
  // Records are small and keys few: a linear scan is as quick as a lookup and needs no key copy.
  for (auto it = node_->begin(); it != node_->end(); ++it) {
    // The first match wins. ParseText leaves no repeated keys, but AppendMember can add one.
    if (it.key() == key) return ValueRef(&it.value());
  }
  return ValueRef();
}

std::vector<std::pair<std::string_view, ValueRef>> ValueRef::Members() const {
  std::vector<std::pair<std::string_view, ValueRef>> members;
  if (!node_ || !node_->is_object()) return members;
  members.reserve(node_->size());
  for (auto it = node_->begin(); it != node_->end(); ++it) {
    // The keys are views of the tree's own strings and live only as long as the tree.
    members.emplace_back(std::string_view(it.key()), ValueRef(&it.value()));
  }
  return members;
}

// These are defined here because unique_ptr needs the complete ordered_json to delete it, and the
// header has only its forward declaration.
Document::Document() = default;
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

bool Document::Parse(std::string_view text, std::string* error) {
  // The old tree goes first, so after a failed parse Root() is missing rather than stale. The text
  // must therefore not point into the old tree.
  root_.reset();
  auto tree = std::make_unique<ordered_json>();
  if (!ParseText(text, *tree, error)) return false;
  root_ = std::move(tree);
  return true;
}

namespace {

using ObjectBase = ordered_json::object_t::Container;

// Builds the tree from the parser's events. Values under construction live on a stack of frames and
// join their parent only when complete, so no pointer into a growing container is ever held.
class TreeBuilder {
 public:
  bool null() { return Add(ordered_json(nullptr)); }
  bool boolean(bool v) { return Add(ordered_json(v)); }
  bool number_integer(std::int64_t v) { return Add(ordered_json(v)); }
  bool number_unsigned(std::uint64_t v) { return Add(ordered_json(v)); }
  bool number_float(double v, const std::string&) { return Add(ordered_json(v)); }
  bool string(std::string& v) { return Add(ordered_json(std::move(v))); }
  bool binary(ordered_json::binary_t&) { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) { return Open(ordered_json::object()); }
  bool start_array(std::size_t) { return Open(ordered_json::array()); }
  // The key arrives before its value and waits in its object's frame. A nested container gets a
  // frame of its own, so the outer key is still there when that container closes.
  bool key(std::string& k) {
    frames_.back().key = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    if (error_.empty()) error_ = e.what();
    return false;
  }

  ordered_json TakeRoot() { return std::move(root_); }
  const std::string& Error() const { return error_; }

 private:
  // One container still open. The index finds a repeated key without scanning the members.
  struct Frame {
    ordered_json value;
    std::string key;                                    // the member being read, in an object
    std::unordered_map<std::string, std::size_t> index;  // member positions, in an object
  };

  // Returning false from an event makes the parser stop at once.
  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

  bool Open(ordered_json container) {
    // Tested before the push, so exactly kMaxNesting open containers are allowed. With a limit of
    // 2, [[1]] would pass and [[[1]]] would fail.
    if (frames_.size() >= kMaxNesting) {
      return Fail("values are nested deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    frames_.push_back({std::move(container), {}, {}});
    return true;
  }

  bool Close() {
    // The value must leave the frame before the pop destroys it. After the pop, Add sees the
    // enclosing container on top, or an empty stack when this was the root.
    ordered_json done = std::move(frames_.back().value);
    frames_.pop_back();
    return Add(std::move(done));
  }

  bool Add(ordered_json value) {
    if (frames_.empty()) {
      root_ = std::move(value);
      return true;
    }
    Frame& parent = frames_.back();
    if (parent.value.is_array()) {
      parent.value.get_ref<ordered_json::array_t&>().push_back(std::move(value));
      return true;
    }
    // The library's ordered object is a vector of pairs whose own insertion scans for the key.
    // Appending through the base skips that scan, which would make large objects take quadratic
    // time.
    auto& members = static_cast<ObjectBase&>(parent.value.get_ref<ordered_json::object_t&>());
    // The index copies the key, so it is still whole when moved into the members below. For
    // {"a":1,"b":2,"a":3}, a gets position 0 and b gets 1; the second a finds 0 and overwrites it,
    // giving {"a":3,"b":2}.
    auto [at, fresh] = parent.index.try_emplace(parent.key, members.size());
    if (fresh) {
      members.emplace_back(std::move(parent.key), std::move(value));
    } else {
      members[at->second].second = std::move(value);  // a repeated key: the last value wins
    }
    return true;
  }

  std::vector<Frame> frames_;
  ordered_json root_;
  std::string error_;
};

}  // namespace

bool ParseText(std::string_view text, ordered_json& out, std::string* error) {
  // Cleared first, so out is null after any reported failure.
  out = nullptr;
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (text.empty()) return fail("empty text");
  if (text.size() > kMaxTextBytes) {
    return fail("the text is " + std::to_string(text.size()) + " bytes, over the limit of " +
                std::to_string(kMaxTextBytes));
  }
  TreeBuilder builder;
  bool ok = false;
  try {
    // By default sax_parse refuses comments and anything but whitespace after the value.
    ok = ordered_json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const ordered_json::exception& e) {
    return fail(e.what());
  }
  if (!ok) return fail(builder.Error().empty() ? "the text is not JSON" : builder.Error());
  out = builder.TakeRoot();
  return true;
}

// Does not look for an existing key, so the caller keeps keys unique. A target that is not an
// object is replaced by an empty one and loses what it held.
void AppendMember(ordered_json& object, std::string key, ordered_json value) {
  if (!object.is_object()) object = ordered_json::object();
  static_cast<ObjectBase&>(object.get_ref<ordered_json::object_t&>())
      .emplace_back(std::move(key), std::move(value));
}

// Uses its own stack instead of recursion, so a deep tree cannot exhaust the call stack. A scalar
// gives 0, [] gives 1 and {"a":[1]} gives 2.
std::size_t NestingDepth(const ordered_json& value) {
  std::size_t deepest = 0;
  std::vector<std::pair<const ordered_json*, std::size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    // This must be a copy, because the pop destroys the element.
    auto [node, depth] = pending.back();
    pending.pop_back();
    if (!node->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
  }
  return deepest;
}

ValueRef Document::Root() const { return root_ ? ValueRef(root_.get()) : ValueRef(); }

}  // namespace eng::Json
