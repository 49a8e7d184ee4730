#include "platform/prefs/sqlite_prefs_store.h"

#include <cmath>
#include <limits>
#include <system_error>

#include "platform/log/log.h"

namespace eng {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

// The log is cut back to this size when it restarts, so one burst of writes does not leave a large file.
constexpr int kJournalSizeLimit = 4 * 1024 * 1024;

bool IsNotADatabase(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int rc) {
  return db ? fmt::format("{0} ({1})", sqlite3_errmsg(db), sqlite3_errstr(rc)) : sqlite3_errstr(rc);
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
  // Keys are always parameters, never spliced into SQL; SQLITE_TRANSIENT copies them.
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// sqlite3_exec callback: appends the first column of each row, separated by "; ".
int CollectText(void* out, int, char** values, char**) {
  auto& text = *static_cast<std::string*>(out);
  if (!text.empty()) text += "; ";
  text += values[0] ? values[0] : "";
  return 0;
}

// Moves the database and its log files aside as "<file>.corrupt-<n>" with the first free n.
std::filesystem::path MoveAside(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  for (int n = 1;; ++n) {
    fs::path target = path;
    target += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(target, ec) || ec) continue;
    fs::rename(path, target, ec);
    if (ec) {
      Log::Error("Prefs: could not move {0} aside: {1}", path.string(), ec.message());
      return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path from = path;
      from += suffix;
      fs::path to = target;
      to += suffix;
      std::error_code ignored;
      if (fs::exists(from, ignored)) fs::rename(from, to, ignored);
    }
    return target;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Opening and closing

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenFile(const std::filesystem::path& path) {
  return OpenFile(path, Options{});
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenFile(const std::filesystem::path& path,
                                                             Options options) {
  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore());
  store->options_ = options;
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

  // SQLite takes a 0-byte file for a new database; for the saved game it is a lost one (a truncating
  // copy, a full disk), which the player must hear about rather than silently start over.
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec) {
    Log::Error("Prefs: {0} is empty (0 bytes): it holds no saved game; a new game starts in it",
               path.string());
  }

  std::string error;
  OpenResult result = store->OpenConnection(path.string(), true, error);
  if (result == OpenResult::NotADatabase) {
    const auto aside = MoveAside(path);
    if (!aside.empty()) {
      Log::Error("Prefs: {0} is not a readable preference store ({1}); moved it to {2} and started empty",
                 path.string(), error, aside.string());
      result = store->OpenConnection(path.string(), true, error);
    }
  }
  if (result != OpenResult::Ok) {
    Log::Error("Prefs: cannot open {0} ({1}); preferences are kept in memory and will not be saved",
               path.string(), error);
    return OpenMemory();
  }
  store->path_ = path;
  if (options.backgroundCheckpoint) {
    store->checkpointer_ = std::make_unique<WalCheckpointer>(
        path, WalCheckpointer::Limits{options.checkpointPages, options.truncatePages, options.quiet});
  }
  return store;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::OpenMemory() {
  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore());
  std::string error;
  if (store->OpenConnection(":memory:", false, error) != OpenResult::Ok) {
    // Only an allocation failure gets here; the store then reads defaults and drops writes.
    Log::Error("Prefs: cannot create an in-memory store: {0}", error);
  }
  return store;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::OpenConnection(const std::string& target, bool file,
                                                              std::string& error) {
  CloseConnection();
  int rc = sqlite3_open_v2(target.c_str(), &db_,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  auto fail = [&](int code) {
    error = ErrorText(db_, code);
    const OpenResult r = IsNotADatabase(code) ? OpenResult::NotADatabase : OpenResult::Failed;
    CloseConnection();
    return r;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);

  // Look before changing anything: a file that is not ours must be moved aside exactly as it was found.
  // The first read fails on a file that is not a database; a damaged page deeper in the file only shows
  // when it is read, and the store is a few pages, so check them all.
  std::string check;
  rc = sqlite3_exec(db_, "PRAGMA quick_check", CollectText, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  if (check != "ok") {
    error = "integrity check: " + check;
    CloseConnection();
    return OpenResult::NotADatabase;
  }
  std::string existing;
  rc = sqlite3_exec(db_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                    CollectText, &existing, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  if (!existing.empty()) {
    // A table named "prefs" with other columns is some other program's database, not ours to use.
    rc = sqlite3_exec(db_, "SELECT key, type, value FROM prefs LIMIT 0", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      error = ErrorText(db_, rc);
      CloseConnection();
      return OpenResult::NotADatabase;
    }
  }

  if (file) {
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    const std::string pragmas =
        fmt::format("PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit={0};",
                    kJournalSizeLimit);
    rc = sqlite3_exec(db_, pragmas.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);

  const struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } statements[] = {
      {&set_,
       "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
       " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const auto& s : statements) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  if (file) sqlite3_wal_hook(db_, &SqlitePrefsStore::WalHook, this);
  if (!LoadRows(error)) {
    CloseConnection();
    return OpenResult::Failed;
  }
  return OpenResult::Ok;
}

bool SqlitePrefsStore::LoadRows(std::string& error) {
  rows_.clear();
  sqlite3_stmt* all = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &all, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(all);
    if (rc != SQLITE_ROW) break;
    const auto* keyText = static_cast<const char*>(sqlite3_column_blob(all, 0));
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 0)));
    const int type = sqlite3_column_int(all, 1);
    Row row;
    if (type == static_cast<int>(PrefType::Int)) {
      row.type = PrefType::Int;
      row.intValue = sqlite3_column_int(all, 2);
    } else if (type == static_cast<int>(PrefType::Float)) {
      row.type = PrefType::Float;
      // SQLite keeps NaN as NULL; every other float is exact in a REAL.
      row.floatValue = sqlite3_column_type(all, 2) == SQLITE_NULL
                           ? std::numeric_limits<float>::quiet_NaN()
                           : static_cast<float>(sqlite3_column_double(all, 2));
    } else if (type == static_cast<int>(PrefType::String)) {
      row.type = PrefType::String;
      const auto* text = static_cast<const char*>(sqlite3_column_blob(all, 2));
      row.text.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 2)));
    } else {
      Log::Warning("Prefs: \"{0}\" has the unknown type {1} and reads as absent", key, type);
      continue;
    }
    rows_.insert_or_assign(std::move(key), std::move(row));
  }
  if (rc != SQLITE_DONE) error = ErrorText(db_, rc);
  sqlite3_finalize(all);
  return rc == SQLITE_DONE;
}

void SqlitePrefsStore::CloseConnection() {
  for (sqlite3_stmt** stmt : {&set_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  walPages_ = 0;
  rows_.clear();
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

void SqlitePrefsStore::Close() {
  if (checkpointer_) checkpointer_->Stop();
  if (db_ && !path_.empty()) Checkpoint();
  CloseConnection();
}

bool SqlitePrefsStore::Ready(std::string_view what, std::string_view key) {
  if (db_) return true;
  if (!warnedClosed_) {
    warnedClosed_ = true;
    Log::Warning("Prefs: the store is closed; {0} \"{1}\" and later calls do nothing", what, key);
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------
// Reading

const SqlitePrefsStore::Row* SqlitePrefsStore::FindRow(std::string_view key, std::string_view what) {
  if (!Ready(what, key)) return nullptr;
  auto it = rows_.find(key);
  return it == rows_.end() ? nullptr : &it->second;
}

int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) {
  const Row* row = FindRow(key, "reading");
  return row && row->type == PrefType::Int ? row->intValue : defaultValue;
}

float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) {
  const Row* row = FindRow(key, "reading");
  return row && row->type == PrefType::Float ? row->floatValue : defaultValue;
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
  const Row* row = FindRow(key, "reading");
  return row && row->type == PrefType::String ? row->text : std::string(defaultValue);
}

bool SqlitePrefsStore::HasKey(std::string_view key) { return TypeOf(key).has_value(); }

std::optional<PrefType> SqlitePrefsStore::TypeOf(std::string_view key) {
  const Row* row = FindRow(key, "reading");
  return row ? std::optional<PrefType>(row->type) : std::nullopt;
}

// ---------------------------------------------------------------------------------------------------
// Writing

template <class BindValue>
bool SqlitePrefsStore::Write(std::string_view key, Row row, BindValue bindValue) {
  if (!Ready("writing", key)) return false;
  BindKey(set_, key);
  sqlite3_bind_int(set_, 2, static_cast<int>(row.type));
  bindValue(set_);
  const int rc = sqlite3_step(set_);
  sqlite3_reset(set_);
  sqlite3_clear_bindings(set_);
  if (rc != SQLITE_DONE) {
    Log::Error("Prefs: could not write \"{0}\": {1}", key, ErrorText(db_, rc));
    return false;
  }
  // Only a committed value is served to readers.
  auto it = rows_.find(key);
  if (it == rows_.end()) {
    rows_.emplace(std::string(key), std::move(row));
  } else {
    it->second = std::move(row);
  }
  return true;
}

bool SqlitePrefsStore::SetInt(std::string_view key, int value) {
  Row row;
  row.type = PrefType::Int;
  row.intValue = value;
  return Write(key, std::move(row), [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

bool SqlitePrefsStore::SetFloat(std::string_view key, float value) {
  Row row;
  row.type = PrefType::Float;
  row.floatValue = value;
  return Write(key, std::move(row), [value](sqlite3_stmt* s) {
    if (std::isnan(value)) {
      sqlite3_bind_null(s, 3);
    } else {
      sqlite3_bind_double(s, 3, static_cast<double>(value));
    }
  });
}

bool SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
  Row row;
  row.type = PrefType::String;
  row.text.assign(value);
  return Write(key, std::move(row), [value](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

bool SqlitePrefsStore::RunSimple(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc != SQLITE_DONE) {
    Log::Error("Prefs: could not {0} \"{1}\": {2}", what, key, ErrorText(db_, rc));
    return false;
  }
  return true;
}

bool SqlitePrefsStore::DeleteKey(std::string_view key) {
  if (!Ready("deleting", key)) return false;
  BindKey(delete_, key);
  if (!RunSimple(delete_, "delete", key)) return false;
  if (auto it = rows_.find(key); it != rows_.end()) rows_.erase(it);
  return true;
}

bool SqlitePrefsStore::DeleteAll() {
  if (!Ready("deleting", "*")) return false;
  if (!RunSimple(deleteAll_, "delete", "*")) return false;
  rows_.clear();
  return true;
}

bool SqlitePrefsStore::Save() { return db_ != nullptr; }

// ---------------------------------------------------------------------------------------------------
// The write-ahead log

bool SqlitePrefsStore::Checkpoint() {
  if (!db_ || path_.empty()) return db_ != nullptr;
  int logPages = 0;
  int copied = 0;
  // Truncate empties the log file as well; it waits (busy timeout) for a background checkpoint to finish.
  const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, &logPages, &copied);
  if (rc != SQLITE_OK) {
    Log::Warning("Prefs: checkpoint of {0} did not complete: {1}", path_.string(), ErrorText(db_, rc));
    return false;
  }
  walPages_ = 0;
  return true;
}

int SqlitePrefsStore::WalHook(void* self, sqlite3* db, const char* name, int pages) {
  auto* store = static_cast<SqlitePrefsStore*>(self);
  store->walPages_ = pages;
  if (store->checkpointer_) store->checkpointer_->NoteCommit(pages);
  if (pages >= store->options_.hardLimitPages) {
    // This connection is the only writer, so a passive checkpoint copies everything and the next write
    // starts the log over. Should the background thread be mid-checkpoint this one is busy, and the next
    // commit tries again.
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
  return SQLITE_OK;
}

}  // namespace eng
