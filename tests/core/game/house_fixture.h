#pragma once
// The house scene on a headless engine with a fresh preference store (the tutorial done), the default tuning,
// an advertisement manager the test controls and an empty analytics queue. Load() builds scene 1 over the
// home list given (the authored home when none is given) and stops before the first frame, so that a test can
// fill hooks before the coordinator starts; Start() runs the first frame and lets the opening fade finish.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chores/host/chores_game_handler_events.h"
#include "core/config/config_manager.h"
#include "core/config/game_config.h"
#include "core/game/game_manager.h"
#include "core/game/game_values.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "scenes/house/house_scene.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "tests/support/engine_harness.h"
#include "ui/popups/popup_manager.h"
#include "ui/tutorial/tutorial_manager.h"
#include "woodshop/host/game_abstract_handler_events.h"

namespace house_test {

// A rewarded advertisement is ready while `ready`; Grant() pays the reward as the kit would.
class FakeAds final : public AdsManager {
  DW_COMPONENT(FakeAds)

 public:
  bool ready = false;
  int rewardShows = 0;
  int bannerDestroyed = 0;

  bool HasInterstitialAvailable() override { return true; }
  bool HasRewardAdAvailable() override { return ready; }
  void DisplayRewardAd() override { ++rewardShows; }
  void DisplayBannerAd() override {}
  void DistroyBannerAd() override { ++bannerDestroyed; }
  bool HasBannerAdAvailable() override { return false; }
  void Grant() { PayReward(); }
};

inline Element MakeElement(ElementID id, std::string title, int maxLimit, int keys, float cost = 10.0f,
                           float income = 2.0f) {
  Element e;
  e.elementID = id;
  e.title = std::move(title);
  e.MaxLimit = maxLimit;
  e.KeysAwarded = keys;
  e.DefaultUnitsCost = cost;
  e.DefaultUnitsCostMultiplier = 0.02f;
  e.UnitBoostPerSecond = income;
  e.hasVersion = false;
  e.versionDatas.resize(1);
  return e;
}

inline RoomElement MakeRoom(RoomID id, std::string title, int keys, std::vector<Element> elements) {
  RoomElement room;
  room.roomID = id;
  room.title = std::move(title);
  room.KeysRequiredToUnlock = keys;
  room.Elements = std::move(elements);
  return room;
}

// A bedroom (walls of 10 units and 1 key, a floor of 20 units and 3 keys that needs the walls), a bathroom
// locked behind 5 keys (one element without keys) and the outside (one element of 5 units and 1 key).
inline HomeElement SmallHome() {
  HomeElement home;
  Element floor = MakeElement(ElementID::BedRoom_Flooring, "Bedroom Floor", 20, 3, 40.0f, 1.0f);
  floor.Requirements.push_back(ElementUnlockRequirement{});
  floor.Requirements.back().elementID = ElementID::BedRoom_Wall;
  floor.Requirements.back().maxUnit = true;
  home.Rooms.push_back(
      MakeRoom(RoomID::BedRoom, "Bedroom", 0,
               {MakeElement(ElementID::BedRoom_Wall, "Bedroom Walls", 10, 1), std::move(floor)}));
  home.Rooms.push_back(MakeRoom(RoomID::BathRoom, "Bath_Room", 5,
                                {MakeElement(ElementID::Bathroom_WALL, "Bathroom Tiles", 5, 0)}));
  home.Rooms.push_back(
      MakeRoom(RoomID::Exterior, "Outside", 0, {MakeElement(ElementID::Exterior_Wall, "Outer Walls", 5, 1)}));
  home.LinkRecords();
  return home;
}

class HouseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Prefs::SetCurrent(nullptr);
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(std::make_shared<GameConfigSystem::GameConfig>());
    AnalyticsManager::ResetForTests();
    // The coordinator's own behaviour is under test here: a returning player, whose first-run tutorial
    // (with its forced quantities and single taught row) is over. Its road is tested on its own.
    TutorialManager::SetIsTutorialFinished(true);
    GameValues::finalHomeElements.clear();
    HouseScene::Register(harness.GetEngine().Scenes());
  }

  void TearDown() override {
    harness.GetEngine().Scenes().UnloadAll();
    GameValues::finalHomeElements.clear();
    ChoresGameHandlerEvents::LoadGame = nullptr;
    GameAbstractHandlerEvents::LoadGame = nullptr;
    GameAbstractHandlerEvents::woodObjData.reset();
    ConfigManager<GameConfigSystem::GameConfig>::Clear();
  }

  GameConfigSystem::GameConfig& Config() { return *ConfigManager<GameConfigSystem::GameConfig>::GetConfig(); }

  // Builds scene 1; nothing has started yet.
  void Load(std::vector<HomeElement> homes = {}) {
    GameValues::finalHomeElements = std::move(homes);
    harness.GetEngine().Scenes().LoadSceneNow(HouseScene::kBuildIndex);
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    ads = eng::GameObject::Create("Ads")->AddComponent<FakeAds>();
  }
  // The first frame (the coordinator starts and builds the house), then the opening fade.
  void Start() {
    harness.RunFrames(1);
    harness.RunSeconds(0.6);
  }
  void LoadAndStart(std::vector<HomeElement> homes = {}) {
    Load(std::move(homes));
    Start();
  }

  RoomElement& Room(RoomID id) { return *GameValues::finalHomeElements.front().FindRoom(id); }
  ElementViewBaseController& Row(ElementID id) { return *gm->GetController(id); }
  GameData& Data() { return *gm->gameData; }

  // Names of the queued analytics events, oldest first.
  static std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const EventData& e : AnalyticsManager::QueuedEvents()) names.push_back(e.eventName);
    return names;
  }
  // The first parameter's text of the last queued event with that name ("" when none).
  static std::string LastParameter(const std::string& eventName) {
    std::string value;
    for (const EventData& e : AnalyticsManager::QueuedEvents()) {
      if (e.eventName == eventName && !e.eventParamters.empty())
        value = e.eventParamters.front()->StringValue();
    }
    return value;
  }

  // The live popup under an instance key, or nullptr.
  static MyPopupUtility::MyPopUP* Popup(const std::string& instanceKey) {
    auto it = MyPopupUtility::PopupManager::_popupInstace.find(instanceKey);
    return it == MyPopupUtility::PopupManager::_popupInstace.end() ? nullptr : it->second.Get();
  }

  eng::LogCapture log;
  eng::test::EngineHarness harness;
  GameManager* gm = nullptr;
  FakeAds* ads = nullptr;
};

}  // namespace house_test
