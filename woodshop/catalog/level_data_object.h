#pragma once
// The level catalogue: one object for the whole process, shared by the house (which enables the
// wood-shop button while a level remains and finds finished pieces' models) and the wood-shop host
// (which picks and plays levels and marks them finished).
//
//   LevelDataObject& catalogue = LevelDataObject::Shared();   // loaded from the shipped asset
//   catalogue.LoadData();                                      // at house start
//   if (catalogue.IsAnyLevel()) ...
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object_template.h"
#include "woodshop/catalog/level.h"

class LevelDataObject {
 public:
  static constexpr const char* kAssetName = "woodshop/levels";

  LevelData levelData;
  // Every step of every level under its uniqueID; rebuilt by LoadData, outlives scenes.
  static inline std::map<std::string, Activities, std::less<>> activityMap;

  // The process's catalogue, read from the asset kAssetName the first time it is asked for; an
  // unreadable asset gives an empty catalogue, logged.
  static LevelDataObject& Shared();
  // Replaces the shared catalogue's levels (tests, tools).
  static void SetShared(LevelData data);
  // A catalogue text; nullopt (logged with `origin`) when it cannot be read.
  static std::optional<LevelData> Parse(std::string_view text, std::string_view origin);
  // The authoring rules a shipped catalogue must keep; one line per problem, empty when sound.
  static std::vector<std::string> Validate(const LevelData& data);

  bool IsAnyLevel() const { return isAnyLevel_; }
  // Rebuilds activityMap and every level's isCompleted from the store (a flag is set exactly when the
  // stored integer is 1). A duplicate step identifier is logged and keeps its first step; the
  // remaining flags are still read, so a finished level is never offered again.
  void LoadData();
  void IsAnyLevelRemainingDataUpdate();
  static bool HasModel(std::string_view key);
  // The registered template of the step's woodenModel; nullptr when the key or the template is unknown.
  static const eng::Template* GetModel(std::string_view key);
  // Fewest steps first; equal counts keep their order.
  void Sort();

 private:
  bool isAnyLevel_ = false;
};
