#pragma once
// Folds a database's write-ahead log into the main file on a thread of its own, so that the log stays
// bounded while no write on the main thread ever runs a checkpoint.
//
// A checkpoint that overlaps a write can still hold that write up for a millisecond or so (file-system
// journal commits, the log's locks), so once the log passes `softPages` the thread waits for a quiet
// moment: `quiet` without a commit. The game writes in short bursts (a tap, the income tick), so quiet
// moments are the rule. A log written to without any pause is bounded by the store's hard limit.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace eng {

class WalCheckpointer {
 public:
  struct Limits {
    int softPages = 1000;
    // Past this many pages a complete checkpoint also truncates the log file.
    int truncatePages = 1024;
    std::chrono::milliseconds quiet{250};
  };

  WalCheckpointer(std::filesystem::path dbPath, Limits limits);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Called after every commit with the pages now in the log. Cheap: a clock read and an atomic store,
  // plus a wake-up when the threshold is first crossed.
  void NoteCommit(int walPages);
  // Waits for a running checkpoint and stops the thread.
  void Stop();
  int CompletedCount() const { return completed_.load(); }

 private:
  void Run();
  static std::int64_t NowNs();

  std::filesystem::path path_;
  Limits limits_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::atomic<bool> requested_{false};
  std::atomic<std::int64_t> lastCommitNs_{0};
  std::atomic<int> completed_{0};
};

}  // namespace eng
