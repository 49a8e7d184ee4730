/*
 * Waits a few frames, wipes the save if the flag is set, and loads the house either way.
 */
#include "core/startup/reset_scene_manager.h"

#include "core/data/data_manager.h"
#include "core/startup/loading_scene.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

void ResetSceneManager::LoadResetScene() {
  if (eng::Engine* engine = eng::Engine::Current()) engine->Scenes().LoadScene(kResetSceneIndex);
}

void ResetSceneManager::Start() { StartCoroutine(ResetAndReload()); }

eng::Routine ResetSceneManager::ResetAndReload() {
  co_await eng::WaitFrames(4);
  if (DataManager::GetBool(LoadingScene::IS_RESET_KEY, false)) {
    eng::Log::Info("ResetSceneManager: every saved key is deleted");
    // Shares the loading scene's routine, which also sets the flag to false, so the next start
    // does not wipe again.
    co_await LoadingScene::ResetSavedGame();
    co_await eng::NextFrame();
  } else {
    co_await eng::NextFrame();
  }
  eng::Engine::Current()->Scenes().LoadScene(kHouseSceneIndex);
}
