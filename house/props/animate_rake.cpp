/*
 * Plays the swing as a coroutine of timed tweens, all measured from the rest angles stored in
 * Awake, so repeated swings don't drift.
 */
#include "house/props/animate_rake.h"

#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

void AnimateRake::Awake() { rest_ = GetTransform()->GetLocalEulerAngles(); }

void AnimateRake::AnimateMe() {
  if (IsAnimating) return;
  StartCoroutine("Swing", Swing());
}

glm::vec3 AnimateRake::SwingPose() const {
  const glm::vec3 now = GetTransform()->GetLocalEulerAngles();
  // An axis that doesn't swing keeps its present angle; with the defaults z alone goes to rest
  // plus 30.
  return {IsRotateX ? rest_.x + RotateX : now.x, IsRotateY ? rest_.y + RotateY : now.y,
          IsRotateZ ? rest_.z + RotateZ : now.z};
}

eng::Routine AnimateRake::Swing() {
  IsAnimating = true;
  for (int swing = 0; swing < 2; ++swing) {
    eng::Tweens::RotateLocal(GetTransform(), SwingPose(), 0.5f);
    // The wait outlasts the 0.5 s turn, leaving a 0.3 s hold before the return.
    co_await eng::WaitForSeconds(0.5f + 0.3f);
    eng::Tweens::RotateLocal(GetTransform(), rest_, 0.3f);
    co_await eng::WaitForSeconds(0.3f + 0.3f);
  }
  IsAnimating = false;
}
