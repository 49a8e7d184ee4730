#pragma once
// A compact JSON writer that puts commas and colons where they belong. Numbers use the shortest text that
// reads back to the same value, independent of the process locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::Json {

class Writer {
 public:
  void Null();
  void Bool(bool value);
  void Int(std::int64_t value);
  void UInt(std::uint64_t value);
  // Shortest text that reads back to the same 32-bit float: 0.1f gives "0.1", 1.0f gives "1".
  // JSON has no NaN or infinity: those are written as the strings "NaN", "Infinity" and "-Infinity",
  // which our reader accepts for float and double fields. Negative zero is written "-0.0" so that it
  // keeps its sign (a plain "-0" is an integer to JSON readers).
  void Float(float value);
  void Double(double value);
  // Escapes quotes, backslashes and control characters; valid UTF-8 passes through unchanged and an
  // invalid byte is replaced by U+FFFD, so the writer never produces a text the reader rejects.
  void String(std::string_view value);
  void Key(std::string_view name);
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // Inserts an already well-formed JSON value as it stands.
  void Raw(std::string_view json);

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void BeforeValue();

  std::string out_;
  bool needComma_ = false;
};

// The text Writer::Float / Writer::Double produce for a number, without the quotes of the non-finite forms.
std::string FloatText(float value);
std::string DoubleText(double value);

}  // namespace eng::Json
