#pragma once
// Tween factories. Every transform helper is linked to its transform: it dies silently with it,
// and Kill(transform) ends it. Positions are local unless the name says otherwise ("world").
//
// Punch: the value swings away by `punch` and back `vibrato` times, the swings shrinking to
// nothing at the end; `elasticity` (0..1) scales the swings past the start. Shake: random
// offsets up to `strength`, shrinking to nothing; both end exactly on the value they started from.
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

namespace eng {

// Colours are RGBA in 0..1.
using TweenColor = glm::vec4;

class Tweens {
 public:
  // ------------------------------------------------------------ values
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                  float duration);
  static Tween To(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                  const glm::vec3& endValue, float duration);
  // Rotations go the shorter way.
  static Tween To(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                  const glm::quat& endValue, float duration);
  static Tween ToColor(std::function<TweenColor()> getter, std::function<void(const TweenColor&)> setter,
                       const TweenColor& endValue, float duration);

  // ------------------------------------------------------------ transforms
  static Tween MoveLocal(Transform* t, const glm::vec3& to, float duration);
  static Tween MoveLocalX(Transform* t, float to, float duration);
  static Tween MoveLocalY(Transform* t, float to, float duration);
  static Tween MoveLocalZ(Transform* t, float to, float duration);
  static Tween MoveWorld(Transform* t, const glm::vec3& to, float duration);
  static Tween MoveWorldX(Transform* t, float to, float duration);
  static Tween MoveWorldY(Transform* t, float to, float duration);
  static Tween MoveWorldZ(Transform* t, float to, float duration);
  static Tween ScaleLocal(Transform* t, const glm::vec3& to, float duration);
  static Tween ScaleLocal(Transform* t, float to, float duration);
  static Tween RotateLocal(Transform* t, const glm::quat& to, float duration);
  static Tween RotateLocal(Transform* t, const glm::vec3& toEulerDegrees, float duration);
  static Tween RotateWorld(Transform* t, const glm::quat& to, float duration);
  static Tween RotateWorld(Transform* t, const glm::vec3& toEulerDegrees, float duration);

  static Tween PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  static Tween PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  // Euler degrees.
  static Tween PunchRotation(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10);
  static Tween ShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10);
  static Tween ShakeRotation(Transform* t, float duration, const glm::vec3& strengthDegrees,
                             int vibrato = 10);

  // ------------------------------------------------------------ calls and sequences
  // Calls `callback` after `seconds` (scaled unless `unscaled`); kill it through the handle.
  static Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);
  // The same, linked to an owner (anything with LifeToken()): never called once the owner is gone.
  template <class T>
  static Tween DelayedCall(const T* owner, float seconds, std::function<void()> callback,
                           bool unscaled = false) {
    Tween t = DelayedCall(seconds, std::move(callback), unscaled);
    if (owner) t.SetTarget(owner);
    return t;
  }
  static Sequence NewSequence();

  // ------------------------------------------------------------ control
  // Ends every tween whose target is `target`; returns how many.
  static int Kill(const void* target, bool complete = false);
  static int KillById(const std::string& id, bool complete = false);
  static int KillAll();
  static bool IsTweening(const void* target);
  static int ActiveCount();
};

}  // namespace eng
