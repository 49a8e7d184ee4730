/*
 * Builds compact JSON by appending to one string, with a single flag that says whether a comma is
 * due. Writing a value or closing a container sets the flag; Key and the Begin calls clear it, so
 * what follows them gets no comma. Nesting is not tracked: the caller must match each Begin with
 * its End and write a Key before each object member.
 */
#include "platform/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eng::Json {

namespace {

// A template because the shortest digits depend on the type: 0.1f gives "0.1", but widened to
// double first it would give "0.10000000149011612".
template <class F>
std::string ShortestText(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0 && std::signbit(value)) return "-0.0";
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";  // cannot happen with a 64-byte buffer
  return std::string(buf, end);
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len;
  std::uint32_t min;
  std::uint32_t cp;
  if (b0 < 0x80) return 1;
  // min is the smallest code point that needs this length. C3 A9 decodes to 0xE9 and passes; C0 80
  // decodes to 0, below 0x80, and is refused as overlong.
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, min = 0x80, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, min = 0x800, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, cp = b0 & 0x07;
  } else {
    return 0;
  }
  // Stops a sequence cut off by the end of the text before its missing bytes are read.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are not valid UTF-8.
  if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  return len;
}

}  // namespace

std::string FloatText(float value) { return ShortestText(value); }
std::string DoubleText(double value) { return ShortestText(value); }

void Writer::BeforeValue() {
  if (needComma_) out_ += ',';
}

void Writer::Null() {
  BeforeValue();
  out_ += "null";
  needComma_ = true;
}

void Writer::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  needComma_ = true;
}

void Writer::Int(std::int64_t value) {
  BeforeValue();
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, end);
  needComma_ = true;
}

void Writer::UInt(std::uint64_t value) {
  BeforeValue();
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, end);
  needComma_ = true;
}

void Writer::Float(float value) {
  // String writes both the comma and the quotes, so BeforeValue must not run first.
  if (!std::isfinite(value)) {
    String(FloatText(value));
    return;
  }
  BeforeValue();
  out_ += FloatText(value);
  needComma_ = true;
}

void Writer::Double(double value) {
  if (!std::isfinite(value)) {
    String(DoubleText(value));
    return;
  }
  BeforeValue();
  out_ += DoubleText(value);
  needComma_ = true;
}

void Writer::String(std::string_view value) {
  BeforeValue();
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  for (std::size_t i = 0; i < value.size();) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      const std::size_t len = Utf8SequenceLength(value, i);
      if (len == 0) {
        out_ += "\xEF\xBF\xBD";  // U+FFFD
        // Only the bad byte is skipped, so a valid character straight after it survives: FF 41
        // becomes U+FFFD and then "A".
        ++i;
      } else {
        out_.append(value.substr(i, len));
        i += len;
      }
      continue;
    }
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (c < 0x20) {
          out_ += "\\u00";
          out_ += kHex[c >> 4];
          out_ += kHex[c & 0xF];
        } else {
          out_ += static_cast<char>(c);
        }
    }
    ++i;
  }
  out_ += '"';
  needComma_ = true;
}

void Writer::Key(std::string_view name) {
  String(name);
  out_ += ':';
  // String has just set the flag; left set, it would put a comma between the colon and the value.
  needComma_ = false;
}

void Writer::BeginObject() {
  BeforeValue();
  out_ += '{';
  needComma_ = false;
}

void Writer::EndObject() {
  out_ += '}';
  // A closed container is itself a finished value, so a sibling after it needs a comma.
  needComma_ = true;
}

void Writer::BeginArray() {
  BeforeValue();
  out_ += '[';
  needComma_ = false;
}

void Writer::EndArray() {
  out_ += ']';
  needComma_ = true;
}

void Writer::Raw(std::string_view json) {
  BeforeValue();
  out_.append(json);
  needComma_ = true;
}

}  // namespace eng::Json
