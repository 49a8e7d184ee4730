// The bubbles' flight paths in the house scene: on screen, in front of the house and clear of the element
// list for the whole flight, wherever the player has slid the house camera and while it zooms in, and drawn
// over the house.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "house/cameras/home_view_camera_rotation.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "tests/core/game/house_fixture.h"
#include "ui/bubbles/bubble_templates.h"
#include "ui/bubbles/virus_manager.h"

namespace {

using house_test::HouseFixture;

class BubbleView : public HouseFixture {
 protected:
  // Every path, sampled every quarter unit, as the house camera sees it.
  void ExpectPathsOnScreen(const eng::Camera& camera) {
    VirusManager* manager = gm->virusManager.Get();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->paths.empty());
    for (const auto& path : manager->paths) {
      ASSERT_GT(path->Length(), 5.0f);
      for (float d = 0.0f; d <= path->Length(); d += 0.25f) {
        const glm::vec3 v = camera.WorldToViewportPoint(path->GetPointAtDistance(d, EndOfPathMode::Stop));
        SCOPED_TRACE(path->GetName() + " at " + std::to_string(d));
        EXPECT_GT(v.x, 0.03f);
        EXPECT_LT(v.x, 0.97f);
        // Above the element list (the bottom 40 % of the screen), below the top bar.
        EXPECT_GT(v.y, 0.42f);
        EXPECT_LT(v.y, 0.92f);
        // In front of the camera and well before the house, so a tap meets the bubble first.
        EXPECT_GT(v.z, camera.nearClipPlane);
        EXPECT_LT(v.z, 16.0f);
      }
    }
  }
};

TEST_F(BubbleView, PathsStayOnScreenWhileTheHouseCameraSlidesAndZooms) {
  LoadAndStart({house_test::SmallHome()});
  HomeViewCameraRotation* rig = gm->homeViewCameraRotation.Get();
  ASSERT_NE(rig, nullptr);
  eng::Camera* camera = rig->outerCam.Get();
  ASSERT_NE(camera, nullptr);
  {
    SCOPED_TRACE("at rest");
    ExpectPathsOnScreen(*camera);
  }

  // A focus on the far corner of the camera's rectangle: the rig slides there and the view narrows.
  rig->SetTarget(glm::vec3(HomeViewCameraRotation::kMinX, 0.0f, HomeViewCameraRotation::kMaxZ));
  harness.RunSeconds(1.0);
  ASSERT_LT(camera->fieldOfView, HomeViewCameraRotation::kRestFieldOfView - 5.0f);
  {
    SCOPED_TRACE("focused on a corner");
    ExpectPathsOnScreen(*camera);
  }

  // A bubble writes no depth, so it must be drawn after the house, or the house behind it paints over it.
  VirusBehaviour* bubble = gm->virusManager->Spawn(VirusManager::RV_KEY);
  ASSERT_NE(bubble, nullptr);
  harness.RunFrames(1);
  const std::vector<eng::Renderer*> order = eng::RenderWorld::Current()->VisibleRenderers(*camera);
  const auto at = std::find(order.begin(), order.end(), bubble->spriteRenderer.Get());
  ASSERT_NE(at, order.end()) << "the bubble is in view";
  const auto lastMesh = std::find_if(order.rbegin(), order.rend(), [](const eng::Renderer* r) {
    return r->Kind() == eng::RendererKind::Mesh;
  });
  ASSERT_NE(lastMesh, order.rend()) << "the house is in view";
  EXPECT_GT(at - order.begin(), order.rend() - lastMesh - 1) << "drawn after every mesh of the house";
}

}  // namespace
