/*
 * Checks easing curves as plain functions, and tweens as they play inside an engine harness. A
 * tween test starts its tweens through static calls, then asks the harness for frames or seconds;
 * nothing here sleeps or reads a real clock. The tweens write into locals or a Transform, and
 * callbacks record what happened and in what order. Locals are captured by reference, so they must
 * be alive whenever a frame runs. Where an end value is compared exactly, the run time exceeds
 * delay plus duration.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

TEST(Easing, EveryCurveStartsAndEndsExactly) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_EQ(EaseEvaluate(e, 0.0f), 0.0f) << EaseName(e);
    EXPECT_EQ(EaseEvaluate(e, 1.0f), 1.0f) << EaseName(e);
  }
  // Halfway values tell the curves apart, which the shared end points cannot: InQuad gives 0.5 *
  // 0.5 = 0.25, OutQuad 1 - 0.25 = 0.75. OutBack is already above 1 here, so a curve may leave the
  // 0..1 range between its ends.
  struct Mid {
    Ease e;
    float v;
  } mids[] = {{Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},      {Ease::OutQuad, 0.75f},
              {Ease::InOutSine, 0.5f},  {Ease::InCubic, 0.125f},    {Ease::OutBounce, 0.765625f},
              {Ease::InExpo, 0.03125f}, {Ease::OutBack, 1.0876975f}};
  for (const Mid& m : mids) EXPECT_NEAR(EaseEvaluate(m.e, 0.5f), m.v, 1e-5f) << EaseName(m.e);
}

class TweenTest : public ::testing::Test {
 protected:
  EngineHarness h;
};

TEST_F(TweenTest, EveryEaseLandsExactlyOnTheEndValue) {
  for (int i = 0; i < kEaseCount; ++i) {
    // Neither 0.1 nor 0.7 is exact in binary, so start + (end - start) can round to a neighbour of
    // 0.7f. The equality below therefore asks for the end value itself.
    float v = 0.1f;
    bool done = false;
    Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 0.7f, 0.5f)
        .SetEase(static_cast<Ease>(i))
        .OnComplete([&done] { done = true; });
    h.RunSeconds(0.55);
    EXPECT_TRUE(done) << EaseName(static_cast<Ease>(i));
    EXPECT_EQ(v, 0.7f) << EaseName(static_cast<Ease>(i));
  }
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsFrozen) {
  GameObject* go = GameObject::Create("go");
  Transform* t = go->GetTransform();
  float scaled = 0.0f;
  Tweens::To([&scaled] { return scaled; }, [&scaled](float x) { scaled = x; }, 1.0f, 0.5f);
  // With the delay this ends at 0.1 + 0.5 = 0.6 s of unscaled time: the check at 0.3 s finds it
  // partway, the one at 0.7 s finished.
  Tweens::MoveLocal(t, {0, 3, 0}, 0.5f).SetUnscaledTime().SetDelay(0.1f);
  Time::SetTimeScale(0.0f);
  h.RunSeconds(0.3);
  EXPECT_GT(t->GetLocalPosition().y, 0.0f);
  EXPECT_LT(t->GetLocalPosition().y, 3.0f);
  h.RunSeconds(0.4);
  EXPECT_EQ(t->GetLocalPosition(), glm::vec3(0, 3, 0));
  EXPECT_EQ(scaled, 0.0f);
  // The scale was set through a static call, not on an object of this test, so it is put back
  // here.
  Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
  GameObject* go = GameObject::Create("go");
  int completes = 0, kills = 0, updates = 0;
  Tween tw = Tweens::ScaleLocal(go->GetTransform(), 2.0f, 1.0f)
                 .OnComplete([&completes] { ++completes; })
                 .OnKill([&kills] { ++kills; })
                 .OnUpdate([&updates] { ++updates; });
  // Shares the completes counter, so the zero at the end covers this call too. The 1.5 s run after
  // the Destroy is longer than both its 0.5 s and the scale tween's 1 s.
  Tween call = Tweens::DelayedCall(go, 0.5f, [&completes] { ++completes; });
  h.RunFrames(3);
  EXPECT_EQ(updates, 3);
  Destroy(go);
  h.RunSeconds(1.5);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_FALSE(call.IsActive());
  EXPECT_EQ(updates, 4);  // the frame of the Destroy still played: the object lived until its end
  EXPECT_EQ(completes + kills, 0);
}

TEST_F(TweenTest, LoopsDelayAndKillByTarget) {
  std::vector<float> seen;
  float v = 0.0f;
  Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.2f)
      .SetLoops(2, LoopType::Yoyo)
      .SetDelay(0.1f)
      .OnStepComplete([&] { seen.push_back(v); });
  // The delay and two loops take 0.1 + 2 * 0.2 = 0.5 s. The step callback runs for the last loop
  // as well, which is why two values are seen.
  h.RunSeconds(0.6);
  EXPECT_EQ(seen, (std::vector<float>{1.0f, 0.0f}));  // out, then exactly back
  EXPECT_EQ(v, 0.0f);

  GameObject* go = GameObject::Create("go");
  Tweens::MoveLocalX(go->GetTransform(), 5.0f, 1.0f).SetLoops(-1);
  Tweens::PunchScale(go->GetTransform(), glm::vec3(0.2f), 0.3f);
  EXPECT_TRUE(Tweens::IsTweening(go->GetTransform()));
  // Kill returns how many tweens it ended: the looping move and the punch, both found by the
  // Transform they act on.
  EXPECT_EQ(Tweens::Kill(go->GetTransform(), true), 2);
  EXPECT_FALSE(Tweens::IsTweening(go->GetTransform()));
}

TEST_F(TweenTest, SequencesPlaceTweensIntervalsAndCallbacksOnOneTimeline) {
  std::vector<std::string> order;
  float a = 0.0f, b = 0.0f;
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::To([&a] { return a; }, [&a](float x) { a = x; }, 1.0f, 0.2f).OnComplete([&] {
     order.push_back("a");
   }))
      .Join(Tweens::To([&b] { return b; }, [&b](float x) { b = x; }, 1.0f, 0.1f).OnComplete([&] {
        order.push_back("b");
      }))
      .AppendInterval(0.1f)
      .AppendCallback([&] { order.push_back("callback"); })
      .OnComplete([&] { order.push_back("sequence"); });
  // Join starts b together with a, so the longer one counts: 0.2 + 0.1 of interval = 0.3. The
  // callback sits at the end and adds no time.
  EXPECT_FLOAT_EQ(s.Duration(), 0.3f);
  h.RunSeconds(0.15);
  EXPECT_EQ(b, 1.0f);
  EXPECT_LT(a, 1.0f);
  h.RunSeconds(0.3);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "callback", "sequence"}));
  EXPECT_EQ(a, 1.0f);
}

TEST_F(TweenTest, PunchSwingsAndReturnsExactly) {
  Transform* t = GameObject::Create("go")->GetTransform();
  t->SetLocalScale(glm::vec3(1.5f));
  float peak = 0.0f;
  // The peak is sampled once per update and can miss the true top of the swing, hence a range:
  // above 1.6, but at most 1.5 + 0.3 = 1.8.
  Tweens::PunchScale(t, glm::vec3(0.3f), 0.5f, 4, 0.5f).OnUpdate([&] {
    peak = std::max(peak, t->GetLocalScale().x);
  });
  h.RunSeconds(0.6);
  EXPECT_GT(peak, 1.6f);
  EXPECT_LE(peak, 1.8f);
  EXPECT_EQ(t->GetLocalScale(), glm::vec3(1.5f));
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndTheTweenGoesOn) {
  LogCapture cap;
  float v = 0.0f;
  // Throws on each update, so reaching 1.0 shows that an exception ends neither the tween nor the
  // frame loop.
  Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.1f).OnUpdate([] {
    throw std::runtime_error("update broke");
  });
  h.RunSeconds(0.2);
  EXPECT_EQ(v, 1.0f);
  EXPECT_TRUE(cap.Contains(LogLevel::Exception, "update broke"));
}

}  // namespace
}  // namespace eng::test
