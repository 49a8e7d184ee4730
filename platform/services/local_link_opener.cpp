/*
 * Decides whether a link may leave the game and, if so, hands it to the desktop. OpenURL first
 * runs IsOpenableLink, which checks length and characters and then tries the web form and the mail
 * form. An accepted link is either just recorded or passed to LaunchDetached, depending on a flag
 * fixed in the constructor. The checks only read the caller's text, so the text that was checked
 * is the text that is started.
 */
#include "platform/services/local_link_opener.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/log/log.h"

namespace eng {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Blanks, control characters and DEL.
bool HasBlankOrControl(std::string_view text) {
  // Read as unsigned, bytes from 0x80 up stay above 0x20 and pass; as signed characters they would
  // be negative and count as control characters.
  for (unsigned char c : text) {
    if (c <= 0x20 || c == 0x7f) return true;
  }
  return false;
}

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// host[:port] with a host of letters, digits, dots and hyphens. No user part: "a@b" hides the real
// host from a reader.
bool IsPlainAuthority(std::string_view authority) {
  size_t colon = authority.find(':');
  std::string_view host = authority.substr(0, colon);
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (char c : host) {
    if (!IsAlnum(c) && c != '.' && c != '-') return false;
  }
  // A colon promises a port: "host:" is refused, and a second colon, as in "a:1:2", fails the
  // digit test because the port text is then "1:2".
  if (colon != std::string_view::npos) {
    std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
  }
  return true;
}

bool IsHttpLink(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  // The path and query get no other check here, so the backslash is looked for in the whole link,
  // not just in the host.
  if (url.find('\\') != std::string_view::npos) return false;
  size_t end = rest.find_first_of("/?#");
  return IsPlainAuthority(rest.substr(0, end));
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One address, local@domain, after percent decoding ("support%40example.com" is what a form
// encoder makes of the address).
bool IsPlainMailAddress(std::string_view encoded) {
  std::string address;
  for (size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '%') {
      // Both digits must be there: "%4" at the end has i + 2 equal to the size and is refused,
      // while "%40" gives 4 * 16 + 0 = 64, the "@".
      if (i + 2 >= encoded.size()) return false;
      int hi = HexValue(encoded[i + 1]);
      int lo = HexValue(encoded[i + 2]);
      if (hi < 0 || lo < 0) return false;
      address += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      address += encoded[i];
    }
  }
  // The "@" is sought after decoding, so "%40" counts as one, and a second, encoded or not, is
  // refused.
  size_t at = address.find('@');
  if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos) return false;
  std::string_view local(address.data(), at);
  std::string_view domain(address.data() + at + 1, address.size() - at - 1);
  for (char c : local) {
    if (!IsAlnum(c) && c != '.' && c != '_' && c != '+' && c != '-') return false;
  }
  if (domain.empty() || domain.find('.') == std::string_view::npos) return false;
  size_t label = 0;
  // The loop runs one step past the end so that the last label is checked as well: "a.b" closes
  // its labels at 1 and 3.
  for (size_t i = 0; i <= domain.size(); ++i) {
    if (i == domain.size() || domain[i] == '.') {
      if (label == 0) return false;  // empty label: "a..b", ".a", "a."
      label = 0;
      continue;
    }
    char c = domain[i];
    if (!IsAlnum(c) && c != '-') return false;
    ++label;
  }
  return true;
}

// "subject=..." or "body=..." (any case), each at most once: what the game's own support mail carries.
// Anything else a mail link can say (attach=, cc=, bcc=, another to=) is a link someone else wrote.
bool IsMailQuery(std::string_view query) {
  if (query.find('#') != std::string_view::npos) return false;
  bool subject = false, body = false;
  for (;;) {
    const size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    const size_t eq = part.find('=');
    // A part without "=" ends the check, which also refuses an empty query and a trailing "&".
    if (eq == std::string_view::npos) return false;
    const std::string_view name = part.substr(0, eq);
    bool* seen = nullptr;
    if (name.size() == 7 && StartsWithNoCase(name, "subject")) seen = &subject;
    if (name.size() == 4 && StartsWithNoCase(name, "body")) seen = &body;
    if (!seen || *seen) return false;
    *seen = true;
    if (amp == std::string_view::npos) return true;
    query.remove_prefix(amp + 1);
  }
}

bool IsMailLink(std::string_view url) {
  if (!StartsWithNoCase(url, "mailto:")) return false;
  std::string_view rest = url.substr(7);
  const size_t question = rest.find('?');
  if (!IsPlainMailAddress(rest.substr(0, question))) return false;
  return question == std::string_view::npos || IsMailQuery(rest.substr(question + 1));
}

// Starts `xdg-open url` detached: a child forks the grandchild that execs and exits at once, so the
// caller only waits for that short-lived child and leaves no zombie behind.
bool LaunchDetached(const std::string& url) {
  char program[] = "xdg-open";
  // execvp takes pointers to non-const characters, so the link is copied; the vector is ready
  // before the fork.
  std::string arg = url;
  char* argv[] = {program, arg.data(), nullptr};
  pid_t child = fork();
  if (child < 0) {
    Log::Error("OpenURL: cannot start the link handler: {0}", std::strerror(errno));
    return false;
  }
  if (child == 0) {
    pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(program, argv);
      // _exit leaves without running the exit handlers and buffer flushes that the forked copy
      // inherited from the parent.
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
  if (url.empty() || url.size() > 8192 || HasBlankOrControl(url)) return false;
  return IsHttpLink(url) || IsMailLink(url);
}

LocalLinkOpener::LocalLinkOpener(const ServiceContext& context, const LinkSettings& settings)
    : sink_(context.File(std::string(kFileName)), "links", context.nowText),
      openExternally_(settings.openExternally && !context.headless) {}

bool LocalLinkOpener::OpenURL(const std::string& url) {
  if (!IsOpenableLink(url)) {
    Log::Warning(
        "OpenURL refused a link that is not an http(s) link or a plain mail address ({0} characters)",
        url.size());
    sink_.Append("refused", "", {{"length", static_cast<int64_t>(url.size())}});
    return false;
  }
  // In this mode true means accepted and recorded; no process starts and the opened count stays as
  // it is.
  if (!openExternally_) {
    sink_.Append("recorded", url);
    return true;
  }
  bool started = LaunchDetached(url);
  if (started) ++opened_;
  sink_.Append("open", url, {{"started", started}});
  return true;
}

}  // namespace eng
