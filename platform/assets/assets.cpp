/*
 * Finds the assets folder and reads text files from it by name. Root returns the folder that was
 * set, or else searches once and caches the result under a mutex. Resolve checks a name, joins it
 * to that root and tries the extensions in turn; Exists and LoadText both build on it. A refused
 * or absent name gives an empty result, not an exception.
 */
#include "platform/assets/assets.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/log/log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// The mutex guards both paths. A non-empty `set` wins over `found`, and an empty `found` means
// that the search has not run yet.
struct RootState {
  std::mutex mutex;
  fs::path set;    // from SetRoot
  fs::path found;  // cached result of the search
};

RootState& State() {
  static RootState state;
  return state;
}

// Reads the Linux link to the running program. On failure the path is empty and the search skips
// the places near the executable.
fs::path ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

bool IsFolder(const fs::path& dir) {
  std::error_code missing;  // an absent entry reports through this; it is not an error here
  return !dir.empty() && fs::is_directory(dir, missing);
}

// Root calls this with the state mutex held, so nothing in here may call Root, SetRoot or Resolve:
// the mutex is not recursive and the thread would block itself. Assets::FindRoot takes no lock.
fs::path FindRootNow() {
  // Where the game is looked for, in order; the working folder comes last, as a shell may start the
  // game from anywhere.
  std::vector<std::pair<fs::path, const char*>> tried;
  // Records each place it tests, so the final error can list them. The upward searches by FindRoot
  // are not recorded; the message names them in words.
  auto take = [&tried](const fs::path& dir, const char* how) {
    tried.emplace_back(dir, how);
    return IsFolder(dir);
  };
  // A folder named by the player is used as named; only a wrong one is worth a line.
  if (const char* env = std::getenv("DW_ASSETS_DIR"); env && *env) {
    if (!IsFolder(env)) Log::Error("Assets: $DW_ASSETS_DIR names {0}, which is not a folder", env);
    return fs::path(env);
  }
  const fs::path exe = ExecutableFolder();
  if (!exe.empty()) {
    if (take(exe / "assets", "beside the executable")) return exe / "assets";
    // For a program in /opt/game/bin this looks under /opt/game/share.
    const fs::path installed = exe.parent_path() / "share" / "dwelvora" / "assets";
    if (take(installed, "installed beside the executable")) return installed;
    if (auto root = Assets::FindRoot({exe})) return *root;  // the source tree it was built in
  }
#ifdef DW_BUILT_ASSETS_DIR
  if (take(fs::path(DW_BUILT_ASSETS_DIR), "fixed when the game was built"))
    return fs::path(DW_BUILT_ASSETS_DIR);
#endif
  std::error_code ec;
  // The working folder can be unavailable, for example when it has been deleted; both places are
  // then skipped.
  if (fs::path cwd = fs::current_path(ec); !ec) {
    if (auto root = Assets::FindRoot({cwd})) return *root;
    if (take(cwd / "assets", "in the working folder")) return cwd / "assets";
  }
  std::string places;
  for (const auto& [dir, how] : tried)
    places += fmt::format("{0}{1} ({2})", places.empty() ? "" : ", ", dir.string(), how);
  Log::Error(
      "Assets: no assets folder found; looked at {0} and above the executable and the working folder. "
      "The game has no home, levels or settings without it: give its place with --assets-dir or "
      "$DW_ASSETS_DIR",
      places);
  // Not empty on purpose of the cache: Root keeps this path, so the search and its error are not
  // repeated on each call.
  return fs::path("assets");
}

}  // namespace

void Assets::SetRoot(fs::path root) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.set = std::move(root);
  // Dropping the cached result makes an empty `root` start a new search on the next Root call.
  s.found.clear();
}

// Returns a copy made under the lock, so a later SetRoot cannot change it in the caller's hands.
fs::path Assets::Root() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.set.empty()) return s.set;
  if (s.found.empty()) s.found = FindRootNow();
  return s.found;
}

std::optional<fs::path> Assets::FindRoot(const std::vector<fs::path>& starts) {
  for (const fs::path& start : starts) {
    std::error_code ec;
    fs::path dir = fs::absolute(start, ec);
    for (; !ec && !dir.empty(); dir = dir.parent_path()) {
      std::error_code missing;  // an absent entry reports through this; it is not an error here
      // Both entries are required, so an unrelated folder named "assets" on the way up does not
      // match. Starting in /src/game/build/bin, the climb passes /src/game/build and stops at
      // /src/game if both are there.
      if (fs::is_directory(dir / "assets", missing) && fs::is_regular_file(dir / "CMakeLists.txt", missing)) {
        return dir / "assets";
      }
      // The parent of "/" is "/" again, so without this break the climb would never end.
      if (dir == dir.root_path()) break;
    }
  }
  return std::nullopt;
}

// ".." is refused anywhere in the name, so "a..b" fails as well as "../a". A NUL is refused
// because system calls would take the path as ending there.
bool Assets::IsSafeName(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<fs::path> Assets::Resolve(std::string_view name) {
  if (!IsSafeName(name)) {
    Log::Error("Assets: refused the asset name \"{0}\" (it could leave the assets folder)", name);
    return std::nullopt;
  }
  const fs::path root = Root();
  // The bare name comes first, so a name given with its extension also resolves. A folder "levels"
  // does not hide "levels.txt", since only regular files count.
  for (const char* extension : {"", ".txt", ".json"}) {
    fs::path candidate = root / fs::path(std::string(name) + extension);
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

bool Assets::Exists(std::string_view name) { return Resolve(name).has_value(); }

std::optional<std::string> Assets::LoadText(std::string_view name) {
  const auto path = Resolve(name);
  if (!path) {
    // Resolve has already logged a refused name, so only an absent one gets a line here.
    if (IsSafeName(name)) Log::Warning("Assets: no asset named \"{0}\" in {1}", name, Root().string());
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    Log::Error("Assets: could not open {0}", path->string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gives an empty string, which differs from the empty optional of a missing one.
  return std::move(text).str();
}

}  // namespace eng
