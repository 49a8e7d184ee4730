/*
 * Builds a small scene of meshes, sprites and a line, then checks which renderers a camera gets
 * and in what order. Objects differ in depth, layer, material and enabled state so that one reason
 * decides each place in the list. The later checks cover bounds and the removal of destroyed
 * renderers.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/render/shader_properties.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

// Makes a box two units wide centred on pos, with a mesh and a material of its own.
MeshRenderer* MakeBoxAt(const char* name, glm::vec3 pos, const char* shader, int layer = 0) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(pos);
  go->SetLayer(layer);
  go->AddComponent<MeshFilter>()->SetSharedMesh(MakeBox({2, 2, 2}));
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(std::make_shared<Material>(shader));
  return r;
}

TEST(RenderWorldTest, VisibleRenderersInDrawOrder) {
  EngineHarness h;
  Camera* cam = GameObject::Create("cam")->AddComponent<Camera>();
  cam->GetTransform()->SetPosition({0, 0, -10});
  // Clears bit 5 only, so layer 5 is skipped and the other layers stay visible.
  cam->cullingMask = ~(1u << 5);
  MeshRenderer* farOpaque = MakeBoxAt("far", {0, 0, 20}, ShaderName::kLit);
  MeshRenderer* nearOpaque = MakeBoxAt("near", {0, 0, 0}, ShaderName::kLit);
  // Stands exactly where the near box stands, so only its layer can keep it out of the list.
  MeshRenderer* hidden = MakeBoxAt("hidden", {0, 0, 0}, ShaderName::kLit, 5);
  auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Create("coin", {200, 100});
  sprite->SetSharedMaterial(std::make_shared<Material>(ShaderName::kSprite));
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 30}, {1, 0, 30}});
  line->SetSharedMaterial(std::make_shared<Material>(ShaderName::kLine));
  // Nearest of all and without a material: a sprite still waits for the opaque meshes.
  auto* bare = GameObject::Create("bare")->AddComponent<SpriteRenderer>();
  bare->sprite = Sprite::Create("coin", {200, 100});
  bare->GetTransform()->SetPosition({0, 0, -5});
  MeshRenderer* disabled = MakeBoxAt("off", {0, 0, 1}, ShaderName::kLit);
  disabled->SetEnabled(false);

  RenderWorld& w = *RenderWorld::Current();
  // Opaque front to back, then transparent back to front.
  std::vector<Renderer*> want = {nearOpaque, farOpaque, line, sprite, bare};
  // From the camera at z -10 the opaque boxes are 10 and 30 away. Behind them in the order come
  // the line at 40, the sprite at 10 and the bare sprite at 5.
  EXPECT_EQ(w.VisibleRenderers(*cam), want);
  EXPECT_NE(hidden, nullptr);

  // World bounds follow the transform.
  EXPECT_EQ(farOpaque->GetBounds().center, glm::vec3(0, 0, 20));
  farOpaque->GetTransform()->SetLocalScale({2, 1, 1});
  // No frame runs after the scale change, so the bounds must be up to date when read: 2 units
  // times 2 gives 4.
  EXPECT_EQ(farOpaque->GetBounds().GetSize(), glm::vec3(4, 2, 2));

  EXPECT_EQ(sprite->GetBounds().GetSize(), glm::vec3(2, 1, 0));  // 100 pixels a unit

  Destroy(nearOpaque->GetGameObject());
  h.RunFrames(1);
  // Seven renderers were made. The destroyed box and the disabled one are gone, while the one on
  // layer 5 still counts because the mask belongs to the camera.
  EXPECT_EQ(w.Renderers().size(), 5u);  // far, hidden, sprite, line, bare
}

}  // namespace
}  // namespace eng::test
