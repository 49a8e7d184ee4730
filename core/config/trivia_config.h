#pragma once
// The trivia quiz bubble. Remote key "trivia_config".
#include <string_view>

#include "platform/json/json_fields.h"

namespace GameConfigSystem {

struct TriviaConfig {
  // The bubble kind of the quiz; a constant, not part of the record's text.
  static constexpr std::string_view key = "trivia";

  bool enable = true;
  float triviaFrequncyInSec = 250.0f;  // seconds between quiz bubbles
  float speed = 20.0f;
  float rewardCalculationSec = 10.0f;  // the quiz pays this many seconds of income
  float rewardMulForAd = 5.0f;

  DW_JSON_FIELDS(TriviaConfig, enable, triviaFrequncyInSec, speed, rewardCalculationSec, rewardMulForAd)
};

}  // namespace GameConfigSystem
