#pragma once
// Starting values of a fresh saved game. Remote key "GAME_DEFAULT_SETTINGS".
#include "platform/json/json_fields.h"

namespace GameConfigSystem {

struct GameDefaultSettings {
  int defaultCoinPerSec = 1;
  // Kept for the remote record's shape; the saved game starts from its own constant 200000.
  int defaultCoin = 200000;
  int defaultDiamonds = 50;

  DW_JSON_FIELDS(GameDefaultSettings, defaultCoinPerSec, defaultCoin, defaultDiamonds)
};

}  // namespace GameConfigSystem
