#pragma once
// Read-only text assets by name from the game's assets folder.
//
// A name is a relative path with '/' between folders and without its extension: "levels/catalogue"
// resolves to the first of "levels/catalogue", "levels/catalogue.txt", "levels/catalogue.json" that is a
// file. Names containing "..", starting with '/', or holding a backslash are refused with a log line, so
// a name taken from outside text can never reach a file outside the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Assets {
 public:
  // Sets the folder; an empty path goes back to finding it (below).
  static void SetRoot(std::filesystem::path root);
  // The folder set by SetRoot (--assets-dir); else $DW_ASSETS_DIR; else "assets" beside the executable,
  // or "../share/dwelvora/assets" from it; else the first folder named "assets" beside a CMakeLists.txt
  // going up from the executable's folder; else the folder fixed when the game was built; else the same
  // search from the working folder, then "assets" in it; else the relative path "assets", with an error
  // naming every place looked at.
  static std::filesystem::path Root();

  static std::optional<std::string> LoadText(std::string_view name);
  static bool Exists(std::string_view name);
  // The file a name resolves to, or nothing when it is refused or absent.
  static std::optional<std::filesystem::path> Resolve(std::string_view name);

  // The upward search behind Root, from each start folder in turn.
  static std::optional<std::filesystem::path> FindRoot(const std::vector<std::filesystem::path>& starts);
  // False for names that could leave the folder.
  static bool IsSafeName(std::string_view name);
};

}  // namespace eng
