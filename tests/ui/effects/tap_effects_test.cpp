/*
 * One test sends taps through the camera, the collider and the event system to TapAnimation; the
 * other activates ObjectAnimate, which needs no input. Both follow the scale frame by frame, since
 * a pop or punch is visible only on the way and ends where it began. What they guard most is that
 * return: repeated taps or a deactivation must not leave a changed scale behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/primitive_colliders.h"
#include "platform/physics/world_pointer.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"
#include "tests/support/engine_harness.h"
#include "ui/effects/tap_effects.h"

namespace {

TEST(TapEffects, APressOnTheColliderPopsAndEveryPopEndsAtUnitScale) {
  eng::test::EngineHarness h;
  eng::GameObject* camObj = eng::GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->GetTransform()->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<eng::Camera>();
  eng::GameObject* box = eng::GameObject::Create("Box");
  box->AddComponent<eng::BoxCollider>();
  box->AddComponent<TapAnimation>();
  eng::InstallWorldPointerEvents(*eng::EventSystem::Current());
  // The tap is given in screen pixels, so the box's centre at the origin is projected through the
  // camera first.
  const glm::vec3 s = cam->WorldToScreenPoint({0, 0, 0});

  h.Tap({s.x, s.y});
  float peak = 0.0f;
  for (int i = 0; i < 30; ++i) {
    // Sampled before the frame runs, so the scale right after the tap counts too.
    peak = std::max(peak, box->GetTransform()->GetLocalScale().x);
    EXPECT_EQ(box->GetTransform()->GetLocalScale().z, 1.0f);
    h.RunFrames(1);
  }
  EXPECT_FLOAT_EQ(peak, 1.1f);
  EXPECT_EQ(box->GetTransform()->GetLocalScale(), glm::vec3(1.0f));

  // Presses in quick succession never leave it larger.
  for (int i = 0; i < 4; ++i) {
    // Three frames apart, so a pop that took the current scale as its base could build on the one
    // before.
    h.Tap({s.x, s.y});
    h.RunFrames(3);
  }
  h.RunSeconds(0.45);
  EXPECT_EQ(box->GetTransform()->GetLocalScale(), glm::vec3(1.0f));

  h.Tap({s.x + 300.0f, s.y});  // beside it
  EXPECT_EQ(box->GetTransform()->GetLocalScale(), glm::vec3(1.0f));
}

TEST(TapEffects, ObjectAnimatePunchesOnActivationAndLoopsOnlyWhenAsked) {
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    eng::test::EngineHarness h;
    eng::GameObject* gift = eng::GameObject::Create("Gift");
    gift->SetActive(false);
    // A rest scale other than 1 tells a return to rest from a reset to unit scale.
    gift->GetTransform()->SetLocalScale(glm::vec3(2.0f));
    gift->AddComponent<ObjectAnimate>()->loop = loop;
    gift->SetActive(true);
    // Gives the largest distance of the x scale from the rest value 2 in the given time. Zero
    // would mean that nothing moved.
    auto swing = [&](double seconds) {
      float most = 0.0f;
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        h.RunFrames(1);
        most = std::max(most, std::abs(gift->GetTransform()->GetLocalScale().x - 2.0f));
      }
      return most;
    };
    EXPECT_GT(swing(1.05), 0.05f);
    // The first window of 1.05 s has used up the first punch, so movement in the next second can
    // come only from a loop.
    EXPECT_EQ(swing(1.0) > 0.05f, loop) << "a second punch only when looping";

    gift->SetActive(false);
    // Checked without running a frame: the deactivation itself has to restore the scale, since a
    // looping punch may be under way.
    EXPECT_EQ(gift->GetTransform()->GetLocalScale(), glm::vec3(2.0f)) << "deactivated: back at rest";
    h.RunSeconds(1.0);
    EXPECT_EQ(gift->GetTransform()->GetLocalScale(), glm::vec3(2.0f));
    gift->SetActive(true);
    h.RunSeconds(1.1);
    EXPECT_EQ(gift->GetTransform()->GetLocalScale(), glm::vec3(2.0f)) << "each punch ends on the rest scale";
  }
}

}  // namespace
