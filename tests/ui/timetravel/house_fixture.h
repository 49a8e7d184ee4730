#pragma once
// A headless engine with a fresh preference store, the default tuning, the house popups, a house
// coordinator that never starts (its object stays inactive, so only the calls made on it run), and an
// advertisement manager whose rewarded advertisement is ready or not as the test says and grants only
// when told.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/data/game_data.h"
#include "core/game/game_manager.h"
#include "core/util/common_behaviour.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_object.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/engine_harness.h"
#include "ui/popups/my_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_templates.h"

namespace house_test {

class FakeAds : public AdsManager {
  DW_COMPONENT(FakeAds)

 public:
  bool ready = true;
  int shown = 0;
  bool HasInterstitialAvailable() override { return false; }
  bool HasRewardAdAvailable() override { return ready; }
  void DisplayRewardAd() override { ++shown; }
  void DisplayBannerAd() override {}
  void DistroyBannerAd() override {}
  bool HasBannerAdAvailable() override { return false; }
  // The player watched to the end.
  void Grant() { PayReward(); }
};

class HouseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(GameConfigSystem::GameConfig{});
    AnalyticsManager::ResetForTests();
    MyPopupUtility::PopupManager::ReleaseResources();
    popupCanvas = eng::CreateCanvas("PopupCanvas", 10);
    MyPopupUtility::PopupManager::Init(popupCanvas->GetTransform());
    PopupTemplates::RegisterHouseKinds();

    eng::GameObject* core = eng::GameObject::Create("GameManager");
    core->SetActive(false);
    gm = core->AddComponent<GameManager>();
    gm->gameData = std::make_unique<GameData>();
    gm->popupCanvasParent = popupCanvas->GetTransform();
    GameManager::SetInstance(gm);

    ads = eng::GameObject::Create("Ads")->AddComponent<FakeAds>();
    AdsManager::instance = ads;
    eng::GameObject::Create("Common")->AddComponent<CommonBehaviour>();
    harness.RunFrames(1);
  }
  void TearDown() override {
    CommonBehaviour::onUpdate.Clear();
    AdsManager::instance = nullptr;
    GameManager::SetInstance(nullptr);
    MyPopupUtility::PopupManager::ReleaseResources();
    AnalyticsManager::ResetForTests();
    ConfigManager<GameConfigSystem::GameConfig>::Clear();
  }

  GameData& Data() { return *gm->gameData; }
  // The message of the live "general" popup, or "" when none is up.
  static std::string PopupMessage() {
    auto& live = MyPopupUtility::PopupManager::_popupInstace;
    auto it = live.find("general");
    if (it == live.end() || !it->second) return "";
    return it->second->mesagText ? it->second->mesagText->GetText() : "";
  }
  static bool EventSent(const std::string& name) {
    for (const auto& e : AnalyticsManager::QueuedEvents()) {
      if (e.eventName == name) return true;
    }
    return false;
  }

  eng::test::EngineHarness harness;
  eng::GameObject* popupCanvas = nullptr;
  GameManager* gm = nullptr;
  FakeAds* ads = nullptr;
};

}  // namespace house_test
