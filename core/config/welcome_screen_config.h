#pragma once
// Away earnings and the welcome-back screen. Remote key "welcome_screen_config".
#include <vector>

#include "platform/json/json_fields.h"

namespace GameConfigSystem {

struct WelcomeScreenConfig {
  bool enable = true;
  int minTimeForOfflineInSec = 10;  // away at least this long before earnings are offered
  int maxTimeForOfflineInSec = 10;  // the away time paid is capped here
  float offlinePercentage = 0.1f;   // share of the income per second paid for the away time
  int diamondsValue = 10;           // diamond price of the diamond option
  int diamondMultiplier = 3;
  std::vector<float> multiply = {3, 4, 5, 6, 5, 4, 3};  // under the swinging pointer

  DW_JSON_FIELDS(WelcomeScreenConfig, enable, minTimeForOfflineInSec, maxTimeForOfflineInSec,
                 offlinePercentage, diamondsValue, diamondMultiplier, multiply)
};

}  // namespace GameConfigSystem
