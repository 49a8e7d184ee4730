#pragma once
// One furniture piece of the catalogue (a level) and its ordered steps (activities). Read from the
// catalogue's JSON by field name; `isCompleted` is not authored: it comes from the preference store.
#include <string>
#include <vector>

#include "platform/json/json_fields.h"
#include "woodshop/catalog/wood_enums.h"

struct WoodColor {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  DW_JSON_FIELDS(WoodColor, r, g, b, a)
  friend bool operator==(const WoodColor&, const WoodColor&) = default;
};

struct Activities {
  // Unique across the catalogue; the last step's identifier names the finished piece in the house.
  std::string uniqueID;
  GameType gameType = GameType::Screwin;
  float cost = 0.0f;
  SawType sawType = SawType::None;
  // The name of the registered template the activity works on.
  std::string woodenModel;
  DW_JSON_FIELDS(Activities, uniqueID, gameType, cost, sawType, woodenModel)
};

struct Level {
  std::string modelName;
  // True: a varnished piece kept in its wood; false: painted in varnishColor.
  bool isDefaltTexture = true;
  float soldValue = 0.0f;
  WoodColor varnishColor;
  // Names of the catalogue's sprites for the piece; authored, nothing in the game shows them.
  std::string enableSprite;
  std::string disableSprite;
  // Also the preference key of the level's completion flag.
  std::string uniqueID;
  std::vector<Activities> activityList;
  bool isCompleted = false;
  DW_JSON_FIELDS(Level, modelName, isDefaltTexture, soldValue, varnishColor, enableSprite, disableSprite,
                 uniqueID, activityList)
};

struct LevelData {
  std::vector<Level> levels;
  DW_JSON_FIELDS(LevelData, levels)
};
