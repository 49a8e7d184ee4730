#pragma once
// A hint hand that moves to and fro on one local axis, or pulses, until the first press anywhere
// marks its task as done ("IsTutorialComplete" + Task) and hides it. A hand independent of the task
// ignores the flag and keeps going.
#include <string>

#include <glm/vec3.hpp>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"

class HandTutorial : public eng::Component {
  DW_COMPONENT(HandTutorial)

 public:
  float MinusLimit = 0.0f;
  float MaxLimit = 0.0f;
  bool IsPositionOnY = false;
  bool IsPositionOnZ = false;
  bool IsStopMovement = false;
  bool IsScaleOne = false;
  glm::vec3 OriginalScale{1.0f};
  bool IsIndependantofTask = false;
  std::string Task;
  eng::RoutineHandle animate;

  bool IsTutorialComplete() const;
  void SetIsTutorialComplete(bool done);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  eng::Routine Animate();
  void MoveAxis(float to, float duration);
};
