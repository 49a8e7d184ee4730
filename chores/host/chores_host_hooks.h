#pragma once
// What the chores need from the house side (the game coordinator, the popups, the sounds), as
// replaceable calls. The coordinator installs them when it starts; each empty hook has a safe
// default, so the chores run on their own in tests and before the house side is built:
//   miniGamesConfig        the registered game configuration's record, else the compiled defaults
//   displayAd              no advertisement: the result is false at once
//   askYesNo               no popups: the question is answered yes (the player asked to leave)
//   the rest               nothing happens
#include <functional>
#include <string>

#include "core/config/mini_games_config.h"

namespace eng {
class Transform;
}

struct ChoresHostHooks {
  std::function<GameConfigSystem::MiniGamesConfig()> miniGamesConfig;
  // `result` gets false when no rewarded advertisement is ready, true when one granted its reward.
  std::function<void(std::function<void(bool)> result)> displayAd;
  // The impact strength: 0 light, 1 medium, 2 heavy.
  std::function<void(int strength)> playHaptic;
  std::function<void()> playKeyCollectSound;
  std::function<void()> playButtonClickedSound;
  // An information popup that goes away by itself ("Ad not available").
  std::function<void(const std::string& message)> showMessage;
  // A yes/no popup; `answer` gets true for yes.
  std::function<void(const std::string& question, std::function<void(bool)> answer)> askYesNo;
  // Where message popups open while a chore is on screen.
  std::function<void(eng::Transform* parent)> setPopupParent;

  static ChoresHostHooks& Current() {
    static ChoresHostHooks hooks;
    return hooks;
  }

  // The calls with their defaults applied.
  static GameConfigSystem::MiniGamesConfig MiniGamesConfig();
  static void DisplayAd(std::function<void(bool)> result);
  static void PlayHaptic(int strength);
  static void PlayKeyCollectSound();
  static void PlayButtonClickedSound();
  static void ShowMessage(const std::string& message);
  static void AskYesNo(const std::string& question, std::function<void(bool)> answer);
  static void SetPopupParent(eng::Transform* parent);
};
