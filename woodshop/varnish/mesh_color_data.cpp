/*
 * Maps a record number to a JSON file and moves vertex colours between that file and memory,
 * reading with a fallback folder and writing to the data folder alone.
 */
#include "woodshop/varnish/mesh_color_data.h"

#include <system_error>

#include "platform/app/application.h"
#include "platform/assets/data_files.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

std::filesystem::path ColorInfo::FileFor(const std::filesystem::path& folder, int number) {
  return folder / "Color" / (std::to_string(number) + ".json");
}

MeshColorData ColorInfo::GetColorData(int currentLevel) {
  MeshColorData data;
  std::filesystem::path file = FileFor(eng::Application::DataPath(), currentLevel);
  std::error_code ec;
  // The error_code overload does not throw; a failed check counts as a missing file and leads to
  // the shipped default. A record that exists but cannot be parsed does not fall back: the result
  // stays empty.
  if (!std::filesystem::exists(file, ec))
    file = FileFor(eng::Application::AssetsPath() / "woodshop", currentLevel);
  if (std::optional<std::string> text = eng::DataFiles::ReadText(file)) {
    if (std::optional<MeshColorData> parsed = eng::Json::Parse<MeshColorData>(*text))
      data = std::move(*parsed);
    else
      eng::Log::Warning("The vertex colours in {0} cannot be read; none are used", file.string());
  }
  eng::Log::Info("Color Data Count : {0}", data.meshColorData.size());
  return data;
}

bool ColorInfo::Save(const MeshColorData& data, int number) {
  const std::filesystem::path file = FileFor(eng::Application::DataPath(), number);
  eng::Log::Info("{0}", file.string());
  // Written beside the old record and renamed over it: a failed write keeps the old one.
  return eng::DataFiles::WriteTextAtomic(file, eng::Json::ToJson(data));
}
