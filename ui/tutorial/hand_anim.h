#pragma once
// A pointing hand that bobs: its local height goes to 40 over 0.5 s and back to 0 over 0.5 s, and again,
// for as long as it is enabled. Each enabling starts the loop afresh.
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

class HandAnim : public eng::Component {
  DW_COMPONENT(HandAnim)

 public:
  static constexpr float kHeight = 40.0f;
  static constexpr float kStep = 0.5f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Bob();

  eng::RoutineHandle loop_;
  eng::Tween move_;
};
