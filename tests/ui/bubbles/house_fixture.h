/*
 * Gives each test its own copy of the global state that the house interface reads, and takes it
 * away again afterwards. Tests tune the shared config object, run the harness and then read
 * results through Events, Popup and the counters of the fake actions. SetUp order matters: the
 * popup manager needs its canvas before Init, and the house kinds are registered on the
 * initialized manager.
 */
#pragma once
// A headless house for the bubble, store, settings and developer-menu tests: a fresh in-memory
// preference store, a registered tuning tree the test may change, the popup canvas with the house's
// popup kinds, an empty analytics queue and fake house actions that record what they are asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_object.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/engine_harness.h"
#include "ui/bubbles/house_actions.h"
#include "ui/order/draw_order.h"
#include "ui/popups/popup_extensions.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_templates.h"

// Replies at once and without side effects beyond its own counters. `config` must be set before
// Config() is called, because that dereferences it.
struct FakeHouseActions : HouseActions {
  std::shared_ptr<GameConfigSystem::GameConfig> config;
  // The answer of the next advertisement.
  bool adAvailable = true;
  int sounds = 0, ads = 0, trivia = 0, bgSound = 0, gdprShown = 0, resetScenes = 0, viewRefreshes = 0;
  std::vector<int> timeTravels;
  std::vector<int> tutorialSteps;
  bool consentApplies = false, canShowGdpr = false;

  void PlayButtonClickedSound() override { ++sounds; }
  void DisplayAd(std::function<void(bool)> result) override {
    // Counts the request even when the answer is a refusal or no callback was given.
    ++ads;
    if (result) result(adAvailable);
  }
  void DoTimeTravel(int sec) override { timeTravels.push_back(sec); }
  void DisplayTriviaPopup() override { ++trivia; }
  void UpdateBGSound() override { ++bgSound; }
  const GameConfigSystem::GameConfig& Config() override { return *config; }
  bool ConsentApplies() override { return consentApplies; }
  bool CanShowGDPR() override { return canShowGdpr; }
  void ShowGDPRForSettingScreen() override { ++gdprShown; }
  void LoadResetScene() override { ++resetScenes; }
  void SetTutorialStep(int step) override { tutorialSteps.push_back(step); }
  void ForceUpdateView() override { ++viewRefreshes; }
};

// Derived fixtures must call this SetUp first, since it creates what their own objects look up.
class HouseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(config);
    AnalyticsManager::ResetForTests();
    // Clears popups and templates an earlier test may have left before a new canvas is attached.
    MyPopupUtility::PopupManager::ReleaseResources();
    popupCanvas = eng::CreateCanvas("PopupCanvas", DrawOrder::kPopups);
    MyPopupUtility::PopupManager::Init(popupCanvas->GetTransform());
    PopupTemplates::RegisterHouseKinds();
    auto fake = std::make_unique<FakeHouseActions>();
    fake->config = config;
    // Taken before the move: ownership passes to HouseActions, and this pointer is only for
    // reading the records while the fake is installed.
    actions = fake.get();
    previous = HouseActions::Set(std::move(fake));
  }
  void TearDown() override {
    // Puts back the actions that were installed before; `actions` must not be used after this.
    HouseActions::Set(std::move(previous));
    MyPopupUtility::PopupManager::ReleaseResources();
    AnalyticsManager::ResetForTests();
    ConfigManager<GameConfigSystem::GameConfig>::Clear();
    eng::Prefs::SetCurrent(nullptr);
  }

  // "name" or "name rv=value" per queued event, in order.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const auto& e : AnalyticsManager::QueuedEvents()) {
      std::string line = e.eventName;
      for (const auto& p : e.eventParamters) line += " " + p->Key + "=" + p->StringValue();
      out.push_back(line);
    }
    return out;
  }
  // The live popup under `instanceKey`, if any.
  static MyPopupUtility::MyPopUP* Popup(const std::string& instanceKey) {
    // Uses find, because indexing the map would add an empty entry for a missing key.
    auto it = MyPopupUtility::PopupManager::_popupInstace.find(instanceKey);
    return it == MyPopupUtility::PopupManager::_popupInstace.end() ? nullptr : it->second.Get();
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  eng::test::EngineHarness h;
  std::shared_ptr<GameConfigSystem::GameConfig> config = std::make_shared<GameConfigSystem::GameConfig>();
  eng::GameObject* popupCanvas = nullptr;
  FakeHouseActions* actions = nullptr;
  std::unique_ptr<HouseActions> previous;
};
