/*
 * Components are put on live objects and run for simulated time, and the tests then look at the
 * transform or at whether the object still exists. The pulse, the turn and the sweep depend on
 * time, so they are checked with tolerances near the size of a frame's step. The sweep is sampled
 * after each frame, because its ends show only as the extremes over several passes. The particle
 * test compares an object that has a particle system with one that has none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/engine_harness.h"
#include "ui/effects/motion_effects.h"

namespace {

TEST(MotionEffectsTest, PulsesAndTurnsFollowTheGameClock) {
  // A frame of 0.05 s moves the pulse by 0.05 * 0.5 = 0.025 and the turn by 90 * 0.05 = 4.5
  // degrees, so the tolerances of 0.06 and 5 allow for about two frames and one.
  eng::test::EngineHarness h({.frameDelta = 0.05});
  auto* pump = eng::GameObject::Create("pump")->AddComponent<PumpingEffect>();
  pump->speed = 0.5f;
  pump->scaleMin = glm::vec3(1.0f);
  pump->scaleMax = glm::vec3(2.0f);
  auto* spin = eng::GameObject::Create("spin")->AddComponent<rotate>();
  spin->rotSpeed = 90.0f;
  spin->IsRotateOnZ = true;
  h.RunSeconds(1.0);
  // The phase depends on the clock itself and not on the time since creation, so it is read back
  // here. At t = 1 the expected scale is 1.5.
  const float t = eng::Time::TimeSinceStart();
  // A sawtooth: at clock t the scale is 1 + frac(t / 2).
  EXPECT_NEAR(pump->GetTransform()->GetLocalScale().x, 1.0f + (t * 0.5f - std::floor(t * 0.5f)), 0.06f);
  EXPECT_NEAR(spin->GetTransform()->GetEulerAngles().z, 90.0f, 5.0f);
}

TEST(MotionEffectsTest, RepeatMoveSweepsEightWidthsOfItsRectangle) {
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, sizeDelta;
    float width;  // of the rectangle the sweep is measured by
  };
  // A stretched element's size delta is not its width: the parent's 100 wide, less 20.
  const Case cases[] = {{"fixed", {0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, 50.0f}, 40.0f},
                        {"stretched", {0.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 50.0f}, 80.0f},
                        {"no width", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 50.0f}, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::test::EngineHarness h;
    auto* parent = eng::RectTransform::Of(eng::GameObject::Create("strip"));
    parent->SetSizeDelta({100.0f, 60.0f});
    auto* go = eng::GameObject::Create("sweep");
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = eng::RectTransform::Of(go);
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition({12.0f, 3.0f});
    go->AddComponent<RepeatMove>();
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 240; ++i) {
      h.RunFrames(1);
      lo = std::min(lo, rect->GetAnchoredPosition().x);
      hi = std::max(hi, rect->GetAnchoredPosition().x);
      // The sweep may change x only. Fatal, so a drift in y does not repeat for up to 240 frames.
      ASSERT_EQ(rect->GetAnchoredPosition().y, 3.0f);
    }
    if (c.width == 0.0f) {
      EXPECT_EQ(lo, 12.0f);
      EXPECT_EQ(hi, 12.0f);
    } else {
      // 510 units a second: four seconds cover the whole sweep and its jump back.
      EXPECT_NEAR(lo, -4.0f * c.width, 9.0f);
      // At 60 frames a second a frame covers 510 / 60 = 8.5 units, so a sample can miss an end by
      // nearly that much, and 9 allows for it. A width of 40 gives ends at -160 and 160.
      EXPECT_NEAR(hi, 4.0f * c.width, 9.0f);
    }
  }
}

TEST(MotionEffectsTest, ParticleAutoDestroyWaitsForTheSystemToEnd) {
  eng::test::EngineHarness h;
  auto* plain = eng::GameObject::Create("plain");
  plain->AddComponent<ParticleAutoDestroy>();
  auto* burst = eng::GameObject::Create("burst");
  auto* system = burst->AddComponent<eng::ParticleSystem>();
  system->Play();
  // The reference turns false once the object is destroyed. The raw pointer could not be asked
  // after that.
  eng::Ref<eng::GameObject> burstRef(burst);
  burst->AddComponent<ParticleAutoDestroy>();
  h.RunSeconds(0.5);
  EXPECT_TRUE(burstRef);
  system->Stop(true, eng::ParticleStopBehavior::StopEmittingAndClear);
  h.RunSeconds(0.2);
  EXPECT_FALSE(burstRef);
  h.RunSeconds(1.0);
  // With no particle system there is no end to wait for, so the object is left alone even after
  // 1.7 s.
  EXPECT_FALSE(plain->IsDestroying());
}

}  // namespace
