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

struct RootState {
  std::mutex mutex;
  fs::path set;    // from SetRoot
  fs::path found;  // cached result of the search
};

RootState& State() {
  static RootState state;
  return state;
}

fs::path ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

fs::path FindRootNow() {
  if (const char* env = std::getenv("DW_ASSETS_DIR"); env && *env) return fs::path(env);
  std::vector<fs::path> starts;
  if (fs::path exe = ExecutableFolder(); !exe.empty()) starts.push_back(exe);
  std::error_code ec;
  if (fs::path cwd = fs::current_path(ec); !ec) starts.push_back(cwd);
  if (auto root = Assets::FindRoot(starts)) return *root;
  Log::Warning("Assets: no assets folder found above the executable or the current folder; using \"assets\"");
  return fs::path("assets");
}

}  // namespace

void Assets::SetRoot(fs::path root) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.set = std::move(root);
  s.found.clear();
}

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
      if (fs::is_directory(dir / "assets", missing) && fs::is_regular_file(dir / "CMakeLists.txt", missing)) {
        return dir / "assets";
      }
      if (dir == dir.root_path()) break;
    }
  }
  return std::nullopt;
}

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
  return std::move(text).str();
}

}  // namespace eng
