#include "platform/prefs/wal_checkpointer.h"

#include <sqlite3.h>

#include "platform/log/log.h"

namespace eng {

WalCheckpointer::WalCheckpointer(std::filesystem::path dbPath, Limits limits)
    : path_(std::move(dbPath)), limits_(limits) {
  thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() { Stop(); }

std::int64_t WalCheckpointer::NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void WalCheckpointer::NoteCommit(int walPages) {
  lastCommitNs_.store(NowNs(), std::memory_order_relaxed);
  if (walPages >= limits_.softPages && !requested_.exchange(true)) {
    std::lock_guard lock(mutex_);
    wake_.notify_one();
  }
}

void WalCheckpointer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void WalCheckpointer::Run() {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    Log::Warning("Prefs: the background checkpoint cannot open {0}: {1}", path_.string(),
                 db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return;
  }
  sqlite3_busy_timeout(db, 1000);
  // A connection only sees the log once it has read the file; until then a checkpoint does nothing.
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);

  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || requested_.load(); });
    if (stopping_) break;
    const auto quietNs = std::chrono::duration_cast<std::chrono::nanoseconds>(limits_.quiet).count();
    const std::int64_t since = NowNs() - lastCommitNs_.load(std::memory_order_relaxed);
    if (since < quietNs) {
      wake_.wait_for(lock, std::chrono::nanoseconds(quietNs - since), [this] { return stopping_; });
      continue;  // look again: a commit may have come in meanwhile
    }
    requested_.store(false);
    lock.unlock();
    // Passive: copies what it can without taking the writer's lock.
    int logPages = 0;
    int copiedPages = 0;
    int ck = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &logPages, &copiedPages);
    // A log that grew long in a burst would be cut back by the next write on the main thread, and
    // truncating tens of megabytes takes that write tens of milliseconds. Everything is copied, so a
    // truncating checkpoint only has to take the locks and cut the file, here instead.
    if (ck == SQLITE_OK && logPages == copiedPages && logPages > limits_.truncatePages) {
      ck = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    if (ck == SQLITE_OK) {
      completed_.fetch_add(1);
    } else if ((ck & 0xFF) != SQLITE_BUSY) {
      Log::Warning("Prefs: background checkpoint of {0} failed: {1}", path_.string(), sqlite3_errmsg(db));
    }
    lock.lock();
  }
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace eng
