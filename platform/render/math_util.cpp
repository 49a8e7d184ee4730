/*
 * Stateless scalar, vector and rotation helpers that build on one another. Wrapping goes through
 * Repeat: DeltaAngle uses it to find the shorter way round, and LerpAngle and MoveTowardsAngle
 * then work from that signed difference. RotateTowards measures with the quaternion Angle and
 * turns the result into a slerp fraction. Euler conversions are handed to Transform, so both
 * places share one convention.
 */
#include "platform/render/math_util.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/scene/transform.h"

namespace eng {

// A NaN value fails both comparisons and comes back as NaN.
float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

// A reversed range works too: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
  if (length <= 0.0f) return 0.0f;
  // floor rather than truncation keeps negative input in range: Repeat(-30, 360) is -30 + 360 =
  // 330.
  const float r = t - std::floor(t / length) * length;
  // Rounding can land exactly on `length` for tiny negative t.
  return r >= length ? 0.0f : r;
}

float PingPong(float t, float length) {
  if (length <= 0.0f) return 0.0f;
  const float r = Repeat(t, length * 2.0f);
  // A triangle wave of period 2 * length: with length 3, t = 4 gives 3 - |4 - 3| = 2.
  return length - std::abs(r - length);
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// The result is not wrapped: LerpAngle(350, 10, 1) gives 370, not 10.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
  const glm::vec3 d = target - current;
  const float dist = glm::length(d);
  // The zero test matters when maxDistanceDelta is negative; without it equal points would divide
  // by zero.
  if (dist <= maxDistanceDelta || dist == 0.0f) return target;
  return current + d / dist * maxDistanceDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Within reach the caller's own target is returned, not current + delta: from 350 to 10 with a
  // step of 30 gives 10, while a step of 5 gives 355.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // The step as a fraction of the whole turn: 30 of 90 degrees is t = 1/3.
  const float t = std::min(1.0f, maxDegrees / angle);
  return glm::slerp(from, to, t);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

bool Approximately(float a, float b) {
  // The second term is a floor for values near zero; without it 0 and 0 would fail the strict
  // comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8.0f);
}

float Atan2Deg(float y, float x) { return glm::degrees(std::atan2(y, x)); }

glm::quat EulerToQuat(const glm::vec3& degrees) { return Transform::EulerToQuat(degrees); }
glm::vec3 QuatToEuler(const glm::quat& q) { return Transform::QuatToEuler(q); }

float Angle(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, hence the abs; the min keeps rounding from pushing acos out of
  // its domain.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Rotations closer than about 0.16 degrees count as equal, so RotateTowards snaps to its goal
  // there.
  return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(std::acos(d) * 2.0f);
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
  const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  return glm::degrees(std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-9f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = forward / len;
  glm::vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Up is parallel to forward: any perpendicular will do; keep it stable.
    r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1), f);
  }
  r = glm::normalize(r);
  // Up is rebuilt from the other two axes, so the basis stays orthogonal when the given up leans
  // toward forward.
  const glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
  if (glm::length(from) < 1e-9f || glm::length(to) < 1e-9f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
  const float d = glm::dot(a, b);
  if (d >= 1.0f - 1e-6f) return glm::quat(1, 0, 0, 0);
  if (d <= -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any axis perpendicular to `from`.
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
    // The first axis vanishes when `from` lies along X, so Y takes its place.
    if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 c = glm::cross(a, b);
  // (1 + cos, sin * axis) is a multiple of the half-angle quaternion, so normalizing is enough and
  // no trigonometry is needed. At opposite directions it would shrink to zero, which is why that
  // case is handled above.
  return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

glm::vec3 TransformPoint(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }
glm::vec3 InverseTransformPoint(const glm::mat4& m, const glm::vec3& p) {
  return glm::vec3(glm::inverse(m) * glm::vec4(p, 1.0f));
}
glm::vec3 TransformDirection(const glm::mat4& m, const glm::vec3& d) {
  // w = 0 drops the translation; scale still applies, so a unit direction may not stay unit
  // length.
  return glm::vec3(m * glm::vec4(d, 0.0f));
}

glm::mat4 TRS(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
  glm::mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns applies scale before rotation, along the object's own axes.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position, 1.0f);
  return m;
}

}  // namespace eng
