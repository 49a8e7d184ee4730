#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/engine_harness.h"
#include "ui/effects/motion_effects.h"

namespace {

TEST(MotionEffectsTest, PulsesAndTurnsFollowTheGameClock) {
  eng::test::EngineHarness h({.frameDelta = 0.05});
  auto* pump = eng::GameObject::Create("pump")->AddComponent<PumpingEffect>();
  pump->speed = 0.5f;
  pump->scaleMin = glm::vec3(1.0f);
  pump->scaleMax = glm::vec3(2.0f);
  auto* spin = eng::GameObject::Create("spin")->AddComponent<rotate>();
  spin->rotSpeed = 90.0f;
  spin->IsRotateOnZ = true;
  h.RunSeconds(1.0);
  const float t = eng::Time::TimeSinceStart();
  // A sawtooth: at clock t the scale is 1 + frac(t / 2).
  EXPECT_NEAR(pump->GetTransform()->GetLocalScale().x, 1.0f + (t * 0.5f - std::floor(t * 0.5f)), 0.06f);
  EXPECT_NEAR(spin->GetTransform()->GetEulerAngles().z, 90.0f, 5.0f);
}

TEST(MotionEffectsTest, RepeatMoveWithoutWidthStaysPut) {
  eng::test::EngineHarness h;
  auto* go = eng::GameObject::Create("sweep");
  auto* rect = eng::RectTransform::Of(go);
  rect->SetSizeDelta({0.0f, 50.0f});
  rect->SetAnchoredPosition({12.0f, 3.0f});
  go->AddComponent<RepeatMove>();
  h.RunFrames(10);
  EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(12.0f, 3.0f));
}

TEST(MotionEffectsTest, ParticleAutoDestroyWaitsForTheSystemToEnd) {
  eng::test::EngineHarness h;
  auto* plain = eng::GameObject::Create("plain");
  plain->AddComponent<ParticleAutoDestroy>();
  auto* burst = eng::GameObject::Create("burst");
  auto* system = burst->AddComponent<eng::ParticleSystem>();
  system->Play();
  eng::Ref<eng::GameObject> burstRef(burst);
  burst->AddComponent<ParticleAutoDestroy>();
  h.RunSeconds(0.5);
  EXPECT_TRUE(burstRef);
  system->Stop(true, eng::ParticleStopBehavior::StopEmittingAndClear);
  h.RunSeconds(0.2);
  EXPECT_FALSE(burstRef);
  h.RunSeconds(1.0);
  EXPECT_FALSE(plain->IsDestroying());
}

}  // namespace
