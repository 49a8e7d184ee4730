// The bounding-box outline drawn by the desktop back end once developer drawing is switched on.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "core/devtools/draw_gizmo_bb.h"
#include "platform/render/camera.h"
#include "platform/render/gizmos.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "tests/platform/backends/desktop_fixture.h"

namespace {

int YellowPixels(const eng::ImageRgba& img) {
  int count = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const eng::ColorRgba8 c = img.PixelFromBottom(x, y);
      if (c.r > 200 && c.g > 200 && c.b < 80) ++count;
    }
  return count;
}

}  // namespace

class GizmoRenderTest : public eng::test::DesktopFixture {};

TEST_F(GizmoRenderTest, TheOutlineShowsOnlyWhileDeveloperDrawingIsOn) {
  eng::GameObject* cam = eng::GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
  cam->AddComponent<eng::Camera>()->backgroundColor = {0.1f, 0.1f, 0.1f, 1.0f};
  eng::GameObject* box = eng::GameObject::Create("Box");
  box->AddComponent<eng::MeshFilter>()->SetMesh(eng::MakeBox(glm::vec3(2.0f)));
  box->AddComponent<eng::MeshRenderer>();
  box->AddComponent<DrawGizmoBB>()->color = glm::vec4(1.0f, 1.0f, 0.0f, 0.1f);

  Frames(2);
  EXPECT_EQ(YellowPixels(Capture()), 0);

  eng::Gizmos::Current()->SetEnabled(true);
  Frames(2);
  // Twelve edges, four of them seen end on: some hundreds of pixels, drawn opaque.
  EXPECT_GT(YellowPixels(Capture()), 200);
}
