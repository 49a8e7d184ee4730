#pragma once
// Reactions of world objects: a pop when the pointer presses the object, and a scale punch when
// it is activated.
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/world_raycaster.h"
#include "ui/effects/animation_type.h"

// Pressed on its collider, the object grows to (1.1, 1.1, 1) over 0.2 s and returns to (1, 1, 1)
// over 0.2 s, both easing out. A press during a pop starts a new one from the current size, so
// it always ends at (1, 1, 1).
class TapAnimation : public eng::Component, public eng::IPointer3DHandler {
  DW_COMPONENT(TapAnimation)

 public:
  void OnMouseDown() override;

 private:
  eng::Tween pop_;
};

// On activation, a Shake punches the scale by 0.1 on every axis over 1 s (10 swings, full
// elasticity), again and again while `loop` is set. Deactivated, the punch ends at once on the
// scale it started from, so a later activation punches about the same rest scale.
class ObjectAnimate : public eng::Component {
  DW_COMPONENT(ObjectAnimate)

 public:
  AnimateType animationType = AnimateType::Shake;
  bool loop = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Punch();
  eng::Tween punch_;
};
