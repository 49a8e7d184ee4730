#pragma once
// The character-unlock panel of the HUD. Remote key "animated_human_model_config".
#include "platform/json/json_fields.h"

namespace GameConfigSystem {

struct AnimatedModelConfig {
  bool enable = true;
  int visiableAfterClicks = 50;

  DW_JSON_FIELDS(AnimatedModelConfig, enable, visiableAfterClicks)
};

}  // namespace GameConfigSystem
