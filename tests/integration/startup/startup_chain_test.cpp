#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "core/config/config_manager.h"
#include "core/config/constants.h"
#include "core/config/game_config.h"
#include "core/data/data_manager.h"
#include "core/game/game_values.h"
#include "core/startup/game_loader.h"
#include "core/startup/game_process.h"
#include "core/startup/loading_scene.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/local_remote_config_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remoteconfig/remote_config_service_utility.h"
#include "tests/platform/services/service_test_support.h"
#include "tests/support/engine_harness.h"

namespace {

using GameConfigSystem::GameConfig;
using Json = nlohmann::ordered_json;

// The server's values: a changed store, a welcome wheel with six segments (refused: a fresh record
// goes in) and another A/B group.
constexpr const char* kRemoteValues = R"({
  "store_settings": {"TimeTravelSec":[600,1200],"TimeTravelDiamondsPrice":[4,8],"timeTravelUsingAdsec":30,"diamondsUsingAd":2},
  "welcome_screen_config": {"diamondsValue":99,"multiply":[1,2,3,4,5,6]},
  "Key": "GroupB"
})";

// One process of the game after another over the same data folder: the process start-up, the engine
// with every registered scene, the frames from scene 0 until loading has finished in the house, and
// the orderly end.
class Chain : public ::testing::Test {
 protected:
  void TearDown() override { Stop(); }

  static void ResetProcessState() {
    ConfigManager<GameConfig>::Clear();
    Constants::ResetToDefaults();
    RemoteConfigServiceUtility::ResetForTests();
    AnalyticsManager::ResetForTests();
    GameLoader::Shutdown();
    AdsManager::instance.Reset();
    GameValues::finalHomeElements.clear();
  }

  static eng::ServiceSettings Settings(eng::RemoteFetchMode fetch, eng::DependencyStatus dependency) {
    eng::ServiceSettings s = GameProcess::LoadSettings("/nonexistent");  // the shipped defaults
    s.remoteConfig.fetch = fetch;
    s.remoteConfig.dependency = dependency;
    return s;
  }

  // Runs one start until the house is active and loading has finished; false when it never gets there.
  bool Start(const eng::ServiceSettings& settings) {
    Stop();
    ResetProcessState();
    harness = std::make_unique<eng::test::EngineHarness>();
    GameProcess::Options options;
    options.dataDir = dir.Path();
    options.settings = settings;
    options.nowText = [] { return std::string("2024-01-01T12:00:00.000"); };
    GameProcess::Begin(options);
    eng::Engine& engine = harness->GetEngine();
    GameProcess::AttachToEngine(engine);
    RegisterGameScenes(engine.Scenes());
    if (!engine.Scenes().IsRegistered(1)) {
      engine.Scenes().RegisterScene(1, "House", [](eng::Scene&) { eng::GameObject::Create("HouseStandIn"); });
    }
    engine.Scenes().LoadSceneNow(0);
    const bool arrived = harness->RunUntil(
        [&] {
          eng::Scene* active = engine.Scenes().GetActiveScene();
          return active && active->GetBuildIndex() == 1 && !eng::FindObjectOfType<LoadingScene>();
        },
        20000);
    // A few frames of the house: the last events of loading leave the queue and the kit relays them.
    harness->RunFrames(5);
    return arrived;
  }

  void Stop() {
    if (!harness) return;
    harness.reset();
    GameProcess::End();
    ResetProcessState();
  }

  std::vector<Json> Records(const char* file, const std::string& op) {
    std::vector<Json> out;
    for (auto& r : eng::test::ReadRecords(dir.Path() / file))
      if (r["op"] == op) out.push_back(r);
    return out;
  }
  int Count(const char* file, const std::string& op, const std::string& name) {
    int n = 0;
    for (auto& r : Records(file, op)) n += r["name"] == name;
    return n;
  }

  eng::test::TempDir dir;
  std::unique_ptr<eng::test::EngineHarness> harness;
};

long IndexOf(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return static_cast<long>(i);
  return -1;
}

