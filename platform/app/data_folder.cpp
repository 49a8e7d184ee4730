/*
 * Decides whether a folder may hold the game's data, and keeps two games from using it together.
 * Prepare makes the folder if needed and then judges what is really there, so a folder it just
 * made and an old one pass the same checks. Acquire expects an existing folder, so Prepare comes
 * first; it ties a file lock to the lifetime of the returned object. Both give the reason for a
 * failure as text and leave the logging to the caller.
 */
#include "platform/app/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

namespace eng {

namespace fs = std::filesystem;

bool DataFolder::Prepare(const fs::path& folder, std::string& problem) {
  if (folder.empty()) {
    problem = "no data folder is known (neither $XDG_DATA_HOME nor a home folder)";
    return false;
  }
  std::error_code ec;
  // Looks at the entry itself, not at a link's target: a dangling link counts as present, is not
  // made into a folder, and fails at stat below.
  if (!fs::exists(fs::symlink_status(folder, ec))) {
    if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), ec);
    // Errors from making the parents show up here, as mkdir then fails too. EEXIST is accepted
    // because another process may have made the folder in between; the checks below judge it.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      problem = fmt::format("'{0}' cannot be made ({1})", folder.string(), std::strerror(errno));
      return false;
    }
  }
  struct stat st {};
  // stat follows links, so type, owner and mode below are those of the target.
  if (stat(folder.c_str(), &st) != 0) {
    problem = fmt::format("'{0}' cannot be used ({1})", folder.string(), std::strerror(errno));
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    problem = fmt::format("'{0}' is not a folder", folder.string());
    return false;
  }
  if (st.st_uid != geteuid()) {
    problem = fmt::format("'{0}' belongs to another user (uid {1}); its settings cannot be trusted",
                          folder.string(), st.st_uid);
    return false;
  }
  // Group rights are the player's own business only when the group is the player's own.
  const bool othersWrite = (st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && st.st_gid != getegid());
  // For example, mode 0775 passes when the folder's group is the player's own and fails with
  // another group; 0777 fails either way.
  if (othersWrite) {
    problem = fmt::format("'{0}' can be written by other users (mode {1:o}); its settings cannot be trusted",
                          folder.string(), st.st_mode & 07777);
    return false;
  }
  // Catches what the mode checks do not, such as a read-only file system or an owner without write
  // rights.
  if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
    problem = fmt::format("'{0}' cannot be written ({1})", folder.string(), std::strerror(errno));
    return false;
  }
  return true;
}

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const fs::path& folder, std::string& problem) {
  const fs::path file = folder / kFileName;
  // O_NOFOLLOW refuses a link in place of the lock file. O_CLOEXEC keeps the descriptor out of
  // programs the game starts; an inherited copy would hold the lock after the game has ended.
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    problem = fmt::format("the lock file '{0}' cannot be opened ({1})", file.string(), std::strerror(errno));
    return nullptr;
  }
  int rc;
  do {
    // LOCK_NB fails at once instead of waiting for the other game to end. The lock belongs to this
    // open file, so a second Acquire in the same process is refused too.
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved first, because close may change errno.
    const int err = errno;
    close(fd);
    problem = err == EWOULDBLOCK
                  ? fmt::format("another copy of the game is running on the data folder '{0}'", folder.string())
                  : fmt::format("the data folder '{0}' cannot be locked ({1})", folder.string(),
                                std::strerror(err));
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

// Closing drops the lock but leaves the file, so a .lock file on its own does not mean the folder
// is in use. Deleting it could let two games lock different files of the same name.
DataFolderLock::~DataFolderLock() { close(fd_); }

}  // namespace eng
