#pragma once
// Opening links and mail addresses with the system's handler.
#include <string>
#include <string_view>

namespace eng {

// Accepts absolute http(s) links with a host and no blanks or control characters, and "mailto:"
// with one plain address (percent escapes allowed) and an optional "?query" of at most one "subject="
// and one "body=", without blanks or control characters. Everything else (other schemes, script
// schemes, file paths, other mail parameters such as attach=) is refused.
bool IsOpenableLink(std::string_view url);

class ILinkOpener {
 public:
  virtual ~ILinkOpener() = default;
  // Opens the link when IsOpenableLink accepts it; returns whether it was accepted.
  virtual bool OpenURL(const std::string& url) = 0;
};

}  // namespace eng
