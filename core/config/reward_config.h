#pragma once
// The flying reward bubbles: one entry per bubble kind. Remote key "REWARD_SETTINGS".
#include <string>
#include <utility>
#include <vector>

#include "platform/json/json_fields.h"

namespace GameConfigSystem {

struct RewardConfig {
  struct RewardData {
    std::string name;  // the bubble kind
    bool enable = false;
    int timeFrequency = 0;        // seconds between two bubbles of this kind
    float speed = 20.0f;          // along the bubble's path
    std::vector<int> rewardInfo;  // the amounts a reward is picked from

    RewardData() = default;
    RewardData(std::string name_, bool enable_, int timeFrequency_, float speed_,
               std::vector<int> rewardInfo_)
        : name(std::move(name_)),
          enable(enable_),
          timeFrequency(timeFrequency_),
          speed(speed_),
          rewardInfo(std::move(rewardInfo_)) {}

    DW_JSON_FIELDS(RewardData, name, enable, timeFrequency, speed, rewardInfo)
  };

  bool enable = true;
  RewardData timeTravel{"timeTravel", true, 75, 10.0f, {250, 300}};
  RewardData freeDiamonds{"freeDiamonds", true, 95, 10.0f, {5, 8}};
  RewardData key{"key", true, 200, 10.0f, {1}};

  DW_JSON_FIELDS(RewardConfig, enable, timeTravel, freeDiamonds, key)
};

}  // namespace GameConfigSystem
