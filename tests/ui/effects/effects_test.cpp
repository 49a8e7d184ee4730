/*
 * Checks the shared press pop and the two shakes by stepping frames and reading the target's
 * transform. The pop is a plain call that keeps track of running pops itself, while the shakes are
 * coroutines that a component has to start. In each case the target must end exactly at its
 * starting pose and the callback must fire once, except when the target is destroyed first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"
#include "ui/effects/effects_util.h"

namespace {

// An empty component, needed only because a coroutine must be started on one.
class Host : public eng::Component {
  DW_COMPONENT(Host)
};

// A press during a running pop must not take the enlarged scale as the rest scale. From x = 2 the
// pop starts at 2.2; a second press that measured 2.2 would grow to 2.42 and settle too large.
TEST(EffectsUtil, PressPopAlwaysEndsAtTheRestScaleWithOneCompletionPerPress) {
  struct Case {
    const char* what;
    std::vector<double> pressesAt;  // seconds
  };
  const Case cases[] = {
      {"one press", {0.0}},
      {"second press mid-pop", {0.0, 0.05}},
      {"three rapid presses", {0.0, 0.03, 0.12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::test::EngineHarness h;
    eng::GameObject* button = eng::GameObject::Create("Button");
    const glm::vec3 rest(2.0f, 0.5f, 1.0f);
    button->GetTransform()->SetLocalScale(rest);
    int done = 0;
    float largest = 0.0f;
    double now = 0.0;
    for (double at : c.pressesAt) {
      // Times are absolute, so the wait is the gap to the previous press: 0, 0.03 and 0.09 s in
      // the last case.
      h.RunSeconds(at - now);
      now = at;
      EffectsUtil::ButtonClickEffect(
          button, [&done] { ++done; }, 0.2f);
      // Read right after the call, because the pop jumps to its largest scale at once and then
      // shrinks.
      largest = std::max(largest, button->GetTransform()->GetLocalScale().x);
    }
    EXPECT_FLOAT_EQ(largest, rest.x * 1.1f) << "every press pops from the rest scale";
    h.RunSeconds(0.3);
    EXPECT_EQ(done, static_cast<int>(c.pressesAt.size()));
    EXPECT_EQ(button->GetTransform()->GetLocalScale(), rest);
    EXPECT_EQ(EffectsUtil::RunningPressPops(), 0);
  }
}

TEST(EffectsUtil, PressPopOnATargetDestroyedMidwayEndsQuietly) {
  eng::test::EngineHarness h;
  eng::GameObject* button = eng::GameObject::Create("Button");
  int done = 0;
  EffectsUtil::ButtonClickEffect(
      button, [&done] { ++done; }, 0.2f);
  // The pop loses its target before any frame has run, so its callback must never fire.
  eng::Destroy(button);
  h.RunSeconds(0.3);
  EXPECT_EQ(done, 0);
  // The next pop on a new object starts from that object's own scale.
  eng::GameObject* next = eng::GameObject::Create("Next");
  EffectsUtil::ButtonClickEffect(
      next, [&done] { ++done; }, 0.1f);
  EXPECT_FLOAT_EQ(next->GetTransform()->GetLocalScale().x, 1.1f);
  h.RunSeconds(0.2);
  EXPECT_EQ(done, 1);
  // Also shows that the destroyed button's pop was removed from the count.
  EXPECT_EQ(EffectsUtil::RunningPressPops(), 0);
}

TEST(EffectsUtil, PositionShakeStaysInsideItsShrinkingCircleAndEndsWhereItBegan) {
  eng::test::EngineHarness h;
  eng::GameObject* camera = eng::GameObject::Create("Camera");
  const glm::vec3 start(1.0f, 2.0f, -10.0f);
  const glm::quat turn = eng::Transform::EulerToQuat(glm::vec3(10.0f, 20.0f, 0.0f));
  camera->GetTransform()->SetPosition(start);
  camera->GetTransform()->SetRotation(turn);
  // Read back instead of reusing `turn`, so that the exact comparison at the end is against the
  // stored value.
  const glm::quat turned = camera->GetTransform()->GetRotation();
  auto* host = eng::GameObject::Create("Host")->AddComponent<Host>();
  int done = 0;
  host->StartCoroutine(
      EffectsUtil::ShakeOject2dEffect(camera->GetTransform(), 0.2f, 0.5f, [&done] { ++done; }));

  float moved = 0.0f;
  // Half a second is 30 frames; the limit of 40 ends the loop if the callback never comes.
  for (int frame = 0; frame < 40 && done == 0; ++frame) {
    const glm::vec3 offset = camera->GetTransform()->GetPosition() - start;
    const float progress = static_cast<float>(frame) / 30.0f;  // 60 frames a second over 0.5 s
    EXPECT_EQ(offset.z, 0.0f);
    // The permitted radius shrinks linearly: at frame 15 progress is 0.5 and the limit is 0.2 *
    // 0.5 + 0.01 = 0.11.
    EXPECT_LE(glm::length(offset), 0.2f * (1.0f - progress) + 0.01f) << "frame " << frame;
    moved = std::max(moved, glm::length(offset));
    h.RunFrames(1);
  }
  // Without this, a shake that never moved the camera would pass the radius checks.
  EXPECT_GT(moved, 0.05f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(camera->GetTransform()->GetPosition(), start);
  EXPECT_EQ(camera->GetTransform()->GetRotation(), turned);
}

TEST(EffectsUtil, RotationWobbleWaitsRealTimeSwingsWithinFifteenDegreesAndRestores) {
  eng::test::EngineHarness h;
  eng::GameObject* sign = eng::GameObject::Create("Sign");
  // The rest angle of 30 degrees lies outside the 15-degree limit, so the wobble is seen to swing
  // around zero and not around the rest angle.
  sign->GetTransform()->SetLocalRotation(eng::Transform::EulerToQuat(glm::vec3(0.0f, 0.0f, 30.0f)));
  const glm::quat rest = sign->GetTransform()->GetLocalRotation();
  auto* host = sign->AddComponent<Host>();
  int done = 0;
  host->StartCoroutine(EffectsUtil::ShakeOjectEffect(sign->GetTransform(), 0.1f, 0.3f, [&done] { ++done; }));
  h.RunSeconds(0.08);
  EXPECT_EQ(sign->GetTransform()->GetLocalRotation(), rest) << "nothing moves during the delay";
  bool swung = false;
  for (int frame = 0; frame < 40 && done == 0; ++frame) {
    h.RunFrames(1);
    // In the frame that finishes, the rotation is already back at 30 degrees and would fail the
    // limit below.
    if (done) break;
    const float z = sign->GetTransform()->GetLocalEulerAngles().z;
    // Euler angles are read as 0 to 360, so 346 becomes -14.
    const float signedZ = z > 180.0f ? z - 360.0f : z;
    EXPECT_LE(std::abs(signedZ), 15.0f + 1e-3f);
    swung = swung || signedZ < -14.0f;
  }
  EXPECT_TRUE(swung);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sign->GetTransform()->GetLocalRotation(), rest);
}

}  // namespace
