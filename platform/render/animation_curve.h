#pragma once
// A keyframe curve: keys (time, value, in and out tangents) joined by cubic Hermite segments.
// An infinite tangent on either side of a segment holds the left key's value (a step).
// Outside the keys the wrap modes apply: Clamp holds the end values, Loop repeats the keyed
// span, PingPong runs it back and forth. An empty curve evaluates to 0; a single key to its value.
#include <vector>

namespace eng {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; keys at the same time keep the last one given.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: eases in and out.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  float Evaluate(float time) const;

  // Inserts in time order; a key at an existing time replaces it. Returns its index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value);
  void RemoveKey(int index);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }
  // Time of the last key minus time of the first (0 without keys).
  float Duration() const;

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  float EvaluateInside(float time) const;

  std::vector<Keyframe> keys_;
};

}  // namespace eng
