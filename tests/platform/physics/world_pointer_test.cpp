/*
 * Puts a box collider and a counting handler on one object in front of a tagged camera, installs
 * the world pointer events on the current event system, then taps at the object's projected screen
 * position. The counters may move only when the tap lands on the box while a main camera is
 * active.
 */
#include <gtest/gtest.h>

#include "platform/physics/primitive_colliders.h"
#include "platform/physics/world_pointer.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

class Tapped final : public Component, public IPointer3DHandler {
  DW_COMPONENT(Tapped)

 public:
  int down = 0, clicks = 0;
  void OnMouseDown() override { ++down; }
  void OnMouseUpAsButton() override { ++clicks; }
};

TEST(WorldPointerTest, TapsReachTheColliderUnderThePointer) {
  EngineHarness h;
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->GetTransform()->SetPosition({0, 0, -10});
  Camera* cam = camObj->AddComponent<Camera>();
  GameObject* room = GameObject::Create("room");
  room->GetTransform()->SetPosition({2, 1, 0});
  room->AddComponent<BoxCollider>();
  auto* tapped = room->AddComponent<Tapped>();
  InstallWorldPointerEvents(*EventSystem::Current());

  // Projecting the object's own position gives a pixel on the box without writing down screen
  // coordinates.
  const glm::vec3 s = cam->WorldToScreenPoint({2, 1, 0});
  h.Tap({s.x, s.y});
  EXPECT_EQ(tapped->down, 1);
  EXPECT_EQ(tapped->clicks, 1);
  h.Tap({s.x, s.y - 400});  // beside it
  EXPECT_EQ(tapped->down, 1);

  // No main camera: no ray, no event.
  camObj->SetActive(false);
  EXPECT_FALSE(MainCameraScreenRay({s.x, s.y}));
  h.Tap({s.x, s.y});
  EXPECT_EQ(tapped->down, 1);
}

}  // namespace
}  // namespace eng::test
