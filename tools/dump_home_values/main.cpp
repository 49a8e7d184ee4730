// Writes the home-values text of the authored home definition: the shipped "game_values_home_1" asset, and
// optionally the authoring dump "home.json" in a data folder.
//
//   dump_home_values                       rewrites <assets>/game_values_home_1.json
//   dump_home_values --out FILE            writes FILE instead
//   dump_home_values --data-dir DIR        also writes DIR/home.json
//   dump_home_values --definition NAME     reads another definition asset (default "home/home_1")
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "house/data/home_definition.h"
#include "house/data/home_value_update_rc.h"
#include "platform/assets/assets.h"
#include "platform/assets/data_files.h"

int main(int argc, char** argv) {
  std::string definition(HomeDefinition::kAssetName);
  std::filesystem::path out;
  std::filesystem::path dataDir;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--data-dir" && hasValue) {
      dataDir = argv[++i];
    } else if (arg == "--definition" && hasValue) {
      definition = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--out FILE] [--data-dir DIR] [--definition NAME]\n", argv[0]);
      return 2;
    }
  }

  const std::optional<HomeElement> home = HomeDefinition::Load(definition);
  if (!home) return 1;
  if (out.empty()) out = eng::Assets::Root() / (std::string(HomeDefinition::kHomeValuesAssetName) + ".json");
  if (!eng::DataFiles::WriteTextAtomic(out, HomeValueUpdateRC(*home).ToJson())) return 1;
  std::printf("wrote %s\n", out.string().c_str());
  if (!dataDir.empty() && !home->DumpJson(dataDir)) return 1;
  return 0;
}
