/*
 * Forwards each request to the house's GameManager, the loader or the data store, looking the
 * manager up anew on every call so that no pointer to it is kept between calls. One replaceable
 * instance sits in a static slot, which Current reads and Set swaps. Calls that find no manager
 * fall through to a quiet default.
 */
#include "ui/bubbles/house_actions.h"

#include "core/config/config_manager.h"
#include "core/data/data_manager.h"
#include "core/game/game_manager.h"
#include "core/startup/game_loader.h"
#include "core/startup/reset_scene_manager.h"
#include "house/views/view_manager.h"
#include "platform/log/log.h"

namespace {

// Filled on first use, whatever the order of static initialisation. Set never leaves it null, so
// Current dereferences it without a test.
std::unique_ptr<HouseActions>& Slot() {
  static std::unique_ptr<HouseActions> slot = std::make_unique<HouseActions>();
  return slot;
}

}  // namespace

HouseActions& HouseActions::Current() { return *Slot(); }

std::unique_ptr<HouseActions> HouseActions::Set(std::unique_ptr<HouseActions> actions) {
  // The move empties the slot until the next line refills it. The caller now owns the previous
  // object, and references obtained earlier from Current last only as long as it is kept.
  std::unique_ptr<HouseActions> previous = std::move(Slot());
  Slot() = actions ? std::move(actions) : std::make_unique<HouseActions>();
  return previous;
}

void HouseActions::PlayButtonClickedSound() {
  if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
}

void HouseActions::DisplayAd(std::function<void(bool)> result) {
  if (GameManager* gm = GameManager::Instance()) {
    gm->DisplayAd(std::move(result));
    return;
  }
  eng::Log::Warning("No house coordinator: no rewarded advertisement");
  // Answered even without a manager, so a caller waiting for the result is not left hanging.
  if (result) result(false);
}

void HouseActions::DoTimeTravel(int sec) {
  if (GameManager* gm = GameManager::Instance()) gm->DoTimeTravel(sec, nullptr);
}

void HouseActions::DisplayTriviaPopup() {
  if (GameManager* gm = GameManager::Instance()) gm->DisplayTriviaPopup();
}

void HouseActions::UpdateBGSound() {
  if (GameManager* gm = GameManager::Instance()) gm->UpdateBGSound();
}

const GameConfigSystem::GameConfig& HouseActions::Config() {
  if (GameManager* gm = GameManager::Instance()) {
    if (gm->gameConfig) return *gm->gameConfig;
  }
  // Reached when there is no manager or its gameConfig is still unset.
  if (const auto& registered = ConfigManager<GameConfigSystem::GameConfig>::GetConfig()) return *registered;
  static const GameConfigSystem::GameConfig defaults;
  return defaults;
}

bool HouseActions::ConsentApplies() {
  // False while no configuration is present, and for any state other than 1.
  return GameLoader::sdkConfiguration && GameLoader::sdkConfiguration->consentDialogState == 1;
}

bool HouseActions::CanShowGDPR() { return GameLoader::CanShowGDPR(); }

void HouseActions::ShowGDPRForSettingScreen() { GameLoader::ShowGDPRForSettingScreen(); }

void HouseActions::LoadResetScene() { ResetSceneManager::LoadResetScene(); }

void HouseActions::SetTutorialStep(int step) { DataManager::SetInt("CurrentTutorialStep", step); }

void HouseActions::RefreshElementRow(ElementID id) {
  if (GameManager* gm = GameManager::Instance()) {
    // An id without a controller is passed over.
    if (ElementViewBaseController* row = gm->GetController(id)) row->UpdateUI();
  }
}

void HouseActions::ForceUpdateView() {
  if (GameManager* gm = GameManager::Instance()) {
    if (gm->viewManager) gm->viewManager->ForceUpdateView();
  }
}
