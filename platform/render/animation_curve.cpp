/*
 * Builds and evaluates keyframe curves. The constructor and the factories add their keys through
 * AddKey, which keeps times finite, sorted and distinct; evaluation relies on that for its binary
 * search and its divisions. Evaluate first brings the time into the keyed span by the wrap mode,
 * then EvaluateInside blends the two keys around it.
 */
#include "platform/render/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/render/math_util.h"

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Avoids dividing by zero below. Both keys then share one time, so AddKey leaves a single key
  // with v1.
  if (t0 == t1) return Constant(t0, t1, v1);
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return Constant(t0, t1, v1);
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // A NaN time would break the sort order. Tangents are not checked, because an infinite one marks
  // a step.
  if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
    Log::Error("AnimationCurve: key ({0}, {1}) is not finite; ignored", key.time, key.value);
    return -1;
  }
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    it = keys_.insert(it, key);
  }
  return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) {
    Log::Error("AnimationCurve: no key {0} to remove", index);
    return;
  }
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Duration() const {
  return keys_.empty() ? 0.0f : keys_.back().time - keys_.front().time;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_[0].value;
  const float start = keys_.front().time, end = keys_.back().time, span = end - start;
  // A time exactly on the last key is not wrapped, so a looping curve still reaches its end value
  // there.
  if (time < start || time > end) {
    const WrapMode mode = time < start ? preWrapMode : postWrapMode;
    switch (mode) {
      case WrapMode::Clamp:
        return time < start ? keys_.front().value : keys_.back().value;
      case WrapMode::Loop:
        time = start + Repeat(time - start, span);
        break;
      case WrapMode::PingPong:
        time = start + PingPong(time - start, span);
        break;
    }
  }
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  // Finds the first key strictly later, so a time exactly on a key starts the next segment and a
  // step changes at its key.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  if (hi == keys_.begin()) return keys_.front().value;
  if (hi == keys_.end()) return keys_.back().value;
  const Keyframe& k0 = *(hi - 1);
  const Keyframe& k1 = *hi;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float dt = k1.time - k0.time;
  const float t = (time - k0.time) / dt;
  const float t2 = t * t, t3 = t2 * t;
  // Hermite weights. Tangents are per unit of time, hence the factor dt. With flat tangents from 0
  // to 1, t = 0.25 gives h01 = 0.15625.
  const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace eng
