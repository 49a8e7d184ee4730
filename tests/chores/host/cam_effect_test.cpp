/*
 * Checks the start view of a chore: the camera zooms from a wide size to its target size while
 * renderers are hidden, and follows the object it belongs to. The fixture builds an orthographic
 * camera and an inactive target carrying the effect, so a test can still change the effect's
 * fields before activating the target starts it. The tests then step simulated time and compare
 * the camera with values worked out from the half-second wait, the 1.5-second linear zoom and the
 * follow speed.
 */
#include <gtest/gtest.h>

#include "chores/host/cam_effect.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace {

class CamEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* camObj = eng::GameObject::Create("Cam");
    camObj->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    cam = camObj->AddComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 3.0f;
    target = eng::GameObject::Create("Target");
    // Inactive before the effect is added, so nothing starts until a test calls SetActive(true).
    target->SetActive(false);
    shown = target->AddComponent<eng::MeshRenderer>();
    eng::GameObject* child = eng::GameObject::Create("Hidden", target->GetTransform());
    child->SetActive(false);
    inactiveChild = child->AddComponent<eng::MeshRenderer>();
    effect = target->AddComponent<camEffect>();
    effect->cam = cam;
    effect->ToFOV = 4.0f;
  }

  eng::test::EngineHarness h;
  eng::Camera* cam = nullptr;
  eng::GameObject* target = nullptr;
  eng::MeshRenderer* shown = nullptr;
  eng::MeshRenderer* inactiveChild = nullptr;
  camEffect* effect = nullptr;
};

TEST_F(CamEffectTest, ZoomsFromWideToItsSizeHidingEveryRendererUnderItUntilDone) {
  eng::LogCapture cap;
  target->SetActive(true);
  EXPECT_FLOAT_EQ(cam->orthographicSize, camEffect::kStartSize);
  ASSERT_EQ(effect->renderers.size(), 2u);  // the inactive child's renderer too
  EXPECT_FALSE(shown->IsEnabled());
  EXPECT_FALSE(inactiveChild->IsEnabled());

  // Something else sets the size during the half-second wait: the zoom still starts from 8.85.
  h.RunSeconds(0.25);
  // If the zoom started from the live size, halfway would be (1 + 4) / 2 = 2.5. Starting from 8.85
  // gives 6.425, which is what the check below expects.
  cam->orthographicSize = 1.0f;
  h.RunSeconds(0.25 + 0.75);
  EXPECT_NEAR(cam->orthographicSize, (camEffect::kStartSize + 4.0f) / 2.0f, 0.1f);  // linear, halfway
  EXPECT_FALSE(shown->IsEnabled());
  EXPECT_FALSE(cap.Contains("Enabling Renderers"));
  h.RunSeconds(0.8);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 4.0f);
  EXPECT_TRUE(shown->IsEnabled());
  EXPECT_TRUE(inactiveChild->IsEnabled());
  EXPECT_TRUE(cap.Contains("Enabling Renderers"));
}

TEST_F(CamEffectTest, CameraFollowsTheObjectAtFourUnitsASecondKeepingItsOffset) {
  effect->renderers = {shown};  // only the ones given are hidden
  target->SetActive(true);
  EXPECT_TRUE(inactiveChild->IsEnabled());
  EXPECT_EQ(effect->offsetDistance, glm::vec3(0.0f, 0.0f, -10.0f));

  // At 4 units a second the camera covers 2 of the 3 units in half a second and arrives after 0.75
  // s, so the second half-second ends exactly on the destination.
  target->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
  h.RunSeconds(0.5);
  EXPECT_NEAR(cam->GetTransform()->GetPosition().x, 2.0f, 0.07f);
  EXPECT_FLOAT_EQ(cam->GetTransform()->GetPosition().z, -10.0f);
  h.RunSeconds(0.5);
  EXPECT_EQ(cam->GetTransform()->GetPosition(), glm::vec3(3.0f, 0.0f, -10.0f));
  EXPECT_EQ(effect->dest, glm::vec3(3.0f, 0.0f, -10.0f));
}

TEST_F(CamEffectTest, AZoomStartedAgainForTheSameViewReplacesTheRunningOne) {
  int done = 0;
  auto count = [&done] { ++done; };
  StartViewZoom(cam, camEffect::kStartSize, 4.0f, effect, count);
  h.RunSeconds(1.0);  // halfway through the wait and the first part of the zoom
  // By now the first run has shrunk the view to about 7.23. The restart puts it back to 8.85 and
  // begins a new wait, so the end moves from 2.0 s to 3.0 s and only the second callback fires.
  StartViewZoom(cam, camEffect::kStartSize, 4.0f, effect, count);
  h.RunSeconds(0.25);
  EXPECT_FLOAT_EQ(cam->orthographicSize, camEffect::kStartSize) << "the first zoom kept shrinking it";
  h.RunSeconds(1.0);  // past the first zoom's end
  EXPECT_EQ(done, 0);
  h.RunSeconds(1.0);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 4.0f);
}

TEST_F(CamEffectTest, WithoutACameraItLeavesTheRenderersShown) {
  eng::LogCapture cap;
  effect->cam = nullptr;
  target->SetActive(true);
  // Longer than the two seconds a normal start view takes, so renderers hidden by mistake and
  // restored at the end would not be the only thing seen.
  h.RunSeconds(2.5);
  EXPECT_TRUE(shown->IsEnabled());
  EXPECT_TRUE(cap.Contains("a start view without a camera"));
}

}  // namespace
