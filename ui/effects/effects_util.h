#pragma once
// Motion effects that code plays on demand: the press pop of buttons and rows, a rotation wobble
// and a position shake. The shakes are routines: start them on one of the caller's components,
// which then owns them (they stop with it).
//
//   EffectsUtil::ButtonClickEffect(button->GetGameObject(), [this] { OnPressed(); }, 0.2f);
//   StartCoroutine(EffectsUtil::ShakeOject2dEffect(camera->GetTransform(), 0.2f, 0.5f, nullptr));
#include <functional>

#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class EffectsUtil {
 public:
  // The press pop: the target jumps to 1.1 times its scale and eases back over `duretion` seconds
  // (scaled time), then `onAnimationDone` runs (may be empty). The target always ends at exactly
  // the scale it rested at: a second press while a pop runs starts from that rest scale, not from
  // the enlarged one, so rapid taps never leave a button bigger. Every press gets its completion.
  // A target destroyed meanwhile ends the pop without its completion.
  static void ButtonClickEffect(eng::GameObject* target, std::function<void()> onAnimationDone,
                                float duretion);
  // The same with the enlargement factor `scale`.
  static void ButtonClickEffect(eng::GameObject* target, float scale, std::function<void()> onAnimationDone,
                                float duretion);

  // Waits `delay` seconds of real time, then wobbles the local rotation about Z between +15 and -15
  // degrees for `time` seconds of game time, restores the rotation and calls `onComplete`.
  static eng::Routine ShakeOjectEffect(eng::Ref<eng::Transform> t, float delay, float time,
                                       std::function<void()> onComplete);
  // Shakes the world position within a circle whose radius falls from `magnitude` to 0 over `time`
  // seconds of game time, puts the object back where it was and calls `onComplete`.
  static eng::Routine ShakeOject2dEffect(eng::Ref<eng::Transform> t, float magnitude, float time,
                                         std::function<void()> onComplete);

  // How many targets have a press pop running (a pop whose target died counts until it is next
  // looked at); for tests.
  static int RunningPressPops();
};
