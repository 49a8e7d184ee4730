#include <gtest/gtest.h>

#include "chores/carwash/car_wash_system.h"
#include "chores/dirt/dirt_mask.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "tests/chores/dirt/chore_play.h"

namespace {

TEST(CarWashSystemTest, RubbingTheTurningCarCompletesAndReleaseStopsTheFoam) {
  ChorePlay<CarWashSystem> p(ChoresGameType::Chore_CarWash);
  ASSERT_TRUE(p.Ready());
  CarWashSystem& g = *p.game;
  EXPECT_EQ(g.vertCount, g.carMesh->VertexCount() - CarWashSystem::kMargin);
  EXPECT_TRUE(g.myCarRotationScript->IsEnabled());
  EXPECT_FLOAT_EQ(g.myCam->fieldOfView, g.DefaultCamFOV);
  // The dirty and clean looks are a pair from the same index.
  auto material = g.car->GetGameObject()->GetComponent<eng::Renderer>()->GetSharedMaterial();
  const std::string dirtyLook = material->GetTexture("_TexA");
  const std::size_t a = dirtyLook == g.dirty[0] ? 0 : 1;
  EXPECT_EQ(dirtyLook, g.dirty[a]);
  EXPECT_EQ(material->GetTexture("_TexB"), g.clean[a]);

  // Sweep the car's screen area over and over while it turns, holding all the time.
  const eng::Camera& cam = *g.myCam;
  const glm::vec2 lo = p.Screen(cam, {-1.35f, 0.05f, -1.35f}, true);
  const glm::vec2 hi = p.Screen(cam, {1.35f, 0.8f, 1.35f}, true);
  for (int sweep = 0; sweep < 12 && !p.host->isLevelCompleted; ++sweep) {
    for (float y = lo.y; y <= hi.y && !p.host->isLevelCompleted; y += 24.0f) {
      for (int i = 0; i <= 40; ++i) {
        const float f = static_cast<float>(i) / 40.0f;
        p.Hold({lo.x + (hi.x - lo.x) * (static_cast<int>(y) / 24 % 2 ? 1.0f - f : f), y});
      }
    }
  }
  ASSERT_TRUE(p.host->isLevelCompleted);
  EXPECT_TRUE(g.myFoam->IsPlaying());
  EXPECT_EQ(DirtMask::CountClean(g.carMesh->GetColors(), 0.9f), g.carMesh->VertexCount());
  // Input is off now, but letting go still stops the foam.
  p.Lift();
  EXPECT_FALSE(g.myFoam->IsEmitting());
}

}  // namespace
