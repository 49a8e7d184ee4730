#pragma once
// Takes its object out of the physics 1.5 s after it starts: its rigid body and every collider on it
// and its children are removed.
#include "platform/scene/component.h"

class DisableMyBodies : public eng::Component {
  DW_COMPONENT(DisableMyBodies)

 public:
  static constexpr float kDelay = 1.5f;

  void Start() override;
  void RemoveBodies();
};
