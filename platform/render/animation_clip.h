#pragma once
// A named animation: keyframe curves bound to float properties of the animated object or of
// objects below it (by child path, "a/b"), plus timed messages.
//
// Built-in properties are the parts of a transform's local position, local scale and local Euler
// angles; anything else (a canvas-group alpha, a material float, a light's intensity) binds as
// Custom with a setter that receives the target object and the value.
// The clip's length is the last key time over all curves unless set. Messages go through
// GameObject::SendMessage on the animated object when playback passes their time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/animation_curve.h"

namespace eng {

class GameObject;

enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  LocalEulerX,
  LocalEulerY,
  LocalEulerZ,
  Custom
};

struct AnimationBinding {
  std::string path;  // "" for the animated object itself
  AnimatedProperty property = AnimatedProperty::Custom;
  AnimationCurve curve;
  std::function<void(GameObject&, float)> setter;  // Custom only
};

struct AnimationEvent {
  float time = 0.0f;
  std::string message;
};

enum class ClipWrap { Once, Loop, PingPong };

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "Clip") : name(std::move(name)) {}

  std::string name;
  ClipWrap wrap = ClipWrap::Once;
  // When set, playback does not advance with time: the clip shows the point
  // (value of this float parameter, clamped to 0..1) x length.
  std::string timeParameter;
  std::vector<AnimationBinding> bindings;
  std::vector<AnimationEvent> events;

  void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
  void SetCurve(std::string path, std::function<void(GameObject&, float)> setter, AnimationCurve curve);
  void AddEvent(float time, std::string message) { events.push_back({time, std::move(message)}); }

  float GetLength() const;
  void SetLength(float seconds) { length_ = seconds; }

  // Writes every curve's value at `time` (clip seconds) to the objects under `root`. A path that
  // names no object is skipped.
  void Sample(GameObject& root, float time) const;

 private:
  float length_ = -1.0f;  // < 0: from the curves
};

}  // namespace eng
