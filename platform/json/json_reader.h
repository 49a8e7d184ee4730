#pragma once
// Read access to a parsed JSON text. The parser lives in the .cpp; callers see a small view type so
// that record code does not depend on the parser's headers (json_dynamic.h exposes the tree itself).
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::Json {

enum class Kind { Missing, Null, Bool, Integer, Float, String, Array, Object };

// A read-only view of one value inside a Document. A default-made view stands for a missing value.
// It must not outlive the Document it was taken from.
class ValueRef {
 public:
  ValueRef() = default;
  explicit ValueRef(const nlohmann::ordered_json* node) : node_(node) {}

  bool Exists() const { return node_ != nullptr; }
  Kind GetKind() const;
  bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Float; }

  // Each Read returns false, leaving `out` unchanged, when the value is missing or of another kind.
  bool ReadBool(bool& out) const;
  // Integers, and numbers such as 10.0 or 1e2 that have an exact integral value in range.
  bool ReadInt64(std::int64_t& out) const;
  bool ReadUInt64(std::uint64_t& out) const;
  // Any number; also the strings "NaN", "Infinity" and "-Infinity" that the writer uses.
  bool ReadDouble(double& out) const;
  // Any number in float range, read as if the number's text had been parsed straight to float, so every
  // text the writer produces reads back to the same bits. A magnitude below the smallest float reads as 0.
  bool ReadFloat(float& out) const;
  bool ReadString(std::string& out) const;

  // Arrays: element count and elements. Objects: member count. Others: 0.
  std::size_t Size() const;
  ValueRef operator[](std::size_t index) const;
  // The member of an object by key; a missing view when absent or when this is not an object.
  ValueRef Find(std::string_view key) const;
  // The members of an object in text order.
  std::vector<std::pair<std::string_view, ValueRef>> Members() const;

  const nlohmann::ordered_json* Raw() const { return node_; }

 private:
  const nlohmann::ordered_json* node_ = nullptr;
};

// Owns a parsed text.
class Document {
 public:
  Document();
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;

  // Strict JSON: one value, no comments, no trailing text, UTF-8. An empty text is an error.
  // On failure returns false and, when `error` is given, says why.
  bool Parse(std::string_view text, std::string* error = nullptr);
  ValueRef Root() const;

 private:
  std::unique_ptr<nlohmann::ordered_json> root_;
};

}  // namespace eng::Json
