#pragma once
// The loading sequence of scene 0. Its object survives the load of the house, so the bar it holds
// (children of its object) fills to 100 % over the house scene, and it destroys itself at the end.
//
// At its start it clears the saved game when a reset is pending ("IsReset") and registers the tuning
// tree. StartGame (wired to GameLoader::onGameReadyToStart) then runs the sequence exactly once, and
// never before that start has finished, however early the kit reports itself ready:
//   1 the analytics and attribution hosts are activated, remote configuration and the advertisement
//     manager start, and the sequence waits for every remote value to be applied;
//   2 the house scene (1) loads alone behind the bar;
//   3 the bar eases to 100 %; the first start sends "new_user"; the advertisement pacing is loaded;
//     the object goes.
// The house load has a deadline too (houseLoadDeadlineSeconds): past it the sequence logs the fault
// and finishes, rather than holding the player on the loading screen.
//
// The bar: while the house loads, fill = max(0.2 + 0.79 * progress, fill); otherwise it eases toward
// tempProgressForUI by the frame time. The text shows the fill as a whole percentage.
#include <memory>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/remoteconfig/remote_config_service_utility.h"

class LoadingScene : public eng::Component {
  DW_COMPONENT(LoadingScene)

 public:
  static constexpr int kHouseSceneIndex = 1;
  static constexpr const char* IS_RESET_KEY = "IsReset";
  static constexpr const char* FIRST_TIME_GAME_OPEN_KEY = "first_time_game_open";
  static constexpr const char* NEW_USER_EVENT = "new_user";

  eng::Ref<eng::Text> text;
  eng::Ref<eng::GameObject> analytics;
  eng::Ref<eng::GameObject> attribution;
  eng::Template logViewerTemplate;
  std::shared_ptr<eng::AsyncOperation> asyncOperation;
  eng::Ref<eng::Image> progress;
  float tempProgressForUI = 0.1f;
  eng::Ref<eng::Text> debugText;

  double houseLoadDeadlineSeconds = 30.0;

  // Runs the loading sequence once; before the start routine has finished, it runs when it has.
  void StartGame();

  // The start routine (reset, tuning, debug label) has finished.
  bool IsStartRoutineDone() const { return startRoutineDone_; }
  // The loading sequence has begun (it runs once).
  bool HasStartedGame() const { return startGameRan_; }
  // The bar's fill as last set.
  float Fill() const { return fill_; }
  // The remote-configuration pipeline of this start (null before the sequence).
  const RemoteConfigServiceUtility* RemoteConfig() const { return remoteConfig_.get(); }

  // Registers a fresh GameConfig when none is registered.
  static void RegisterConfigIfMissing();
  // Deletes every saved key, then clears the flag (one frame between the steps).
  static eng::Routine ResetSavedGame();

  void Start() override;
  // The bar follows after the frame's routines, so it shows the state they left.
  void LateUpdate() override;

 private:
  eng::Routine StartRoutine();
  eng::Routine LoadingSequence();
  void RunLoadingSequence();
  void UpdateBar();

  std::unique_ptr<RemoteConfigServiceUtility> remoteConfig_;
  float fill_ = 0.0f;
  bool startRoutineDone_ = false;
  bool startGameRequested_ = false;
  bool startGameRan_ = false;
};
