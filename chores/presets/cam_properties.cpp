/*
 * Writes the preset list as readable JSON and reads it back. Writing starts from the JSON
 * library's compact text, which Indent then spreads over lines in one pass, tracking only the
 * nesting depth and whether it is inside a string. A failed parse gives an empty optional after
 * the reason is logged.
 */
#include "chores/presets/cam_properties.h"

#include "platform/json/json.h"
#include "platform/log/log.h"

namespace {

// Re-indents compact JSON: strings are copied untouched, so keys and texts keep their bytes.
std::string Indent(const std::string& compact) {
  std::string out;
  int depth = 0;
  bool inString = false;
  auto newline = [&] {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 4, ' ');
  };
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    if (inString) {
      out += c;
      // The character after a backslash is copied at once, so an escaped quote does not end the
      // string.
      if (c == '\\' && i + 1 < compact.size()) {
        out += compact[++i];
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        out += c;
        break;
      case '{':
      case '[': {
        const char close = c == '{' ? '}' : ']';
        if (i + 1 < compact.size() && compact[i + 1] == close) {  // empty: keep it on one line
          out += c;
          out += close;
          ++i;
          break;
        }
        out += c;
        ++depth;
        newline();
        break;
      }
      case '}':
      case ']':
        // The depth drops before the line break, so the closing bracket lines up with the line
        // that opened it.
        --depth;
        newline();
        out += c;
        break;
      case ',':
        out += c;
        newline();
        break;
      case ':':
        out += ": ";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string CamPropInfoToIndentedJson(const CamPropInfo& info) { return Indent(eng::Json::ToJson(info)); }

std::optional<CamPropInfo> ParseCamPropInfo(std::string_view text) {
  eng::Json::ReadError error;
  std::optional<CamPropInfo> parsed = eng::Json::Parse<CamPropInfo>(text, &error);
  if (!parsed) eng::Log::Error("Camera presets could not be read: {0}", error.Text());
  return parsed;
}
