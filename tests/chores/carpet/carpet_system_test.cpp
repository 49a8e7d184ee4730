/*
 * Plays the carpet chore with a scripted finger and checks that the brush stays on the carpet, the
 * view zooms in and brushing completes the level. The brush trails the finger, so the test aims
 * the pointer ahead and waits for the brush to arrive.
 */
#include <gtest/gtest.h>

#include "chores/carpet/cam_carpet.h"
#include "chores/carpet/carpet_system.h"
#include "chores/dirt/dirt_mask.h"
#include "tests/chores/dirt/chore_play.h"

namespace {

// The cut-off lies above 0.999: that share is reported as it is, while 0.9995 is rounded up to 1.
TEST(CarpetSystemTest, ANearlyWholeShareIsDone) {
  EXPECT_FLOAT_EQ(CarpetSystem::Reported(0.9995f), 1.0f);
  EXPECT_FLOAT_EQ(CarpetSystem::Reported(0.999f), 0.999f);
  EXPECT_FLOAT_EQ(CarpetSystem::Reported(0.5f), 0.5f);
}

TEST(CarpetSystemTest, BrushStaysOnTheCarpetTheViewZoomsInAndBrushingCompletes) {
  ChorePlay<CarpetSystem> p(ChoresGameType::Chore_Carpet);
  ASSERT_TRUE(p.Ready());
  CarpetSystem& g = *p.game;
  const eng::Camera& cam = *g.cam;
  eng::Transform& brush = *g.quad;
  const glm::vec3 lo = g.boundry.GetMin(), hi = g.boundry.GetMax();
  auto onCarpet = [&] {
    const glm::vec3 b = brush.GetPosition();
    return b.x >= lo.x - 1e-4f && b.x <= hi.x + 1e-4f && b.z >= lo.z - 1e-4f && b.z <= hi.z + 1e-4f &&
           b.y == CarpetSystem::kBrushHeight;
  };
  EXPECT_FLOAT_EQ(cam.orthographicSize, camCarpet::kStartSize);

  // A drag far past the carpet's corner leaves the brush on the carpet.
  p.Hold(p.Screen(cam, brush.GetPosition()));
  // 150 frames are 2.5 s at 60 a second, enough for both the brush to reach the corner and the
  // zoom to end.
  for (int i = 0; i < 150; ++i) p.Hold(p.Screen(cam, {-8.0f, 1.0f, -8.0f}));
  EXPECT_TRUE(onCarpet());
  EXPECT_NEAR(brush.GetPosition().x, lo.x, 1e-3f);
  EXPECT_NEAR(brush.GetPosition().z, lo.z, 1e-3f);
  EXPECT_FLOAT_EQ(cam.orthographicSize, camCarpet::kEndSize);  // zoomed in after 2 s
  p.Lift();

  // Brush row by row, the finger leading the brush; the camera follows it.
  p.Hold(p.Screen(cam, brush.GetPosition()));
  for (int row = 0; row <= 10 && !p.host->isLevelCompleted; ++row) {
    const float z = -1.5f + 0.3f * static_cast<float>(row);
    // Even rows run from -1.5 to 1.5 and odd rows back, so the brush starts a row where it ended
    // the last.
    for (float x : {row % 2 ? 1.5f : -1.5f, row % 2 ? -1.5f : 1.5f}) {
      const glm::vec3 target(x, 1.0f, z);
      for (int f = 0; f < 120 && glm::distance(brush.GetPosition(), target) > 0.02f; ++f) {
        // The pixel is worked out anew each frame, because the camera moves with the brush and the
        // same carpet point shifts on screen.
        p.Hold(p.Screen(cam, target));
        ASSERT_TRUE(onCarpet());
      }
    }
  }
  p.Lift();
  ASSERT_TRUE(p.RunUntilComplete());
  EXPECT_EQ(DirtMask::CountClean(g.carpetMesh->GetColors(), CarpetSystem::kCleanLevel),
            g.carpetMesh->VertexCount());  // whitened by the host
}

}  // namespace
