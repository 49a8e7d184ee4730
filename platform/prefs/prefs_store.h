#pragma once
// The key-value preference store the saved game lives in: each key holds one value of one type.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class PrefType { Int = 0, Float = 1, String = 2 };

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  // A key that is absent, or that holds a value of another type, reads as the default. The game relies on
  // this: a flag is an int, and a text under a key read as an int is simply "not set".
  virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;

  // Each setter replaces the key's value and type and is committed before it returns. Returns false (and
  // logs) when the write could not be made; the previous value is then still stored.
  virtual bool SetInt(std::string_view key, int value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) = 0;
  virtual std::optional<PrefType> TypeOf(std::string_view key) = 0;
  virtual bool DeleteKey(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;

  // Every write is already committed; Save exists for callers that flush explicitly and does nothing more.
  virtual bool Save() = 0;
  // Folds the write-ahead log into the main file. Slow (it syncs to disk): call it on pause and on quit,
  // never inside a frame.
  virtual bool Checkpoint() = 0;
  // Checkpoints and releases the file. Later calls read defaults and write nothing.
  virtual void Close() = 0;

  // False for an in-memory store, including the fallback used when the file could not be opened.
  virtual bool IsPersistent() const = 0;
};

}  // namespace eng
