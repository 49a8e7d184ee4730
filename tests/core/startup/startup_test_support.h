#pragma once
// A headless engine with the local service stand-ins over a temporary folder, driven once per frame,
// and a small loading scene (the loading component with its bar and texts, and the loader wired to
// it) beside a stand-in house scene. Every process-wide value the start-up touches starts afresh.
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/config_manager.h"
#include "core/config/constants.h"
#include "core/config/game_config.h"
#include "core/game/game_values.h"
#include "core/startup/game_loader.h"
#include "core/startup/loading_scene.h"
#include "core/startup/log_viewer.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_object.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remoteconfig/remote_config_service_utility.h"
#include "tests/platform/services/service_test_support.h"
#include "tests/support/engine_harness.h"
#include "tests/support/game_state_reset.h"

namespace startuptest {

// The preference store of a test, telling what was registered when the store was wiped.
class WatchedStore : public eng::PrefsStore {
 public:
  WatchedStore() : inner_(eng::SqlitePrefsStore::OpenMemory()) {}
  int wipes = 0;
  bool configRegisteredAtWipe = false;

  int GetInt(std::string_view k, int d) override { return inner_->GetInt(k, d); }
  float GetFloat(std::string_view k, float d) override { return inner_->GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) override { return inner_->GetString(k, d); }
  bool SetInt(std::string_view k, int v) override { return inner_->SetInt(k, v); }
  bool SetFloat(std::string_view k, float v) override { return inner_->SetFloat(k, v); }
  bool SetString(std::string_view k, std::string_view v) override { return inner_->SetString(k, v); }
  bool HasKey(std::string_view k) override { return inner_->HasKey(k); }
  std::optional<eng::PrefType> TypeOf(std::string_view k) override { return inner_->TypeOf(k); }
  bool DeleteKey(std::string_view k) override { return inner_->DeleteKey(k); }
  bool DeleteAll() override {
    ++wipes;
    configRegisteredAtWipe = ConfigManager<GameConfigSystem::GameConfig>::GetConfig() != nullptr;
    return inner_->DeleteAll();
  }
  bool Save() override { return inner_->Save(); }
  bool Checkpoint() override { return inner_->Checkpoint(); }
  void Close() override { inner_->Close(); }
  bool IsPersistent() const override { return false; }

 private:
  std::unique_ptr<eng::PrefsStore> inner_;
};

using gametest::ResetProcessState;

class StartupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessState();
    auto s = std::make_unique<WatchedStore>();
    store = s.get();
    eng::Prefs::SetCurrent(std::move(s));
    settings.remoteConfig.dependencyDelayMs = 0;
    settings.remoteConfig.fetchDelaySeconds = 0.0f;
    h.GetEngine().AddPhaseHook(eng::FramePhase::Update,
                               [] { eng::Services::Current().Update(1.0f / 60.0f); });
    eng::SceneManager& scenes = h.GetEngine().Scenes();
    scenes.RegisterScene(0, "Loading", [this](eng::Scene&) { BuildLoading(); });
    scenes.RegisterScene(1, "House", [this](eng::Scene&) {
      eng::GameObject::Create("HouseStub");
      ++houseBuilds;
    });
  }
  void TearDown() override {
    h.GetEngine().Scenes().UnloadAll();
    ResetProcessState();
    eng::Services::SetCurrent(nullptr);
    eng::Prefs::SetCurrent(nullptr);
  }

  // The stand-ins from `settings`, the load-time hook, and the kit started, as at process start.
  void InstallServices(bool headless = true) {
    eng::ServiceContext ctx = eng::test::MakeContext(dir, headless);
    eng::Services::SetCurrent(eng::Services::CreateLocal(ctx, settings));
    GameLoader::OnGameStart();
    eng::Services::Current().Kit().Start();
  }

  void BuildLoading() {
    eng::GameObject* root = eng::CreateCanvas("LoadingScene");
    LoadingScene* component = root->AddComponent<LoadingScene>();
    loading = component;
    auto* bar =
        eng::CreateUiObject("Progress", root->GetTransform())->GetGameObject()->AddComponent<eng::Image>();
    bar->SetFillAmount(0.0f);
    component->progress = bar;
    component->text =
        eng::CreateUiObject("Text", root->GetTransform())->GetGameObject()->AddComponent<eng::Text>();
    component->debugText =
        eng::CreateUiObject("DebugText", root->GetTransform())->GetGameObject()->AddComponent<eng::Text>();
    component->logViewerTemplate =
        eng::Template("LogViewer", [](eng::GameObject& viewer) { viewer.AddComponent<LogViewer>(); });
    loader = eng::GameObject::Create("GameLoader")->AddComponent<GameLoader>();
    loader->onGameReadyToStart += eng::Delegate<>(component, &LoadingScene::StartGame);
  }

  int ActiveScene() {
    eng::Scene* s = h.GetEngine().Scenes().GetActiveScene();
    return s ? s->GetBuildIndex() : -1;
  }
  // Frames until the predicate holds. The remote-configuration check answers from another thread,
  // so each waiting frame also gives that thread a moment of wall time; otherwise a loaded machine
  // can run out of frames before the thread is even scheduled.
  template <class P>
  bool WaitUntil(P predicate, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (predicate()) return true;
      h.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return predicate();
  }
  // Loads scene 0 and runs until loading has finished (the loading object is gone) in scene 1.
  bool RunLoading(int maxFrames = 3000) {
    h.GetEngine().Scenes().LoadSceneNow(0);
    return WaitUntil([this] { return ActiveScene() == 1 && !eng::FindObjectOfType<LoadingScene>(); },
                     maxFrames);
  }

  eng::test::TempDir dir;
  eng::ServiceSettings settings;
  eng::test::EngineHarness h;
  WatchedStore* store = nullptr;
  eng::Ref<LoadingScene> loading;
  GameLoader* loader = nullptr;
  int houseBuilds = 0;
};

}  // namespace startuptest
