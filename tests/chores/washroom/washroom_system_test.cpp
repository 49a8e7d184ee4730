#include <gtest/gtest.h>

#include <memory>

#include "chores/dirt/dirt_mask.h"
#include "chores/washroom/washroom_system.h"
#include "tests/chores/dirt/chore_play.h"

namespace {

using Play = ChorePlay<WashroomSystem>;

// The first seed from 1 whose draw spawns the wanted wall.
std::unique_ptr<Play> PlayWall(int index) {
  for (std::uint32_t seed = 1; seed < 64; ++seed) {
    auto p = std::make_unique<Play>(ChoresGameType::Chore_Washroom, seed);
    if (p->Ready() && p->game->templateIndex == index) return p;
  }
  return nullptr;
}

int Clean(const WashroomSystem& g) { return DirtMask::CountClean(g.mMesh->GetColors(), 0.9f); }

TEST(WashroomSystemTest, TopStripRestsTheBrushTowelIsNotPaintedAndARubCompletes) {
  auto p = PlayWall(0);
  ASSERT_TRUE(p);
  WashroomSystem& g = *p->game;
  const int n = g.mMesh->VertexCount();
  EXPECT_EQ(g.vCount, n - 120);
  const eng::Camera& cam = *g.cam;

  // A touch in the top 22 % of the screen sends the brush to its rest point and paints nothing.
  p->Hold(p->Screen(cam, {0.0f, -1.0f, 0.0f}, true));
  p->Hold(p->Screen(cam, {0.0f, -1.0f, 0.0f}, true));
  for (int i = 0; i < 30; ++i) p->Hold({540.0f, 0.8f * 1920.0f});
  EXPECT_LT(glm::distance(g.brush->GetTransform()->GetPosition(), WashroomSystem::kRestPoint), 0.01f);
  const int before = Clean(g);
  p->Lift();

  // On the towel the brush moves over it without painting.
  eng::GameObject* towel = eng::GameObject::Find("Towel");
  ASSERT_NE(towel, nullptr);
  const glm::vec3 towelAt = towel->GetTransform()->GetPosition();
  for (int i = 0; i < 20; ++i) p->Hold(p->Screen(cam, towelAt, true));
  EXPECT_LT(glm::distance(glm::vec2(g.brush->GetTransform()->GetPosition()), glm::vec2(towelAt)), 0.05f);
  EXPECT_EQ(Clean(g), before);
  p->Lift();

  // Scrub the wall row by row.
  for (int row = 0; row <= 16 && !p->host->isLevelCompleted; ++row) {
    const float y = -2.95f + 0.25f * static_cast<float>(row);
    for (int i = 0; i <= 40; ++i) {
      const float x = -1.95f + 3.9f * static_cast<float>(row % 2 ? 40 - i : i) / 40.0f;
      p->Hold(p->Screen(cam, {x, y, -0.1f}, true));
    }
  }
  p->Lift();
  ASSERT_TRUE(p->RunUntilComplete());
  EXPECT_EQ(Clean(g), n);  // whitened by the host
}

TEST(WashroomSystemTest, ThirdWallLeavesOutItsWiderMargin) {
  auto p = PlayWall(2);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->game->vCount, p->game->mMesh->VertexCount() - 340);
}

}  // namespace
