/*
 * Reads, replaces and lists files at paths the caller gives. A write goes to a temporary file in
 * the target's own folder and takes the target's name only after its contents are synced, so the
 * order of steps in WriteTextAtomic must stay as it is. List knows the temporary name pattern and
 * leaves such files out. Failures come back as return values, and those of reading an existing
 * file or writing are logged.
 */
#include "platform/assets/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/log/log.h"

namespace eng::DataFiles {

namespace fs = std::filesystem;

std::optional<std::string> ReadText(const fs::path& file) {
  std::error_code ec;
  // An absent file is a normal case, such as a first start, and is not logged.
  if (!fs::exists(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Data files: could not open {0}", file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

namespace {

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // write may take fewer bytes than asked: if 4 of 10 are taken, the next turn offers the other
    // 6. EINTR means a signal came before any byte was written, so the same bytes are offered
    // again.
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// "<name>.tmp-<pid>": the temporary file of a write that was interrupted before its rename.
bool IsLeftoverTemp(const std::string& name) {
  // In "save.json.tmp-4211" the marker is found at 9 and the digits start at 14. A name that ends
  // right after the marker, or goes on with anything but digits, is an ordinary file.
  const auto at = name.rfind(".tmp-");
  return at != std::string::npos && at + 5 < name.size() &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at) + 5, name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool WriteTextAtomic(const fs::path& file, std::string_view text) {
  std::error_code ec;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  fs::create_directories(folder, ec);
  fs::path temp = file;
  // Beside the target because rename cannot cross file systems. The process id keeps two processes
  // from writing into the same temporary file.
  temp += ".tmp-" + std::to_string(getpid());

  // Shared exit for each failed step: logs, removes the temporary file and returns false. The
  // target has not been touched by then.
  auto fail = [&](const char* step) {
    Log::Error("Data files: could not write {0} ({1}: {2})", file.string(), step, std::strerror(errno));
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  };
  // O_TRUNC clears a leftover from an earlier process that had the same id.
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("create");
  if (!WriteAll(fd, text)) {
    close(fd);
    return fail("write");
  }
  // Must come before the rename; otherwise a power loss could leave the new name on a file whose
  // contents never reached the disk.
  if (fsync(fd) != 0) {
    close(fd);
    return fail("sync");
  }
  // Some file systems report a failed write only at close, so this too must succeed before the
  // rename.
  if (close(fd) != 0) return fail("close");
  if (rename(temp.c_str(), file.c_str()) != 0) return fail("rename");
  // Sync the folder too, so that the rename itself is on disk.
  if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    fsync(dir);
    close(dir);
  }
  // Still true if the folder could not be synced, as the new text is already in place under its
  // name.
  return true;
}

std::vector<std::string> List(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error-code forms keep the iterator from throwing. An absent folder ends the loop at once,
  // and an error midway returns the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (!extension.empty() && !name.ends_with(extension)) continue;
    // Matters mainly without an extension filter: "save.json.tmp-42" does not end in ".json"
    // anyway.
    if (IsLeftoverTemp(name)) continue;
    names.push_back(std::move(name));
  }
  // Directory order is unspecified; sorting gives callers the same order each time.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace eng::DataFiles
