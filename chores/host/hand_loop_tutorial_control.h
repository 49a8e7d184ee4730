#pragma once
// The full-screen tap-to-dismiss hand loop of the chores scene. The next press anywhere runs the
// completion action and hides the loop; the action stays set, so later presses run it again.
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class HandLoopTutorialControl : public eng::Component {
  DW_COMPONENT(HandLoopTutorialControl)

 public:
  static inline eng::Ref<HandLoopTutorialControl> Instance;

  eng::Ref<eng::GameObject> g_HandLoopCanvas;
  std::function<void()> CompleteAction;

  void Awake() override { Instance = this; }
  void OnEnable() override { Instance = this; }
  void Update() override;

  void InitiateHandLoop(std::function<void()> complete);
};
