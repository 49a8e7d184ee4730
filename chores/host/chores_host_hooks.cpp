/*
 * Each call looks up its hook in the one shared table at that moment, so a hook installed or
 * replaced later counts from the next call on. The check before each call matters because calling
 * an empty std::function throws.
 */
#include "chores/host/chores_host_hooks.h"

#include "core/config/config_manager.h"
#include "core/config/game_config.h"

GameConfigSystem::MiniGamesConfig ChoresHostHooks::MiniGamesConfig() {
  if (Current().miniGamesConfig) return Current().miniGamesConfig();
  if (const auto& config = ConfigManager<GameConfigSystem::GameConfig>::GetConfig())
    return config->miniGamesConfig;
  return {};
}

void ChoresHostHooks::DisplayAd(std::function<void(bool)> result) {
  if (Current().displayAd) {
    Current().displayAd(std::move(result));
  } else if (result) {
    // The default answers synchronously, so the callback can run before DisplayAd returns;
    // whatever it relies on must be set up beforehand.
    result(false);
  }
}

void ChoresHostHooks::PlayHaptic(int strength) {
  if (Current().playHaptic) Current().playHaptic(strength);
}

void ChoresHostHooks::PlayKeyCollectSound() {
  if (Current().playKeyCollectSound) Current().playKeyCollectSound();
}

void ChoresHostHooks::PlayButtonClickedSound() {
  if (Current().playButtonClickedSound) Current().playButtonClickedSound();
}

void ChoresHostHooks::ShowMessage(const std::string& message) {
  if (Current().showMessage) Current().showMessage(message);
}

void ChoresHostHooks::AskYesNo(const std::string& question, std::function<void(bool)> answer) {
  if (Current().askYesNo) {
    Current().askYesNo(question, std::move(answer));
  } else if (answer) {
    answer(true);
  }
}

void ChoresHostHooks::SetPopupParent(eng::Transform* parent) {
  if (Current().setPopupParent) Current().setPopupParent(parent);
}
