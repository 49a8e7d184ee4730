/*
 * Takes the player from the first scene into the house while driving one progress bar.
 * StartRoutine prepares the saved game and the tuning, and StartGame starts LoadingSequence, at
 * once or when that preparation ends. The sequence and the bar run side by side: the routine moves
 * asyncOperation and tempProgressForUI, LateUpdate turns them into fill_, and the routine waits on
 * fill_ before it finishes.
 */
#include "core/startup/loading_scene.h"

#include <algorithm>
#include <cmath>

#include "core/config/config_manager.h"
#include "core/config/constants.h"
#include "core/config/game_config.h"
#include "core/data/data_manager.h"
#include "core/util/game_utility.h"
#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/time/time.h"
#include "services/ads/ads_manager.h"
#include "services/ads/set_mediation_remote_config_value_to_game.h"
#include "services/analytics/analytics_manager.h"
#include "services/remoteconfig/startup_deadline.h"

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Gives -1 when there is no engine or active scene, which never equals kHouseSceneIndex, so the
// caller goes on waiting.
int ActiveSceneIndex() {
  eng::Engine* engine = eng::Engine::Current();
  eng::Scene* active = engine ? engine->Scenes().GetActiveScene() : nullptr;
  return active ? active->GetBuildIndex() : -1;
}

}  // namespace

void LoadingScene::RegisterConfigIfMissing() {
  using GameConfigSystem::GameConfig;
  // An existing GameConfig is kept, so the second call, from LoadingSequence, does not throw away
  // values already set on it.
  if (ConfigManager<GameConfig>::GetConfig()) return;
  ConfigManager<GameConfig>::Init();
  ConfigManager<GameConfig>::AddConfig(std::make_shared<GameConfig>());
}

eng::Routine LoadingScene::ResetSavedGame() {
  DataManager::DeleteAllData();
  co_await eng::NextFrame();
  DataManager::Save();
  co_await eng::NextFrame();
  DataManager::SetBool(IS_RESET_KEY, false);
  co_await eng::NextFrame();
}

// ---------------------------------------------------------------------------------------------
// Start of the loading scene
// ---------------------------------------------------------------------------------------------

void LoadingScene::Start() { StartCoroutine(StartRoutine()); }

eng::Routine LoadingScene::StartRoutine() {
  tempProgressForUI = 0.1f;
  // The house load replaces this scene; without this the object, its bar and the running routine
  // would go with it.
  eng::KeepAcrossLoads(GetGameObject());
  if (DataManager::GetBool(IS_RESET_KEY, false)) {
    eng::Log::Info("LoadingScene: a reset is pending; every saved key is deleted");
    co_await ResetSavedGame();
  }
  RegisterConfigIfMissing();

  if (Constants::TEST_MODE || eng::Services::Current().Kit().IsDebuggerEnabled()) {
    if (logViewerTemplate) {
      if (eng::GameObject* viewer = eng::Instantiate(logViewerTemplate)) viewer->SetActive(true);
    }
    if (eng::Text* label = debugText.Get()) {
      label->SetText("Debug Build " + eng::Application::Version());
      label->SetEnabled(true);
    }
  } else if (eng::Text* label = debugText.Get()) {
    label->SetEnabled(false);
  }

  // No frame passes between setting this flag and testing the request, so a StartGame call either
  // finds the flag set or has left its request to be served here.
  startRoutineDone_ = true;
  if (startGameRequested_) RunLoadingSequence();
}

void LoadingScene::StartGame() {
  if (startGameRan_) {
    eng::Log::Warning("LoadingScene: StartGame was asked for again; the loading sequence runs once");
    return;
  }
  if (!startRoutineDone_) {
    // The kit can be ready before the reset and the tuning are in place: start once they are.
    startGameRequested_ = true;
    return;
  }
  RunLoadingSequence();
}

void LoadingScene::RunLoadingSequence() {
  if (startGameRan_) return;
  // Set before the coroutine starts, so a call made while its first part runs cannot start a
  // second sequence.
  startGameRan_ = true;
  StartCoroutine(LoadingSequence());
}

// ---------------------------------------------------------------------------------------------
// The loading sequence
// ---------------------------------------------------------------------------------------------

