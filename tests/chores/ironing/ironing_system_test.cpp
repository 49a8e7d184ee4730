#include <gtest/gtest.h>

#include "chores/dirt/dirt_mask.h"
#include "chores/host/cam_effect.h"
#include "chores/ironing/ironing_system.h"
#include "tests/chores/dirt/chore_play.h"

namespace {

TEST(IroningSystemTest, DragIsClampedTurnsOnlyPastAPixelAndIroningCompletes) {
  ChorePlay<IroningSystem> p(ChoresGameType::Chore_Ironing);
  ASSERT_TRUE(p.Ready());
  IroningSystem& g = *p.game;
  EXPECT_EQ(g.vertCount, 25 * 25);
  const eng::Camera& cam = *g.cam;
  eng::Transform& iron = *g.quad;
  auto inBox = [&] {
    const glm::vec3 q = iron.GetPosition();
    return q.x >= g.min.x - 1e-4f && q.x <= g.max.x + 1e-4f && q.y >= g.min.y - 1e-4f &&
           q.y <= g.max.y + 1e-4f && q.z == IroningSystem::kIronDepth;
  };

  // The start view opens wide with the iron hidden, enabled by the game from under its view.
  ASSERT_EQ(g.camMoves.size(), 1u);
  EXPECT_TRUE(g.camMoves[0]->IsEnabled());
  EXPECT_FLOAT_EQ(cam.orthographicSize, camEffect::kStartSize);
  eng::Renderer* ironLook = g.camMoves[0]->renderers.at(0).Get();
  ASSERT_NE(ironLook, nullptr);
  EXPECT_FALSE(ironLook->IsEnabled());

  // Under a pixel from the press point the iron does not turn.
  const glm::vec2 press = p.Screen(cam, iron.GetPosition());
  p.Hold(press);
  for (int i = 0; i < 10; ++i) p.Hold(press + glm::vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(g.tr_IronParent->GetLocalEulerAngles().z, 0.0f);

  // Dragging far off the board: the iron stops at the box, turning toward the drag.
  for (int i = 0; i < 120; ++i) {
    p.Hold(p.Screen(cam, {6.0f, 6.0f, 9.0f}));
    ASSERT_TRUE(inBox());
  }
  EXPECT_NEAR(iron.GetPosition().x, g.max.x, 1e-3f);
  EXPECT_NEAR(iron.GetPosition().y, g.max.y, 1e-3f);
  EXPECT_NE(g.tr_IronParent->GetLocalEulerAngles().z, 0.0f);
  p.Lift();
  EXPECT_FLOAT_EQ(cam.orthographicSize, 3.2f);  // zoomed in after 2 s, the iron shown
  EXPECT_TRUE(ironLook->IsEnabled());

  // Iron the cloth row by row: press on the iron, then lead it with the finger.
  p.Hold(p.Screen(cam, iron.GetPosition()));
  for (int row = 0; row <= 10 && !p.host->isLevelCompleted; ++row) {
    const float y = 1.5f - 0.3f * static_cast<float>(row);
    for (float x : {row % 2 ? 1.5f : -1.5f, row % 2 ? -1.5f : 1.5f}) {
      const glm::vec3 target(x, y, 9.0f);
      for (int f = 0; f < 120 && glm::distance(iron.GetPosition(), target) > 0.02f; ++f) {
        p.Hold(p.Screen(cam, target));
        ASSERT_TRUE(inBox());
      }
    }
  }
  p.Lift();
  ASSERT_TRUE(p.RunUntilComplete());
  EXPECT_FALSE(g.InputActive);
}

}  // namespace
