#pragma once
// The auto-cash hint of the HUD. Remote key "autocash_config".
#include "platform/json/json_fields.h"

namespace GameConfigSystem {

struct AutoCashConfig {
  float tutorialHandDisplaySec = 2.0f;
  float handWillDisplayAfterClick = 3.0f;

  DW_JSON_FIELDS(AutoCashConfig, tutorialHandDisplaySec, handWillDisplayAfterClick)
};

}  // namespace GameConfigSystem
