#pragma once
// Looping attention effects: a pump of the scale, pulsing gift rays, a red glow and a shine that
// sweeps across a button. Each keeps its running loop in `animate`, restarts it from the top every
// time it is activated, and runs it only while its object is active and the component enabled.
// A loop that stops also ends the tween it had under way, so nothing keeps moving after it.
#include <glm/vec3.hpp>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

// Breathes the scale between OriginalScale and OriginalScale x ScaleMultiplier (half a second each
// way, half a second apart) after a two-second pause. Stopped, it puts the rest scale back, so a
// hint switched off mid-breath never leaves its object enlarged.
class PumpMe : public eng::Component {
  DW_COMPONENT(PumpMe)

 public:
  glm::vec3 OriginalScale{1.0f};  // the local scale the object was created with
  float ScaleMultiplier = 1.1f;
  eng::RoutineHandle animate;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Pump();
  eng::Tween scaling_;
  bool pumped_ = false;  // the loop has touched the scale since it last started
};

// Scales to (1.2, 1.2, 1) and back to (1, 1, 1), a second each way with a second's rest between.
class GiftRaysAnimation : public eng::Component {
  DW_COMPONENT(GiftRaysAnimation)

 public:
  eng::RoutineHandle animate;

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Pulse();
  eng::Tween scaling_;
};

// Fades the colour of its canvas graphic between red at alpha 0.7 and red at alpha 0.
class GlowEffect : public eng::Component {
  DW_COMPONENT(GlowEffect)

 public:
  eng::RoutineHandle animate;

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Glow();
  eng::Tween fading_;
};

// Moves its local X to 600 over 0.7 s, rests, jumps back to -600 and rests again.
class ShineOnButton : public eng::Component {
  DW_COMPONENT(ShineOnButton)

 public:
  eng::RoutineHandle animate;

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Shine();
  eng::Tween moving_;
};
