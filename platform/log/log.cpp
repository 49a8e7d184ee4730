/*
 * Sends log entries to stderr and to registered sinks through one process-wide state. Write
 * applies the console switch and level to stderr alone; sinks receive entries of every level.
 * LogCapture builds on the same calls: it adds a sink that stores entries, by default silences the
 * console, and undoes both when destroyed.
 */
#include "platform/log/log.h"

#include <atomic>
#include <cstdio>

namespace eng {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

struct LogState {
  std::mutex mutex;
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Info)};
  // A count rather than a flag, so captures can overlap: two of them make it 2, and the console
  // returns when both are gone.
  std::atomic<int> consoleOff{0};
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging may happen during exit
  return *state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Exception:
      return "exception";
  }
  return "?";
}

}  // namespace

namespace Log {

std::string EscapeControls(std::string_view text) {
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and pass for
  // control characters.
  auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
  std::size_t first = 0;
  while (first < text.size() && !isControl(text[first])) ++first;
  if (first == text.size()) return std::string(text);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(text.substr(0, first));
  out.reserve(text.size() + 8);
  for (std::size_t i = first; i < text.size(); ++i) {
    const char c = text[i];
    if (!isControl(c)) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      // Unsigned, so the shift gives a valid index: 0x1B is written as \x1b.
      const auto b = static_cast<unsigned char>(c);
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

void Write(LogLevel level, std::string message) {
  LogState& s = State();
  LogEntry entry{level, std::move(message)};
  if (s.consoleOff.load() == 0 && static_cast<int>(level) >= s.consoleLevel.load()) {
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
  }
  std::vector<SinkEntry> snapshot;
  {
    // The lock covers only the copy. Sinks run without it, so a sink may itself log or add and
    // remove sinks without deadlock.
    std::lock_guard lock(s.mutex);
    snapshot = s.sinks;
  }
  for (auto& e : snapshot) {
    try {
      e.sink(entry);
    } catch (...) {
      // A failing sink must never take the caller down.
    }
  }
}

int AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count up, so a removed sink's id is not given to a later one.
  int id = s.nextId++;
  s.sinks.push_back({id, std::move(sink)});
  return id;
}

void RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void SetConsoleLevel(LogLevel level) { State().consoleLevel = static_cast<int>(level); }

// Calls must pair up, each enable undoing one earlier disable, because Write prints only when the
// count is exactly zero.
void SetConsoleEnabled(bool enabled) {
  if (enabled) {
    State().consoleOff.fetch_sub(1);
  } else {
    State().consoleOff.fetch_add(1);
  }
}

void Exception(std::string_view where, const std::exception& e) { Exception(where, e.what()); }

void Exception(std::string_view where, std::string_view what) {
  // Only what is escaped; where goes in as given.
  Write(LogLevel::Exception, fmt::format("{}: {}", where, EscapeControls(what)));
}

}  // namespace Log

LogCapture::LogCapture(bool silenceConsole) {
  if (silenceConsole) {
    Log::SetConsoleEnabled(false);
    restoreConsole_ = true;
  }
  // The sink holds this object's address, so the capture must stay where it was made.
  sinkId_ = Log::AddSink([this](const LogEntry& e) {
    std::lock_guard lock(mutex_);
    entries_.push_back(e);
  });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
  if (restoreConsole_) Log::SetConsoleEnabled(true);
}

std::vector<LogEntry> LogCapture::Entries() const {
  // Returns a copy made under the lock, so the caller can walk it while other threads log.
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> LogCapture::Messages() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (auto& e : entries_) out.push_back(e.message);
  return out;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (auto& e : entries_)
    if (e.level == level && e.message.find(text) != std::string::npos) return true;
  return false;
}

// Counts entries, not occurrences: a message holding the text twice adds one, and an empty text
// matches every entry.
int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& e : entries_)
    if (e.message.find(text) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace eng
