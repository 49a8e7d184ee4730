/*
 * Checks keyframe curves by themselves, then the animator that plays clips built from them. The
 * curve test samples fixed times, some outside the keys, where the wrap mode decides the value.
 * The animator tests advance the harness by a set number of frames and compare transforms,
 * callbacks and events with what the curves give at that time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/log/log.h"
#include "platform/render/animation_curve.h"
#include "platform/render/animator.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

TEST(AnimationCurveTest, EvaluationAndWrapModes) {
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve loop = AnimationCurve::Linear(1, 0, 3, 1);
  loop.preWrapMode = loop.postWrapMode = WrapMode::Loop;
  AnimationCurve pingpong = AnimationCurve::Linear(0, 0, 1, 1);
  pingpong.postWrapMode = WrapMode::PingPong;
  // The infinite out-tangent makes the segment hold its left value until the next key is reached,
  // instead of blending towards it.
  AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}});
  // Some values worked out: the ease at 0.1 is 3 * 0.01 - 2 * 0.001 = 0.028; the loop at 0 moves
  // up one span of 2 to time 2, halfway through [1, 3]; ping-pong at 1.25 runs back to 2 - 1.25 =
  // 0.75.
  struct Case {
    const char* what;
    const AnimationCurve& curve;
    float t, want;
  } cases[] = {
      {"linear middle", linear, 0.5f, 2.5f},    {"linear clamps after", linear, 7, 10},
      {"linear clamps before", linear, -1, 0},  {"ease middle", ease, 0.5f, 0.5f},
      {"ease starts slow", ease, 0.1f, 0.028f}, {"loop after", loop, 4, 0.5f},  // 4 -> 2 in the span [1, 3]
      {"loop before", loop, 0, 0.5f},           {"pingpong back", pingpong, 1.25f, 0.75f},
      {"step holds", step, 0.99f, 1},           {"step lands", step, 1, 5},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.want, 1e-4f) << c.what;
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.3f), 7.0f);
  AnimationCurve c;
  // Keys go in out of time order, so finding time 1 at index 1 also shows that the list is kept
  // sorted.
  c.AddKey(1, 1);
  c.AddKey(0, 0);
  c.AddKey(1, 2);  // same time replaces
  ASSERT_EQ(c.Length(), 2);
  EXPECT_FLOAT_EQ(c.Keys()[1].value, 2.0f);
}

TEST(AnimatorTest, PlaysNamedClipsOverTime) {
  EngineHarness h;  // 60 frames a second
  GameObject* go = GameObject::Create("pop");
  GameObject* child = GameObject::Create("fade", go->GetTransform());
  // Starts outside the curve's range of 0 to 1, so a callback that never ran cannot look like a
  // valid result.
  float alpha = -1.0f;
  auto clip = std::make_shared<AnimationClip>("Pop");
  // An empty path targets the animator's own object, while "fade" below names its child.
  clip->SetCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 0, 0.5f, 1));
  clip->SetCurve(
      "fade", [&alpha](GameObject&, float v) { alpha = v; }, AnimationCurve::Linear(0, 1, 0.5f, 0));
  clip->AddEvent(0.2f, "Halfway");
  int halfway = 0;
  go->AddComponent<Animator>()->RegisterMethod("Halfway", [&halfway] { ++halfway; });
  Animator* anim = go->GetComponent<Animator>();
  anim->AddClip(clip);

  anim->Play("Pop");
  EXPECT_TRUE(anim->IsPlaying("Pop"));
  EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 0.0f);  // the first pose shows at once
  // 15 frames are half of the 0.5 s clip, so both curves stand at 0.5, and the event at 0.2 s has
  // already fired.
  h.RunFrames(15);                                               // 0.25 s
  EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 0.5f, 1e-3f);
  EXPECT_NEAR(alpha, 0.5f, 1e-3f);
  EXPECT_EQ(halfway, 1);
  // 35 frames in total, about 0.58 s, is past the end of the clip; the event must not fire a
  // second time.
  h.RunFrames(20);
  EXPECT_FALSE(anim->IsPlaying());  // a Once clip ends holding its last values
  EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  EXPECT_EQ(halfway, 1);
  EXPECT_NE(child, nullptr);

  LogCapture cap;
  anim->Play("Missing");
  EXPECT_TRUE(cap.Contains("no clip \"Missing\""));
  // A failed Play leaves the current clip as it was.
  EXPECT_EQ(anim->GetCurrentClipName(), "Pop");
}

TEST(AnimatorTest, ParametersTriggersAndParameterDrivenTime) {
  EngineHarness h;
  GameObject* plant = GameObject::Create("plant");
  Animator* anim = plant->AddComponent<Animator>();
  auto grow = std::make_shared<AnimationClip>("Grow");
  grow->SetCurve("", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 0, 2, 4));
  // The parameter replaces elapsed time as a fraction of the clip's length: 0.75 of 2 s is 1.5 s,
  // where the curve gives 3. Read as seconds, it would give 1.5.
  grow->timeParameter = "progress";
  auto spin = std::make_shared<AnimationClip>("Spin");
  spin->wrap = ClipWrap::Loop;
  spin->SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::Linear(0, 0, 1, 180));
  anim->AddClip(grow);
  anim->AddClip(spin);
  anim->AddTriggerClip("spin", "Spin");

  anim->Play("Grow");
  anim->SetFloat("progress", 0.75f);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(plant->GetTransform()->GetLocalScale().y, 3.0f);
  EXPECT_TRUE(anim->IsPlaying());

  anim->SetBool("open", true);
  anim->SetInteger("level", 3);
  anim->SetTrigger("poke");
  EXPECT_TRUE(anim->GetBool("open"));
  EXPECT_EQ(anim->GetInteger("level"), 3);
  EXPECT_TRUE(anim->GetTrigger("poke"));
  EXPECT_FALSE(anim->GetBool("unknown"));

  anim->SetTrigger("spin");  // tied to a clip: plays it, not stored
  EXPECT_FALSE(anim->GetTrigger("spin"));
  EXPECT_TRUE(anim->IsPlaying("Spin"));
  h.RunFrames(90);  // 1.5 s of a 1 s loop
  EXPECT_TRUE(anim->IsPlaying());
  // 1.5 s wraps to 0.5 s in the loop, half of the 180 degree turn.
  EXPECT_NEAR(plant->GetTransform()->GetLocalEulerAngles().y, 90.0f, 0.5f);
}

}  // namespace
}  // namespace eng::test
