#pragma once
// The chores mini-games: button, reward and the order in which chores are offered.
// Remote key "mini_games_config".
#include <string>
#include <vector>

#include "chores/host/chores_game_type.h"
#include "platform/json/json_fields.h"

namespace GameConfigSystem {

struct MiniGamesConfig {
  bool enable = true;                            // the chores button is usable
  float rewardValueInSec = 20.0f;                // a chore pays this many seconds of income
  float adMul = 10.0f;                           // reward multiplier with a watched advertisement
  float timeGapFrequencyInSec = 180.0f;          // cool-down of the chores button
  float progressRequiredToCompleteLevel = 0.9f;  // progress at which a chore counts as done
  int tutorialActivateAfterClick = 25;
  // Names of ChoresGameType values (or their numbers), in the order chores are offered.
  std::vector<std::string> choresGameOrder = {"Chore_Carpet",        "Chore_MatchSocks", "Chore_Refrigerator",
                                              "Chore_VegetableChop", "Chore_Ironing",    "Chore_Sofa",
                                              "Chore_Washroom"};

  // The entries of choresGameOrder that name a chore, in order: an exact (case-sensitive) value name,
  // or the decimal number of a defined value. Anything else, numbers that name no chore included, is
  // skipped with a warning, so a remote order can never launch a game the host does not have.
  std::vector<ChoresGameType> GetChoresGameTypes() const;

  DW_JSON_FIELDS(MiniGamesConfig, enable, rewardValueInSec, adMul, timeGapFrequencyInSec,
                 progressRequiredToCompleteLevel, tutorialActivateAfterClick, choresGameOrder)
};

}  // namespace GameConfigSystem
