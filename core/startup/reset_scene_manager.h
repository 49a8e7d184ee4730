#pragma once
// Scene 4: wipes the saved game when a reset was asked for and reloads the house. The loading scene
// does not run again, so the registered tuning, the live home list, the advertisement manager and the
// analytics queue of this process stay as they are.
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

class ResetSceneManager : public eng::Component {
  DW_COMPONENT(ResetSceneManager)

 public:
  static constexpr int kResetSceneIndex = 4;
  static constexpr int kHouseSceneIndex = 1;

  // Loads scene 4 alone; the caller has set "IsReset" first.
  static void LoadResetScene();

  void Start() override;

 private:
  eng::Routine ResetAndReload();
};
