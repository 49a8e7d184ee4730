#include <gtest/gtest.h>

#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/time/random.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

ParticleSystem* MakeEmitter() {
  auto* ps = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
  ps->emissionRate = 30.0f;
  ps->startLifetime = 1.0f;
  ps->startSpeed = 2.0f;
  ps->gravityModifier = 1.0f;
  ps->bursts = {{0.0f, 5}};
  return ps;
}

std::vector<Particle> RunEmitter(std::uint32_t seed) {
  EngineHarness h;
  Random::InitState(seed);
  ParticleSystem* ps = MakeEmitter();  // plays on awake
  h.RunFrames(20);
  return ps->Particles();
}

TEST(ParticleSystemTest, DeterministicUnderTheEngineSeed) {
  const std::vector<Particle> a = RunEmitter(7), b = RunEmitter(7), c = RunEmitter(8);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  bool differs = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].velocity, b[i].velocity);
    if (i < c.size() && a[i].position != c[i].position) differs = true;
  }
  EXPECT_TRUE(differs);
  // 5 from the burst plus 30 a second over 20 frames (1/3 s) = 10; none has died yet.
  EXPECT_EQ(a.size(), 15u);
}

TEST(ParticleSystemTest, StopEmittingLetsParticlesFinish) {
  EngineHarness h;
  ParticleSystem* ps = MakeEmitter();
  h.RunFrames(10);
  ASSERT_TRUE(ps->IsPlaying());
  const int alive = ps->ParticleCount();
  ps->Stop();
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsPlaying());  // still playing while its particles live
  h.RunFrames(10);
  EXPECT_LE(ps->ParticleCount(), alive);
  h.RunFrames(60);  // past every lifetime
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_FALSE(ps->IsAlive());

  ps->Play();
  h.RunFrames(1);
  EXPECT_GE(ps->ParticleCount(), 5);  // a fresh start fires the burst again
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST(ParticleSystemTest, OneShotEmitterFallsAndEnds) {
  EngineHarness h;
  ParticleSystem* ps = MakeEmitter();
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  ps->looping = false;
  ps->duration = 0.5f;
  ps->emissionRate = 0.0f;
  ps->startSpeed = 0.0f;
  ps->shape = ParticleShape::Point;
  ps->maxParticles = 3;
  ps->endColor = glm::vec4(1, 1, 1, 0);
  ps->Play();
  h.RunFrames(30);                    // 0.5 s
  ASSERT_EQ(ps->ParticleCount(), 3);  // the burst of 5, capped
  const Particle& p = ps->Particles()[0];
  EXPECT_NEAR(p.age, 29.0f / 60.0f, 1e-4f);  // born at the end of the first frame
  EXPECT_NEAR(p.velocity.y, -9.81f * p.age, 1e-3f);
  EXPECT_LT(p.position.y, 0.0f);
  EXPECT_NEAR(p.color.a, 1.0f - p.age, 1e-3f);  // fading over its one-second life
  EXPECT_FALSE(ps->IsEmitting());
  h.RunFrames(40);
  EXPECT_TRUE(ps->IsStopped());

  // Deactivating the object stops and clears; reactivating plays again (play on awake).
  ps->Play();
  h.RunFrames(1);
  ps->GetGameObject()->SetActive(false);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->GetGameObject()->SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());
}

}  // namespace
}  // namespace eng::test
