#pragma once
// One run of the real game for tests: the executable's options, the process start-up over a fresh data
// folder, the engine with every registered scene, and the frames from scene 0 until loading has
// finished in the house; the orderly end when it goes.
//
//   GameRun run({"--developer"});
//   ASSERT_TRUE(run.Started());
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "core/config/config_manager.h"
#include "core/config/constants.h"
#include "core/config/game_config.h"
#include "core/game/game_values.h"
#include "core/startup/game_loader.h"
#include "core/startup/game_process.h"
#include "core/startup/loading_scene.h"
#include "platform/app/app_options.h"
#include "platform/scene/destroy.h"
#include "platform/scene/scene.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remoteconfig/remote_config_service_utility.h"
#include "tests/platform/services/service_test_support.h"
#include "tests/support/engine_harness.h"
#include "tests/support/game_state_reset.h"

namespace devmode_test {

class GameRun {
 public:
  // `args` as on the command line; `settingsJson`, when not empty, is written as the data folder's
  // services settings.
  // `beforeStart` sees the engine with its scenes registered, before scene 0 loads.
  explicit GameRun(const std::vector<std::string>& args, const std::string& settingsJson = "",
                   const std::function<void(eng::Engine&)>& beforeStart = {}) {
    gametest::ResetProcessState();
    options_ = eng::ParseAppOptions(args);
    harness = std::make_unique<eng::test::EngineHarness>();
    GameProcess::Options process;
    process.dataDir = dir_.Path();
    process.developer = options_.developer;
    process.nowText = [] { return std::string("2024-01-01T12:00:00.000"); };
    if (!settingsJson.empty()) {
      eng::test::WriteText(dir_.Path() / "services.json", settingsJson);
    } else {
      process.settings = GameProcess::LoadSettings("/nonexistent");  // the shipped defaults
    }
    GameProcess::Begin(process);
    eng::Engine& engine = harness->GetEngine();
    GameProcess::AttachToEngine(engine);
    RegisterGameScenes(engine.Scenes());
    if (beforeStart) beforeStart(engine);
    engine.Scenes().LoadSceneNow(0);
    started_ = harness->RunUntil(
        [&] {
          eng::Scene* active = engine.Scenes().GetActiveScene();
          return active && active->GetBuildIndex() == 1 && !eng::FindObjectOfType<LoadingScene>();
        },
        20000);
    harness->RunSeconds(1.0);
  }
  ~GameRun() {
    harness.reset();
    GameProcess::End();
    gametest::ResetProcessState();
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  bool Started() const { return started_; }
  const std::filesystem::path& DataDir() const { return dir_.Path(); }

  std::unique_ptr<eng::test::EngineHarness> harness;

 private:
  eng::test::TempDir dir_;
  eng::AppOptions options_;
  bool started_ = false;
};

}  // namespace devmode_test
