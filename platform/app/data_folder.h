#pragma once
// The writable data folder's safety: it must be the player's own, and one game at a time uses it.
//
//   std::string problem;
//   if (!DataFolder::Prepare(folder, problem)) { log problem; exit }
//   auto lock = DataFolderLock::Acquire(folder, problem);   // null: another game holds the folder
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

namespace DataFolder {

// Makes the folder when missing (the last level with owner-only rights) and checks that what is
// there is a folder owned by this user that no other user can write. Follows a link only to a folder
// that passes the same check. On failure returns false with the reason in `problem`.
bool Prepare(const std::filesystem::path& folder, std::string& problem);

}  // namespace DataFolder

// An exclusive lock on "<folder>/.lock", held while the object lives; the lock goes with the process,
// so a killed game never leaves the folder locked.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = ".lock";

  // Null, with the reason in `problem`, when another process holds the folder or the lock file
  // cannot be made.
  static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& problem);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace eng
