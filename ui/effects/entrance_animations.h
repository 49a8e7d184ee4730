#pragma once
// Entrance animations: each time its object is activated the element starts off to one side
// (or shrunk to nothing) and comes to its rest pose, after an optional delay. AnimateMe moves a
// canvas element's anchored position, 400 canvas units sideways or 300 up or down; AnimateMeWorld
// moves a world object's position 30 units and plays only once in its life. The animation runs on
// unscaled time, so it plays while the game is paused; the delay is game time and, like the
// animation, ends with the object's activation. Deactivated, a Scale entrance shrinks to nothing.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "ui/effects/animation_type.h"

// What the two share; Pos is the rest position's type.
template <class Pos>
class EntranceAnimation : public eng::Component {
 public:
  AnimationType animationType = AnimationType::None;
  bool IsDelay = false;
  float Delaytime = 0.7f;  // seconds; set to 0 at each activation when IsDelay is off
  Pos OriginalPos{0.0f};
  glm::vec3 OriginalScale{1.0f};
  bool IsSelfOffEnabled = false;  // authored in scenes; has no effect
  bool IsBounceEffect = false;
  bool IsOverrideEaseType = false;
  eng::Ease EaseType = eng::Ease::Linear;
  bool IsExtraBounceEffect = false;

  void OnDisable() override;

 protected:
  EntranceAnimation(float sideways, float upOrDown) : sideways_(sideways), upOrDown_(upOrDown) {}
  // Takes the rest pose from where the object is now.
  void TakeRestPose();
  // Puts the object at its start and runs the animation after the delay (at once without one).
  void Play();
  virtual Pos CurrentPosition() const = 0;
  virtual void SetPosition(const Pos& p) = 0;
  virtual eng::Tween MoveTo(const Pos& p, float duration) = 0;
  // After the animation has begun.
  virtual void Animated() {}

 private:
  void PlaceAtStart();
  void Animate();
  eng::Routine AnimateAfter(float seconds);
  float sideways_, upOrDown_;
  eng::RoutineHandle delay_;
  eng::Tween tween_;
};

class AnimateMe : public EntranceAnimation<glm::vec2> {
  DW_COMPONENT(AnimateMe)

 public:
  AnimateMe() : EntranceAnimation(400.0f, 300.0f) {}
  void Awake() override;
  void OnEnable() override;

 protected:
  glm::vec2 CurrentPosition() const override;
  void SetPosition(const glm::vec2& p) override;
  eng::Tween MoveTo(const glm::vec2& p, float duration) override;
};

class AnimateMeWorld : public EntranceAnimation<glm::vec3> {
  DW_COMPONENT(AnimateMeWorld)

 public:
  bool IsFirstSet = false;         // the rest pose has been taken
  bool IsAnimateAvailable = true;  // false once it has played

  AnimateMeWorld() : EntranceAnimation(30.0f, 30.0f) {}
  void Awake() override;
  void OnEnable() override;

 protected:
  glm::vec3 CurrentPosition() const override;
  void SetPosition(const glm::vec3& p) override;
  eng::Tween MoveTo(const glm::vec3& p, float duration) override;
  void Animated() override { IsAnimateAvailable = false; }
};