eng::Routine LoadingScene::LoadingSequence() {
  tempProgressForUI = 0.1f;
  RegisterConfigIfMissing();

  if (eng::GameObject* host = analytics.Get()) host->SetActive(true);
  if (eng::GameObject* host = attribution.Get()) host->SetActive(true);

  RemoteConfigServiceUtility::Init();
  remoteConfig_ = std::make_unique<RemoteConfigServiceUtility>();
  if (AdsManager* ads = AdsManager::instance.Get()) {
    ads->Init();
  } else {
    eng::Log::Warning("LoadingScene: there is no advertisement manager to start");
  }
  co_await remoteConfig_->InitializeRemoteConfig();

  co_await eng::NextFrame();
  eng::SceneManager& scenes = eng::Engine::Current()->Scenes();
  asyncOperation = scenes.LoadSceneAsync(kHouseSceneIndex);
  if (!asyncOperation)
    eng::Log::Error("LoadingScene: the house scene ({0}) cannot be loaded", kHouseSceneIndex);

  StartupDeadline loadDeadline(houseLoadDeadlineSeconds);
  bool late = false;
  // If the load could not be started, asyncOperation is null and both loops are skipped.
  while (asyncOperation && !asyncOperation->IsDone() && !late) {
    late = loadDeadline.Passed();
    if (!late) co_await eng::NextFrame();
  }
  if (!late) co_await eng::NextFrame();
  // A finished operation does not yet prove that the house is the active scene, so this is awaited
  // separately. Both loops share one deadline; the second does not get a fresh 30 seconds.
  while (asyncOperation && ActiveSceneIndex() != kHouseSceneIndex && !late) {
    late = loadDeadline.Passed();
    if (!late) co_await eng::NextFrame();
  }
  if (late) {
    eng::Log::Error("LoadingScene: the house scene did not become active within {0} s",
                    houseLoadDeadlineSeconds);
  }
  // Dropping the operation switches UpdateBar to its easing branch. While it is held, the load
  // branch gives at most 0.99, and the wait for a full bar below would not end.
  asyncOperation.reset();

  co_await eng::WaitFrames(5);
  // The target may grow past 1, which lets the easing reach 1 instead of only closing in on it.
  // From 0.99 with a frame of 0.5 s the target becomes 1.49 and the fill 0.99 + 0.5 * 0.5 = 1.24,
  // clamped to 1.
  while (fill_ < 1.0f) {
    tempProgressForUI += Clamp01(eng::Time::UnscaledDeltaTime());
    co_await eng::NextFrame();
  }
  co_await eng::WaitFrames(6);

  // A missing key reads as true, so a store without it counts as a first start.
  if (DataManager::GetBool(FIRST_TIME_GAME_OPEN_KEY, true)) {
    AnalyticsManager::LogCustomEvent(NEW_USER_EVENT);
    DataManager::SetBool(FIRST_TIME_GAME_OPEN_KEY, false);
  }
  SetMediationRemoteConfigValueToGame().LoadValues();
  eng::Log::Info("LoadingScene: loading finished");
  eng::Destroy(GetGameObject());
}

// ---------------------------------------------------------------------------------------------
// The bar
// ---------------------------------------------------------------------------------------------

void LoadingScene::LateUpdate() { UpdateBar(); }

void LoadingScene::UpdateBar() {
  // The image's own fill is the starting point of each step; without an image fill_ carries the
  // value, so the sequence can still finish.
  if (eng::Image* bar = progress.Get()) fill_ = bar->GetFillAmount();
  float fill;
  if (asyncOperation) {
    // Progress 0.5 gives 0.2 + 0.79 * 0.5 = 0.595. The maximum with the old fill keeps the bar
    // from moving back.
    fill = std::max(0.2f + (0.99f - 0.2f) * Clamp01(asyncOperation->Progress()), fill_);
    // The target follows the fill, so the easing that comes after the load starts from here
    // without a jump.
    tempProgressForUI = fill;
  } else {
    // Moves by a share of the remaining distance: from 0 toward 0.1, a frame of 0.02 s adds 0.002.
    fill = fill_ + (tempProgressForUI - fill_) * Clamp01(eng::Time::UnscaledDeltaTime());
  }
  fill_ = Clamp01(fill);
  if (eng::Image* bar = progress.Get()) bar->SetFillAmount(fill_);
  if (eng::Text* label = text.Get())
    label->SetText(GameUtility::ToPercentage(static_cast<int>(std::lround(fill_ * 100.0f))));
}
