#pragma once
// The wood shop in the house. Remote key "woodshop_config".
#include "platform/json/json_fields.h"

namespace GameConfigSystem {

struct WoodGameGamesConfig {
  bool enable = true;
  float timeGapFrequencyInSec = 180.0f;  // cool-down of the wood-shop button
  bool isRVForClaim = true;              // the level-complete claim goes through a rewarded ad
  bool isFSOnClose = false;

  DW_JSON_FIELDS(WoodGameGamesConfig, enable, timeGapFrequencyInSec, isRVForClaim, isFSOnClose)
};

}  // namespace GameConfigSystem
