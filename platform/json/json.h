#pragma once
// Records to and from JSON text.
//
//   std::string text = eng::Json::ToJson(record);       // compact, fields in declaration order
//   RewardData r;                                        // always a freshly made record:
//   bool ok = eng::Json::FromJson(text, r);              //   absent keys keep its defaults
//   std::optional<RewardData> p = eng::Json::Parse<RewardData>(text);
//
// Supported values: bool, every integer type, enums (written and read as their integer), float, double,
// std::string, std::vector of any supported value, records declared with DW_JSON_FIELDS, and any type
// with a pair of functions found next to it by argument-dependent lookup:
//
//   void ToJsonValue(eng::Json::Writer& w, const Amount& value);
//   bool FromJsonValue(eng::Json::ValueRef v, Amount& out);   // false when v is unreadable
//
// Reading ignores unknown keys. A syntax error, a value of the wrong kind (a text where a number is
// declared, null, a fraction or an out-of-range number for an integer) makes FromJson return false. The
// record may then hold some of the text's values, which is why callers read into a fresh record and keep
// their previous one on failure; Parse does this for them. A list field is replaced, not appended to.
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/json/json_fields.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"

namespace eng::Json {

// Where a read failed and why, e.g. "rewardInfo[1].amount: expected an integer".
struct ReadError {
  std::string path;
  std::string message;
  std::string Text() const { return path.empty() ? message : path + ": " + message; }
};

namespace detail {

// Stops ordinary lookup at this namespace, so only argument-dependent lookup finds the hooks.
void ToJsonValue() = delete;
void FromJsonValue() = delete;

template <class T>
concept HasHooks = requires(Writer& w, const T& cv, ValueRef v, T& out) {
  ToJsonValue(w, cv);
  { FromJsonValue(v, out) } -> std::convertible_to<bool>;
};

template <class T>
concept IsRecord = requires {
  T::DwJsonFields();
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
inline constexpr bool kAlwaysFalse = false;

inline void PrependKey(ReadError& e, std::string_view key) {
  std::string p(key);
  if (!e.path.empty() && e.path[0] != '[') p += '.';
  e.path = p + e.path;
}

inline void PrependIndex(ReadError& e, std::size_t index) {
  std::string p = "[" + std::to_string(index) + "]";
  if (!e.path.empty() && e.path[0] != '[') p += '.';
  e.path = p + e.path;
}

bool Fail(ReadError* e, ValueRef v, const char* expected);

template <class T>
void WriteValue(Writer& w, const T& value);
template <class T>
bool ReadValue(ValueRef v, T& out, ReadError* e);

template <class T>
void WriteValue(Writer& w, const T& value) {
  if constexpr (HasHooks<T>) {
    ToJsonValue(w, value);
  } else if constexpr (IsRecord<T>) {
    w.BeginObject();
    std::apply(
        [&](const auto&... field) { ((w.Key(field.name), WriteValue(w, value.*(field.member))), ...); },
        T::DwJsonFields());
    w.EndObject();
  } else if constexpr (std::same_as<T, bool>) {
    w.Bool(value);
  } else if constexpr (std::is_enum_v<T>) {
    WriteValue(w, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (Integer<T> && std::is_signed_v<T>) {
    w.Int(value);
  } else if constexpr (Integer<T>) {
    w.UInt(value);
  } else if constexpr (std::same_as<T, float>) {
    w.Float(value);
  } else if constexpr (std::same_as<T, double>) {
    w.Double(value);
  } else if constexpr (std::same_as<T, std::string>) {
    w.String(value);
  } else if constexpr (IsVector<T>::value) {
    w.BeginArray();
    for (const auto& element : value) WriteValue(w, element);
    w.EndArray();
  } else {
    static_assert(kAlwaysFalse<T>,
                  "type has no JSON form: declare DW_JSON_FIELDS or ToJsonValue/FromJsonValue");
  }
}

template <class T>
bool ReadValue(ValueRef v, T& out, ReadError* e) {
  if constexpr (HasHooks<T>) {
    if (FromJsonValue(v, out)) return true;
    if (e && e->message.empty()) e->message = "unreadable value";
    return false;
  } else if constexpr (IsRecord<T>) {
    if (v.GetKind() != Kind::Object) return Fail(e, v, "an object");
    return std::apply(
        [&](const auto&... field) {
          auto one = [&](const auto& f) {
            ValueRef member = v.Find(f.name);
            if (!member.Exists()) return true;  // absent: the record keeps its default
            if (ReadValue(member, out.*(f.member), e)) return true;
            if (e) PrependKey(*e, f.name);
            return false;
          };
          return (one(field) && ...);
        },
        T::DwJsonFields());
  } else if constexpr (std::same_as<T, bool>) {
    return v.ReadBool(out) || Fail(e, v, "true or false");
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadValue(v, raw, e)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (Integer<T> && std::is_signed_v<T>) {
    std::int64_t i;
    if (!v.ReadInt64(i) || i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) {
      return Fail(e, v, "an integer in range");
    }
    out = static_cast<T>(i);
    return true;
  } else if constexpr (Integer<T>) {
    std::uint64_t u;
    if (!v.ReadUInt64(u) || u > std::numeric_limits<T>::max()) return Fail(e, v, "an integer in range");
    out = static_cast<T>(u);
    return true;
  } else if constexpr (std::same_as<T, float>) {
    return v.ReadFloat(out) || Fail(e, v, "a number in float range");
  } else if constexpr (std::same_as<T, double>) {
    return v.ReadDouble(out) || Fail(e, v, "a number");
  } else if constexpr (std::same_as<T, std::string>) {
    return v.ReadString(out) || Fail(e, v, "a string");
  } else if constexpr (IsVector<T>::value) {
    if (v.GetKind() != Kind::Array) return Fail(e, v, "an array");
    using Element = typename T::value_type;
    T items;
    items.reserve(v.Size());
    for (std::size_t i = 0; i < v.Size(); ++i) {
      Element element{};
      if (!ReadValue(v[i], element, e)) {
        if (e) PrependIndex(*e, i);
        return false;
      }
      items.push_back(std::move(element));
    }
    out = std::move(items);
    return true;
  } else {
    static_assert(kAlwaysFalse<T>,
                  "type has no JSON form: declare DW_JSON_FIELDS or ToJsonValue/FromJsonValue");
  }
}

}  // namespace detail

// Writes a value into a writer: for ToJsonValue hooks that hold nested values.
template <class T>
void Write(Writer& w, const T& value) {
  detail::WriteValue(w, value);
}

// Reads a value out of a parsed tree: for FromJsonValue hooks and for callers holding a Document.
template <class T>
bool Read(ValueRef v, T& out, ReadError* error = nullptr) {
  return detail::ReadValue(v, out, error);
}

template <class T>
std::string ToJson(const T& value) {
  Writer w;
  detail::WriteValue(w, value);
  return w.Take();
}

// Fills `out` from the text. See the top of this file for what happens to `out` on failure.
template <class T>
bool FromJson(std::string_view text, T& out, ReadError* error = nullptr) {
  Document doc;
  std::string parseError;
  if (!doc.Parse(text, error ? &parseError : nullptr)) {
    if (error) *error = ReadError{"", "syntax error: " + parseError};
    return false;
  }
  return detail::ReadValue(doc.Root(), out, error);
}

// A freshly made T filled from the text, or nothing when the text is unreadable.
template <class T>
std::optional<T> Parse(std::string_view text, ReadError* error = nullptr) {
  T value{};
  if (!FromJson(text, value, error)) return std::nullopt;
  return value;
}

}  // namespace eng::Json
