#pragma once
// The engine log: levels, "{0}"-style placeholders, sinks, and a capture that tests read.
#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
  LogLevel level;
  std::string message;
};

namespace Log {

using Sink = std::function<void(const LogEntry&)>;

// Writes one entry to every sink. Thread-safe; sinks run on the caller's thread.
void Write(LogLevel level, std::string message);

// Adds a sink and returns its id for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int id);

// The console sink prints entries at or above this level to stderr (default: Info).
void SetConsoleLevel(LogLevel level);
// Turns the console sink off entirely (tests that expect many log lines).
void SetConsoleEnabled(bool enabled);

// The text with every control character (below U+0020, and DEL) written as an escape: "\n", "\r",
// "\t" or "\xNN". Log lines show outside texts through this, so no text can start a line of its own.
std::string EscapeControls(std::string_view text);

namespace detail {

// Texts given to a pattern come from anywhere (files, links, the store): they are escaped. Other
// values format as they are.
template <class T>
decltype(auto) LoggedArgument(const T& value) {
  if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
    return value ? EscapeControls(value) : std::string("(null)");
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return EscapeControls(std::string_view(value));
  } else {
    return (value);
  }
}

}  // namespace detail

// Formats with fmt, which accepts the positional "{0}" placeholders used throughout the game. Text
// arguments have their control characters escaped (the pattern, the program's own, is kept as it is).
// A malformed pattern never throws: the pattern is logged as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(pattern);
  } else {
    try {
      return fmt::format(fmt::runtime(pattern), detail::LoggedArgument(args)...);
    } catch (const fmt::format_error&) {
      return std::string(pattern);
    }
  }
}

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
  Write(LogLevel::Info, Format(pattern, args...));
}
template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
  Write(LogLevel::Warning, Format(pattern, args...));
}
template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
  Write(LogLevel::Error, Format(pattern, args...));
}
void Exception(std::string_view where, const std::exception& e);
void Exception(std::string_view where, std::string_view what);

}  // namespace Log

// Records every entry written while it lives. Used by tests:
//   LogCapture cap; ...; EXPECT_TRUE(cap.Contains("Ad not available"));
class LogCapture {
 public:
  explicit LogCapture(bool silenceConsole = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Messages() const;
  // True when some entry's message contains the text.
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  // Number of entries whose message contains the text.
  int Count(std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
  int sinkId_ = -1;
  bool restoreConsole_ = false;
};

}  // namespace eng
