#include <gtest/gtest.h>

#include "chores/dirt/dirt_mask.h"
#include "chores/fridge/fridge_system.h"
#include "tests/chores/dirt/chore_play.h"

namespace {

TEST(FridgeSystemTest, RasterRubCompletesPushesMagnetsAndRemovesSpiders) {
  ChorePlay<FridgeSystem> p(ChoresGameType::Chore_Refrigerator);
  ASSERT_TRUE(p.Ready());
  FridgeSystem& g = *p.game;
  EXPECT_EQ(g.mesh->VertexCount(), 61 * 41 + FridgeSystem::kMargin);
  EXPECT_EQ(g.vcount, 61 * 41);
  EXPECT_EQ(DirtMask::CountClean(g.mesh->GetColors(), 0.0f), 0);  // starts black
  eng::GameObject* spider = eng::GameObject::Find("Spider");
  eng::GameObject* magnet = eng::GameObject::Find("Magnet");
  ASSERT_TRUE(spider && magnet);
  eng::GameObject* hint = eng::GameObject::Find("HintHand");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->ActiveInHierarchy());

  // Rub the door row by row, a point a frame, the way a finger would.
  const eng::Camera& cam = *g.myCam;
  for (float y = 0.1f; y <= 3.15f && !p.host->isLevelCompleted; y += 0.14f) {
    for (int i = 0; i <= 24; ++i) {
      const float x = -0.9f + 1.8f * static_cast<float>(i) / 24.0f;
      p.Hold(p.Screen(cam, {(static_cast<int>(y / 0.14f) % 2) ? -x : x, y, -0.5f}, true));
    }
  }
  p.Lift();
  // The first press put the hint away and marked the fridge's tutorial, so its hand loop is over.
  EXPECT_FALSE(hint->ActiveSelf());
  EXPECT_TRUE(g.IsTutorialComplete());
  ASSERT_TRUE(p.RunUntilComplete());
  EXPECT_FALSE(spider->ActiveSelf());
  EXPECT_EQ(magnet->GetTransform()->GetParent(), g.GetTransform());
  EXPECT_GT(p.haptics, 0);
  // The host's CleanAll whitened the whole mask, hidden shell included; touches do nothing now.
  EXPECT_EQ(DirtMask::CountClean(g.mesh->GetColors(), 0.9f), g.mesh->VertexCount());
  EXPECT_FALSE(g.InputActive);
}

}  // namespace
