/*
 * Checks the conversions between world, viewport and screen space for perspective and orthographic
 * cameras, and how the main camera is chosen. Round trips show only that a conversion and its
 * inverse agree, and two matching mistakes would cancel out, so other tests compare against fixed
 * coordinates and the projection matrix. The expected pixels rely on the harness's 1080 x 1920
 * screen.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/render/camera.h"
#include "platform/render/math_util.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

// The expected values below depend on these settings: a field of view of 40 degrees gives a half
// angle of 20, and an orthographic size of 3 is half the visible height.
Camera* MakeCamera(const char* name, bool ortho, glm::vec3 pos, glm::vec3 euler) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(pos);
  go->GetTransform()->SetEulerAngles(euler);
  Camera* c = go->AddComponent<Camera>();
  c->orthographic = ortho;
  c->fieldOfView = 40.0f;
  c->orthographicSize = 3.0f;
  return c;
}

TEST(CameraTest, WorldScreenRoundTrips) {
  EngineHarness h;  // 1080 x 1920
  for (bool ortho : {false, true}) {
    // The camera is off-centre and turned about all three axes, so a swapped axis or wrong
    // rotation order cannot hide behind zeros.
    Camera* cam = MakeCamera("cam", ortho, {1, 2, -10}, {10, 20, 5});
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(2, -1, 3), glm::vec3(-1.5f, 4, 8)}) {
      const glm::vec3 s = cam->WorldToScreenPoint(p);
      EXPECT_TRUE(Near(cam->ScreenToWorldPoint(s), p)) << "ortho " << ortho;
      // The ray through the screen point passes through p.
      const Ray ray = cam->ScreenPointToRay({s.x, s.y});
      // The dot product is the distance along the ray to the point nearest p, provided the
      // direction has unit length. That point equals p only if the ray passes through it.
      const glm::vec3 onRay = ray.GetPoint(glm::dot(p - ray.origin, ray.direction));
      EXPECT_TRUE(Near(onRay, p)) << "ortho " << ortho;
    }
    const glm::vec3 vp = cam->WorldToViewportPoint({2, -1, 3});
    EXPECT_TRUE(Near(cam->ViewportToWorldPoint(vp), {2, -1, 3}));
  }
}

TEST(CameraTest, ScreenAxesAndDepth) {
  EngineHarness h;
  Camera* persp = MakeCamera("p", false, {0, 0, -10}, {0, 0, 0});
  // The centre of the screen is straight ahead, y grows upward from the bottom edge.
  EXPECT_TRUE(Near(persp->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}));
  const glm::vec3 above = persp->WorldToScreenPoint({0, 1, 0});
  const glm::vec3 right = persp->WorldToScreenPoint({1, 0, 0});
  EXPECT_GT(above.y, 960.0f);
  EXPECT_GT(right.x, 540.0f);
  // The top edge at depth d sits at d * tan(fov / 2) above the axis.
  const float top = 10.0f * std::tan(glm::radians(20.0f));
  // With these settings the height is 10 * tan(20 degrees), about 3.64 units.
  EXPECT_TRUE(Near(persp->ScreenToWorldPoint({540, 1920, 10}), {0, top, 0}));
  // Depth 0 through a perspective camera is the camera itself.
  EXPECT_TRUE(Near(persp->ScreenToWorldPoint({100, 100, 0}), {0, 0, -10}));

  Camera* ortho = MakeCamera("o", true, {0, 0, -10}, {0, 0, 0});
  EXPECT_TRUE(Near(ortho->ScreenToWorldPoint({540, 1920, 0}), {0, 3, -10}));
  // Half the width is 3 * 1080 / 1920 = 1.6875 units, and a depth of 2 from z = -10 lands on z =
  // -8.
  EXPECT_TRUE(Near(ortho->ScreenToWorldPoint({1080, 0, 2}), {3.0f * 1080 / 1920, -3, -8}));
  EXPECT_TRUE(Near(ortho->ScreenPointToRay({0, 0}).direction, {0, 0, 1}));
}

TEST(CameraTest, ProjectionMatrixAgreesWithScreenPoints) {
  EngineHarness h;
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera("cam", ortho, {1, 2, -10}, {10, 20, 5});
    const glm::vec3 p(2, -1, 3);
    const glm::vec4 clip = cam->GetProjectionMatrix() * cam->GetViewMatrix() * glm::vec4(p, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 s = cam->WorldToScreenPoint(p);
    // Clip coordinates divided by w run from -1 to 1; halving and adding 0.5 maps them to 0 to 1,
    // then to pixels.
    EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 1080, s.x, 0.05f);
    EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 1920, s.y, 0.05f);
    // A depth strictly inside -1 to 1 puts the point between the near and far planes.
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
  }
}

TEST(CameraTest, MainCameraLookup) {
  EngineHarness h;
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* first = MakeCamera("first", false, {}, {});
  Camera* tagged = MakeCamera("tagged", false, {}, {});
  EXPECT_EQ(Camera::Main(), first);  // nothing tagged: the first enabled
  tagged->GetGameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), tagged);
  // A disabled camera and one on an inactive object are both passed over, even when tagged.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), first);
  first->GetGameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  tagged->SetEnabled(true);
  first->GetGameObject()->SetActive(true);
  first->depth = 5;
  tagged->depth = -1;
  // This must be fatal, because the next line indexes the list.
  ASSERT_EQ(Camera::AllCameras().size(), 2u);
  EXPECT_EQ(Camera::AllCameras()[0], tagged);  // draw order by depth
}

}  // namespace
}  // namespace eng::test
