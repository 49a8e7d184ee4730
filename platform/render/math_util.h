#pragma once
// Scalar and vector helpers the game's motion code is written against.
//
// Axes (the same as Transform's): left-handed, +X right, +Y up, +Z forward. Euler angles are
// degrees applied Z first, then X, then Y (rotation = Ry * Rx * Rz): yaw +90 turns forward into
// right, pitch +90 turns forward into down, roll +90 turns right into up.
//
// Lerp clamps its factor to 0..1; LerpUnclamped does not. InverseLerp gives 0 for an empty range
// (a == b) instead of dividing by zero. Angle helpers work in degrees and take the shorter way.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

inline constexpr float kEpsilon = 1.17549435e-38f;  // smallest normal float

float Clamp(float value, float min, float max);
float Clamp01(float value);
int Clamp(int value, int min, int max);

float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t);
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
// Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
float InverseLerp(float a, float b, float value);

// The shortest signed difference from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp along the shorter way around the circle.
float LerpAngle(float a, float b, float t);
// Moves `current` toward `target` by at most maxDelta (never past it; a negative step backs off).
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Rotates toward `to` by at most maxDegrees.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

// t wrapped into [0, length).
float Repeat(float t, float length);
// t bounced back and forth over [0, length].
float PingPong(float t, float length);
// Hermite smooth step from `from` to `to` with a clamped t.
float SmoothStep(float from, float to, float t);
// True when a and b are equal within a small relative tolerance.
bool Approximately(float a, float b);
// atan2 in degrees.
float Atan2Deg(float y, float x);

// Quaternion <-> Euler degrees in the convention above (angles returned in [0, 360)).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);
// Degrees between two rotations.
float Angle(const glm::quat& a, const glm::quat& b);
// Degrees between two directions (0..180).
float Angle(const glm::vec3& from, const glm::vec3& to);
// The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as it can be.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
// The rotation that turns direction `from` into `to`.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

// Points through a placement matrix (a Transform's local-to-world, or any affine matrix).
glm::vec3 TransformPoint(const glm::mat4& m, const glm::vec3& p);
glm::vec3 InverseTransformPoint(const glm::mat4& m, const glm::vec3& p);
glm::vec3 TransformDirection(const glm::mat4& m, const glm::vec3& d);
// Translation * rotation * scale.
glm::mat4 TRS(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

}  // namespace eng
