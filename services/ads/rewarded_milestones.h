#pragma once
// Counts of granted rewarded advertisements (across all game starts, "RV_COUNT") at which an
// attribution event and an analytics event of the same name are sent, once each.
#include <array>
#include <string_view>

struct RewardedMilestone {
  int count;
  std::string_view eventName;  // also the name its attribution tokens are listed under
};

inline constexpr std::array<RewardedMilestone, 2> kRewardedMilestones{{
    {5, "watch_rewarded_5"},
    {15, "watch_rewarded_15"},
}};
