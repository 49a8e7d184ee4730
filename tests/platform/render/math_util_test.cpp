/*
 * Pins the numeric conventions of the math helpers: clamping, angle wrapping, the Euler order and
 * the rotation and matrix builders. Scalar results are compared directly from a table. Rotations
 * are mostly checked by turning the axis vectors and comparing where they land, because a
 * quaternion and its negation are the same rotation.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/render/math_util.h"

namespace eng {
namespace {

// True only when all three components differ by less than eps; one component out of range fails
// the whole comparison.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

TEST(MathUtilTest, ScalarHelpers) {
  struct Case {
    const char* what;
    float got, want;
  } cases[] = {
      {"Lerp clamps above", Lerp(2, 4, 1.5f), 4},
      {"Lerp clamps below", Lerp(2, 4, -1), 2},
      {"LerpUnclamped", LerpUnclamped(2, 4, 1.5f), 5},
      {"InverseLerp", InverseLerp(10, 20, 15), 0.5f},
      {"InverseLerp reversed range", InverseLerp(20, 10, 12), 0.8f},
      {"InverseLerp empty range", InverseLerp(3, 3, 3), 0},
      {"InverseLerp clamps", InverseLerp(0, 1, 7), 1},
      {"DeltaAngle wraps", DeltaAngle(350, 10), 20},
      {"DeltaAngle negative", DeltaAngle(10, 350), -20},
      {"DeltaAngle half turn", DeltaAngle(0, 180), 180},
      {"LerpAngle takes the short way", LerpAngle(350, 10, 0.5f), 360},
      {"MoveTowards stops at target", MoveTowards(0, 1, 5), 1},
      {"MoveTowards steps", MoveTowards(0, -10, 3), -3},
      {"MoveTowardsAngle", MoveTowardsAngle(350, 10, 5), 355},
      {"Repeat negative", Repeat(-1, 3), 2},
      {"PingPong back", PingPong(3, 2), 1},
      {"Clamp01", Clamp01(1.5f), 1},
      {"Atan2Deg", Atan2Deg(1, 0), 90},
  };
  // LerpAngle goes from 350 by half of the 20 degree difference and gives 360, so its result is
  // not wrapped back to 0. A half turn counts as +180, not -180, and an empty InverseLerp range
  // gives 0.
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-4f) << c.what;
  // Adding 1e-7 to 1 lands on the next float above 1, so the two values differ by a single step.
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Near(MoveTowards(glm::vec3(0), glm::vec3(10, 0, 0), 4), {4, 0, 0}));
}

TEST(MathUtilTest, EulerConventionTable) {
  // Left-handed, Y up, Z forward; degrees applied Z, then X, then Y.
  struct Case {
    glm::vec3 euler;
    // Two rotated axes fix the whole rotation, as the third follows from them. For {0, 90, 90} the
    // roll leaves +Z alone and the yaw turns it to +X, while +X is rolled to +Y and the yaw leaves
    // it there.
    glm::vec3 forward;  // rotation * +Z
    glm::vec3 right;    // rotation * +X
  } cases[] = {
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
      {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},
      {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},
      // Z before X: the roll turns right into up, then the pitch turns up into forward.
      {{90, 0, 90}, {0, -1, 0}, {0, 0, 1}},
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    const glm::quat q = EulerToQuat(c.euler);
    EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), c.forward)) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    EXPECT_TRUE(Near(q * glm::vec3(1, 0, 0), c.right)) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    // The angles themselves are not compared with the input: at a pitch of 90 different triples
    // describe the same rotation, so only the forward direction has to survive the round trip.
    const glm::vec3 back = QuatToEuler(q);
    EXPECT_TRUE(Near(EulerToQuat(back) * glm::vec3(0, 0, 1), c.forward));
  }
  // Angles come back in [0, 360).
  EXPECT_TRUE(Near(QuatToEuler(EulerToQuat({-30, 0, 0})), {330, 0, 0}, 1e-3f));
}

TEST(MathUtilTest, RotationBuilders) {
  const glm::quat look = LookRotation({1, 0, 0});
  EXPECT_TRUE(Near(look * glm::vec3(0, 0, 1), {1, 0, 0}));
  EXPECT_TRUE(Near(look * glm::vec3(0, 1, 0), {0, 1, 0}));
  EXPECT_NEAR(QuatToEuler(look).y, 90.0f, 1e-3f);
  // Straight up: still a valid rotation whose forward is up.
  EXPECT_TRUE(Near(LookRotation({0, 1, 0}) * glm::vec3(0, 0, 1), {0, 1, 0}));
  // Opposite vectors have a zero cross product and so give no rotation axis; any half turn that
  // brings +Z to -Z passes.
  EXPECT_TRUE(Near(FromToRotation({0, 0, 1}, {0, 0, -1}) * glm::vec3(0, 0, 1), {0, 0, -1}));
  EXPECT_TRUE(Near(FromToRotation({1, 0, 0}, {0, 1, 0}) * glm::vec3(1, 0, 0), {0, 1, 0}));
  // The quaternion constructor takes w first, so (1, 0, 0, 0) is the identity.
  EXPECT_NEAR(Angle(glm::quat(1, 0, 0, 0), EulerToQuat({0, 90, 0})), 90.0f, 1e-3f);
  EXPECT_NEAR(Angle(RotateTowards(glm::quat(1, 0, 0, 0), EulerToQuat({0, 90, 0}), 30), glm::quat(1, 0, 0, 0)),
              30.0f, 1e-2f);
  const glm::mat4 m = TRS({1, 2, 3}, EulerToQuat({0, 90, 0}), {2, 2, 2});
  // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
  // 0), then (3, 2, 3).
  EXPECT_TRUE(Near(TransformPoint(m, {0, 0, 1}), {3, 2, 3}));
  EXPECT_TRUE(Near(InverseTransformPoint(m, {3, 2, 3}), {0, 0, 1}));
}

}  // namespace
}  // namespace eng