TEST_F(Chain, FromProcessStartToTheHouseUnderEachServiceOutcome) {
  enum class Outcome { Online, FetchOffline, DependencyUnavailable };
  struct Case {
    const char* name;
    Outcome outcome;
    eng::RemoteFetchMode fetch;
    eng::DependencyStatus dependency;
  };
  const Case cases[] = {
      {"online", Outcome::Online, eng::RemoteFetchMode::Success, eng::DependencyStatus::Available},
      {"fetch offline", Outcome::FetchOffline, eng::RemoteFetchMode::Offline,
       eng::DependencyStatus::Available},
      {"dependency unavailable", Outcome::DependencyUnavailable, eng::RemoteFetchMode::Success,
       eng::DependencyStatus::Unavailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directories(dir.Path());
    eng::test::WriteText(dir.Path() / eng::LocalRemoteConfigService::kValuesFileName, kRemoteValues);

    eng::LogCapture cap;
    ASSERT_TRUE(Start(Settings(c.fetch, c.dependency)));
    const std::vector<std::string> lines = cap.Messages();
    const bool usable = c.outcome != Outcome::DependencyUnavailable;

    // The order of the chain's key lines.
    const long kit = IndexOf(lines, "Vorn Kit Initialized");
    const long pipeline = IndexOf(lines, "initialising the remote-configuration service");
    const long appliers = IndexOf(lines, "RemoteConfigWelcomeScreen");
    const long outcome = IndexOf(lines, c.outcome == Outcome::Online ? "Game Continue With Remote value"
                                                                     : "Game Continue With local value");
    const long finished = IndexOf(lines, "LoadingScene: loading finished");
    EXPECT_GE(kit, 0);
    EXPECT_LT(kit, pipeline);
    EXPECT_LT(pipeline, appliers);
    EXPECT_LT(appliers, outcome);
    EXPECT_LT(outcome, finished);
    EXPECT_GE(IndexOf(lines, "VornKitAnalytics Register as Analytics Service"), 0);
    if (usable) {
      EXPECT_LT(outcome, IndexOf(lines, "store_settings ==> "));
    } else {
      const long refused =
          IndexOf(lines, "Could not resolve all remote-configuration dependencies: Unavailable");
      EXPECT_GE(refused, 0);
      EXPECT_LT(refused, outcome);
      EXPECT_EQ(IndexOf(lines, " ==> "), -1);  // the appliers never ran
    }

    // The installed records.
    const GameConfig& config = *ConfigManager<GameConfig>::GetConfig();
    if (c.outcome == Outcome::Online) {
      EXPECT_EQ(config.storeData.TimeTravelSec, std::vector<int>({600, 1200}));
      EXPECT_EQ(config.storeData.diamondsUsingAd, 2);
      EXPECT_EQ(config.welcomeScreenConfig.diamondsValue, 10);  // refused, so a fresh record
      EXPECT_TRUE(cap.Contains("Remote config, Invalid Data RemoteConfigWelcomeScreen"));
      EXPECT_EQ(DataManager::GetString("Key"), "GroupB");
    } else {
      EXPECT_EQ(config.storeData.TimeTravelSec, std::vector<int>({1000, 5000, 12000, 30000}));
      EXPECT_EQ(config.welcomeScreenConfig.multiply.size(), 7u);
      EXPECT_EQ(DataManager::GetString("Key"), usable ? "KeyValue" : "");
    }
    EXPECT_FALSE(GameValues::finalHomeElements.empty());

    // What reached the analytics: with the service usable, "app_version" first and then "new_user",
    // once each in every sink; without it the queue stays closed and nothing leaves the game.
    if (usable) {
      const std::vector<Json> kitEvents = Records("kit.jsonl", "event");
      ASSERT_GE(kitEvents.size(), 2u);
      EXPECT_EQ(kitEvents[0]["name"], "app_version");
      EXPECT_EQ(Count("kit.jsonl", "event", "new_user"), 1);
      EXPECT_EQ(Count("social_events.jsonl", "app_event", "new_user"), 1);
      EXPECT_EQ(Count("service_analytics.jsonl", "event", "new_user"), 1);
    } else {
      EXPECT_TRUE(Records("kit.jsonl", "event").empty());
      EXPECT_TRUE(Records("social_events.jsonl", "app_event").empty());
      EXPECT_EQ(AnalyticsManager::QueuedEvents().back().eventName, "new_user");
    }
    EXPECT_EQ(Records("attribution.jsonl", "start").size(), 1u);

    // Arrived: the house is the active scene, and the hosts that live for the whole run are still there.
    EXPECT_NE(AdsManager::instance.Get(), nullptr);
    EXPECT_NE(eng::FindObjectOfType<AnalyticsManager>(), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<GameLoader>(), nullptr);
  }
}

TEST_F(Chain, ValuesActivatedAtOneStartApplyAtAnOfflineStartAndNewUserGoesOutOnce) {
  eng::test::WriteText(dir.Path() / eng::LocalRemoteConfigService::kValuesFileName, kRemoteValues);
  ASSERT_TRUE(Start(Settings(eng::RemoteFetchMode::Success, eng::DependencyStatus::Available)));
  EXPECT_EQ(ConfigManager<GameConfig>::GetConfig()->storeData.diamondsUsingAd, 2);

  // The server is gone and the device offline: the values activated last time still apply.
  std::filesystem::remove(dir.Path() / eng::LocalRemoteConfigService::kValuesFileName);
  eng::LogCapture cap;
  ASSERT_TRUE(Start(Settings(eng::RemoteFetchMode::Offline, eng::DependencyStatus::Available)));
  EXPECT_TRUE(cap.Contains("Game Continue With local value"));
  const GameConfig& config = *ConfigManager<GameConfig>::GetConfig();
  EXPECT_EQ(config.storeData.diamondsUsingAd, 2);
  EXPECT_EQ(config.storeData.TimeTravelSec, std::vector<int>({600, 1200}));
  EXPECT_EQ(DataManager::GetString("Key"), "GroupB");

  EXPECT_EQ(Count("kit.jsonl", "event", "new_user"), 1);
  EXPECT_EQ(Count("kit.jsonl", "event", "app_version"), 2);
}

}  // namespace
