/*
 * Reads the wood shop's level catalogue from JSON, checks it and indexes its steps by identifier.
 * The first use of Shared loads the asset but does not index it; LoadData does that and also reads
 * the completion flags. HasModel and GetModel search only that index, so LoadData must run before
 * them and again after the levels change. SetShared replaces the levels and runs it at once.
 */
#include "woodshop/catalog/level_data_object.h"

#include <algorithm>
#include <set>

#include "core/data/data_manager.h"
#include "platform/assets/assets.h"
#include "platform/json/json.h"
#include "platform/log/log.h"

namespace {

LevelDataObject& SharedStorage() {
  // Runs once, on first use. A missing or unreadable asset leaves the default levelData in place
  // and is not tried again.
  static LevelDataObject catalogue = [] {
    LevelDataObject made;
    if (std::optional<std::string> text = eng::Assets::LoadText(LevelDataObject::kAssetName)) {
      if (auto data = LevelDataObject::Parse(*text, LevelDataObject::kAssetName))
        made.levelData = std::move(*data);
    } else {
      eng::Log::Error("The level catalogue {0} is missing; the wood shop has no level",
                      LevelDataObject::kAssetName);
    }
    return made;
  }();
  return catalogue;
}

}  // namespace

LevelDataObject& LevelDataObject::Shared() { return SharedStorage(); }

void LevelDataObject::SetShared(LevelData data) {
  Shared().levelData = std::move(data);
  Shared().LoadData();
}

std::optional<LevelData> LevelDataObject::Parse(std::string_view text, std::string_view origin) {
  std::optional<LevelData> data = eng::Json::Parse<LevelData>(text);
  if (!data) eng::Log::Error("The level catalogue {0} cannot be read; the wood shop has no level", origin);
  return data;
}

// Collects every problem it finds instead of stopping at the first, and changes nothing; an empty
// result means that all the checks passed.
std::vector<std::string> LevelDataObject::Validate(const LevelData& data) {
  std::vector<std::string> problems;
  // Declared outside the loop, so a step repeated in a different level is reported too.
  std::set<std::string, std::less<>> steps, levels;
  for (const Level& level : data.levels) {
    // Level identifiers are raw preference keys: the prefix keeps them off every other key.
    if (level.uniqueID.rfind("wood_level_", 0) != 0)
      problems.push_back("level " + level.uniqueID + " does not start with wood_level_");
    if (!levels.insert(level.uniqueID).second)
      problems.push_back("level " + level.uniqueID + " is listed twice");
    if (level.activityList.empty()) problems.push_back("level " + level.uniqueID + " has no step");
    for (const Activities& a : level.activityList) {
      if (a.uniqueID.empty()) problems.push_back("a step of " + level.uniqueID + " has no identifier");
      if (!steps.insert(a.uniqueID).second) problems.push_back("step " + a.uniqueID + " is listed twice");
      const int kind = static_cast<int>(a.gameType);
      // An enum can hold a number that names none of its values, so the range is checked on the
      // integer.
      if (kind < 0 || kind > 4) problems.push_back("step " + a.uniqueID + " has no activity kind");
      if (a.gameType == GameType::Saw && a.sawType == SawType::None)
        problems.push_back("saw step " + a.uniqueID + " has no blade set");
      if (a.woodenModel.empty()) problems.push_back("step " + a.uniqueID + " has no model");
    }
  }
  return problems;
}

void LevelDataObject::LoadData() {
  // Without clearing, a second call would report every step as a duplicate and keep the old
  // copies.
  activityMap.clear();
  for (Level& level : levelData.levels) {
    for (const Activities& a : level.activityList) {
      if (!activityMap.emplace(a.uniqueID, a).second)
        eng::Log::Error("Duplicate wood-shop step {0} in level {1}; the first one is kept", a.uniqueID,
                        level.uniqueID);
    }
    level.isCompleted = false;
    level.isCompleted = DataManager::GetBool(level.uniqueID, false);
  }
  // Must follow the loop, since it reads the isCompleted flags set there.
  IsAnyLevelRemainingDataUpdate();
}

void LevelDataObject::IsAnyLevelRemainingDataUpdate() {
  // An empty catalogue gives false, the same as one with every level completed.
  isAnyLevel_ = std::any_of(levelData.levels.begin(), levelData.levels.end(),
                            [](const Level& l) { return !l.isCompleted; });
}

bool LevelDataObject::HasModel(std::string_view key) { return activityMap.find(key) != activityMap.end(); }

// Goes from step to model name to registered template. Null can mean an unknown step or an
// unregistered template; HasModel tells the two apart.
const eng::Template* LevelDataObject::GetModel(std::string_view key) {
  auto it = activityMap.find(key);
  if (it == activityMap.end()) return nullptr;
  return eng::TemplateRegistry::Find(it->second.woodenModel);
}

void LevelDataObject::Sort() {
  // Fewest steps first. The stable sort keeps the catalogue's order among equals: levels A, B and
  // C with 3, 1 and 3 steps become B, A, C.
  std::stable_sort(levelData.levels.begin(), levelData.levels.end(), [](const Level& a, const Level& b) {
    return a.activityList.size() < b.activityList.size();
  });
}
