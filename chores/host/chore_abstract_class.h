#pragma once
// The base of every chore game. A game starts itself from its own enable callback, reports a
// progress fraction (0..1, it may go down) through SetProgress, acts on input only while InputActive
// (where its rules say so) and plays sounds only while IsSoundOn. The host alone decides completion:
// it then calls CleanAll once, stops myAudioSuccess and clears InputActive.
#include <string>
#include <vector>

#include "chores/host/cam_effect.h"
#include "chores/host/chore_interface.h"
#include "chores/host/chores_game_handler_events.h"
#include "chores/presets/cam_properties.h"
#include "chores/presets/chores_task.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class ChoreAbstractClass : public eng::Component, public ChoreInterface {
  DW_COMPONENT(ChoreAbstractClass)

 public:
  static constexpr const char* kTutorialKeyPrefix = "IsTutorialComplete";

  // Authored reward bounds; the host pays by income instead.
  int MinimumRewardCoins = 100;
  int MaximumRewardCoins = 300;
  // The sound setting, copied by the house before every launch.
  static inline bool& IsSoundOn = ChoresGameHandlerEvents::IsSoundOn;
  bool InputActive = false;
  eng::Ref<eng::ParticleSystem> shinesNew;
  CHORES_TASK MyTask = CHORES_TASK::NONE;
  // The start-view zooms under the game's view (see TakeCamMoves).
  std::vector<eng::Ref<camEffect>> camMoves;
  CamProperties MyCamAndLightProperties;
  bool IsUpgradeItemAvailable = false;
  eng::Ref<eng::GameObject> myDefaultItem;
  eng::Ref<eng::GameObject> myUpgradedItem;
  ChoreFailType FailType = ChoreFailType::None;
  int FailNumberOfMistakes = 3;
  eng::Ref<eng::AudioSource> myAudioSuccess;
  eng::Ref<eng::AudioSource> myAudio2;
  // Show the shared hand loop at the start while this chore's tutorial flag is not set.
  bool IsDefaultLoopTutorialActive = false;

  // The games report through the live host; without one (the scene is gone) the value is dropped.
  void SetProgress(float progress) override;
  void SetEndCam() override {}
  void SetUpgradedItem() override {}
  virtual void CleanAll() {}

  // The preference "IsTutorialComplete" + the task name, as a flag (absent reads false).
  bool IsTutorialComplete() const;
  std::string TutorialKey() const {
    return std::string(kTutorialKeyPrefix) + std::string(ChoresTaskName(MyTask));
  }
  // The completion action handed to the hand loop; the flag is written by the hand hint itself.
  void FinishTutorial() {}
  // Applies MyCamAndLightProperties to the shared chores camera and light.
  void LoadAndSetCam();

  // camMoves = every camEffect under `view`, inactive ones included (none without a view).
  void TakeCamMoves(const eng::GameObject* view);
  // Enables every start view in camMoves (the ones already enabled stay as they are).
  void EnableCamMoves();

  static void PlayHapticMedium();
  static void PlayHapticLight();
  static void PlayHapticHeavy();

  void Start() override;
};
