/*
 * These helpers each depend on a camera: one places a wind object by two cameras, one turns an
 * object to a camera found by name, and one picks up the camera on its own object. The tests build
 * the cameras as plain scene objects. They let frames pass where the component works by itself,
 * and call SetView directly where it works on request.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"
#include "ui/effects/placement_aids.h"

namespace {

TEST(PlacementAids, WindGoesWhereTheParticleCameraSeesTheTargetOneSecondAfterStart) {
  eng::test::EngineHarness h;
  auto* sceneCam = eng::GameObject::Create("SceneCam")->AddComponent<eng::Camera>();
  sceneCam->GetTransform()->SetPosition({0, 0, -10});
  auto* particleCam = eng::GameObject::Create("ParticleCam")->AddComponent<eng::Camera>();
  particleCam->orthographic = true;
  // The second camera has another projection and stands 100 units aside, so copying the target's
  // world position would not give the same screen point.
  particleCam->GetTransform()->SetPosition({100, 0, -10});
  eng::GameObject* target = eng::GameObject::Create("Target");
  target->GetTransform()->SetPosition({2, 1, 0});
  eng::GameObject* wind = eng::GameObject::Create("Wind");
  auto* setUp = eng::GameObject::Create("SetUp")->AddComponent<WindZoneTargetSetUp>();
  setUp->target = target->GetTransform();
  setUp->targetCamera = sceneCam;
  setUp->particleCamera = particleCam;
  setUp->wind = wind->GetTransform();

  // Stops at 0.9 s, before the one-second mark; the next run goes on to 1.1 s, just past it.
  h.RunSeconds(0.9);
  EXPECT_EQ(wind->GetTransform()->GetPosition(), glm::vec3(0.0f));
  h.RunSeconds(0.2);
  const glm::vec3 placed = wind->GetTransform()->GetPosition();
  const glm::vec3 a = particleCam->WorldToScreenPoint(placed);
  const glm::vec3 b = sceneCam->WorldToScreenPoint(target->GetTransform()->GetPosition());
  EXPECT_LT(glm::length(a - b), 1e-2f) << "the same screen point at the same depth";
  // Moved after the placement, so a component that kept following its target would shift the wind
  // during the next 1.5 s.
  target->GetTransform()->SetPosition({-3, 0, 0});
  h.RunSeconds(1.5);
  EXPECT_EQ(wind->GetTransform()->GetPosition(), placed) << "once";
}

TEST(PlacementAids, LookAtCameraTurnsToThe3DCameraOrSaysItIsMissing) {
  eng::test::EngineHarness h;
  auto* look = eng::GameObject::Create("Sign")->AddComponent<LookAtCamera>();
  {
    // The capture is scoped to the first call, made before an object named 3DCamera exists.
    eng::LogCapture cap;
    look->SetView();
    EXPECT_TRUE(cap.Contains("3DCamera"));
    EXPECT_FALSE(look->mainCam);
  }
  eng::GameObject* camera = eng::GameObject::Create("3DCamera");
  camera->GetTransform()->SetPosition({10, 0, 0});
  look->SetView();
  EXPECT_EQ(look->mainCam.Get(), camera->GetTransform());
  // The sign stands at the origin and the camera at (10, 0, 0), so the forward direction must be
  // the unit vector along x.
  EXPECT_LT(glm::length(look->GetTransform()->Forward() - glm::vec3(1, 0, 0)), 1e-5f);
}

TEST(PlacementAids, PostEffectTakesItsCamera) {
  eng::test::EngineHarness h;
  eng::GameObject* o = eng::GameObject::Create("Cam");
  auto* cam = o->AddComponent<eng::Camera>();
  auto* post = o->AddComponent<PostEffect>();
  h.RunFrames(1);
  EXPECT_EQ(post->AttachedCamera.Get(), cam);
}

}  // namespace
