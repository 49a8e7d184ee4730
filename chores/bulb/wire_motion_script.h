#pragma once
// The last step of the bulb change: a press on the wire pulls it over 1.5 s, then the step ends.
// Two seconds without touching brings the tap hint once, until the next release.
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/world_raycaster.h"

class WireMotionScript : public eng::Component, public eng::IPointer3DHandler {
  DW_COMPONENT(WireMotionScript)

 public:
  std::function<void()> FinishAction;
  std::function<void()> HandAnimAction;
  bool IsGameStarted = false;
  eng::Ref<eng::GameObject> g_WireMoveObj;
  bool IsFinished = false;
  float stillTimer = 0.0f;
  bool IsTouching = false;

  void StartMotion(eng::Ref<eng::GameObject> wiremove, std::function<void()> Callback,
                   std::function<void()> HandAnimationCall);

  void OnMouseDown() override;
  void Update() override;
};
