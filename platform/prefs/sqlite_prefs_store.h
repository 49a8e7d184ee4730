#pragma once
// The preference store on SQLite: one table of (key, type, value) rows.
//
// File stores run in WAL mode with synchronous=NORMAL, so each setter is one small committed append to
// the log: it survives the process being killed as soon as it returns (a power cut may lose the last
// few). Automatic checkpoints are off because one would make an ordinary write wait for disk syncs.
// Instead the log is folded into the main file
//   - by Checkpoint(), which the application calls on pause and on quit, and by Close();
//   - on a background thread (see WalCheckpointer) once the log holds `checkpointPages` pages and no
//     write came for `quiet`, so the log stays bounded when Checkpoint is never called;
//   - inside a write once the log holds `hardLimitPages` pages: the one case where a write waits for a
//     checkpoint (a few milliseconds), reached only by writing without a quiet moment for that long.
// Reads are served from a copy of the rows held in memory; writes go through to the file at once.
// A file that is not a readable database is logged, renamed to "<file>.corrupt-<n>" (never deleted)
// and replaced by an empty store. A file that cannot be opened at all leaves an in-memory store, so the
// game runs on without saving.
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/prefs/prefs_store.h"
#include "platform/prefs/wal_checkpointer.h"

namespace eng {

class SqlitePrefsStore final : public PrefsStore {
 public:
  struct Options {
    int checkpointPages = 1000;  // about 4 MB of log
    int hardLimitPages = 16384;  // about 64 MB
    std::chrono::milliseconds quiet{250};
    // A background checkpoint of a log longer than this also truncates the log file (else the next
    // write would cut it back to 4 MB itself).
    int truncatePages = 1024;
    bool backgroundCheckpoint = true;
  };

  // Never null. Creates the file and its folder when missing.
  static std::unique_ptr<SqlitePrefsStore> OpenFile(const std::filesystem::path& path);
  static std::unique_ptr<SqlitePrefsStore> OpenFile(const std::filesystem::path& path, Options options);
  static std::unique_ptr<SqlitePrefsStore> OpenMemory();

  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
  bool SetInt(std::string_view key, int value) override;
  bool SetFloat(std::string_view key, float value) override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) override;
  std::optional<PrefType> TypeOf(std::string_view key) override;
  bool DeleteKey(std::string_view key) override;
  bool DeleteAll() override;
  bool Save() override;
  bool Checkpoint() override;
  void Close() override;
  bool IsPersistent() const override { return !path_.empty() && db_ != nullptr; }

  // The file behind the store; empty for an in-memory store.
  const std::filesystem::path& Path() const { return path_; }
  // Pages in the write-ahead log after the latest commit (0 after a checkpoint that emptied it).
  int WalPages() const { return walPages_; }
  int BackgroundCheckpoints() const { return checkpointer_ ? checkpointer_->CompletedCount() : 0; }

 private:
  enum class OpenResult { Ok, NotADatabase, Failed };

  SqlitePrefsStore() = default;
  OpenResult OpenConnection(const std::string& target, bool file, std::string& error);
  void CloseConnection();
  bool Ready(std::string_view what, std::string_view key);
  // One stored value as readers see it.
  struct Row {
    PrefType type = PrefType::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string text;
  };
  // Reads every row into rows_; false (with the reason) when the table cannot be read.
  bool LoadRows(std::string& error);
  // The key's row, or null when absent or the store is closed.
  const Row* FindRow(std::string_view key, std::string_view what);
  template <class BindValue>
  bool Write(std::string_view key, Row row, BindValue bindValue);
  bool RunSimple(sqlite3_stmt* stmt, std::string_view what, std::string_view key);
  static int WalHook(void* self, sqlite3* db, const char* name, int pages);

  std::filesystem::path path_;
  Options options_;
  sqlite3* db_ = nullptr;
  // Every committed row, so that reads never touch the file (nor take its locks). This connection is
  // the store's only writer: each setter commits to the file first and only then updates the copy.
  std::map<std::string, Row, std::less<>> rows_;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::unique_ptr<WalCheckpointer> checkpointer_;
  int walPages_ = 0;
  bool warnedClosed_ = false;
};

}  // namespace eng
