/*
 * Makes the table saw's templates: tables with one to five blades, the controller that holds them,
 * the cut line and the boards to be sawn. A table sets out blade, dust emitter and cut line in
 * rows with the same spacing, so index i means the same cut in all three. A board is described by
 * strips and cut positions, from which its template builds the separate pieces and the named start
 * and end points.
 */
#include "scenes/woodshop/saw_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/game_object.h"
#include "woodshop/activity/rotate_me.h"
#include "woodshop/saw/saw_controller.h"
#include "woodshop/saw/shape_model.h"
#include "woodshop/saw/wooden_part_saw.h"

namespace WoodShopScene {
namespace {

const glm::vec4 kWood{0.8f, 0.62f, 0.42f, 1.0f};
const glm::vec4 kWoodDark{0.66f, 0.48f, 0.3f, 1.0f};
constexpr float kBoardThickness = 0.03f;
constexpr glm::vec3 kSawCameraPosition{0.0f, 2.0f, -1.6f};
constexpr glm::vec3 kSawCameraLookAt{0.0f, 0.0f, 0.1f};

std::shared_ptr<eng::Material> Lit(glm::vec4 color) {
  auto m = std::make_shared<eng::Material>(eng::ShaderName::kLit);
  m->SetColor(color);
  return m;
}

// The mesh moved by `offset`, so an object can sit at its parent's origin and still show off-centre.
std::shared_ptr<eng::Mesh> Shifted(std::shared_ptr<eng::Mesh> mesh, glm::vec3 offset) {
  // Changes the mesh it was given and returns the same pointer, so pass one that nothing else
  // uses. A pure shift leaves the normals valid.
  std::vector<glm::vec3> v = mesh->GetVertices();
  for (glm::vec3& p : v) p += offset;
  mesh->SetVertices(std::move(v));
  return mesh;
}

eng::GameObject* MeshObject(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                            std::shared_ptr<eng::Material> material) {
  eng::GameObject* o = eng::GameObject::Create(std::move(name), parent);
  o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(material));
  return o;
}

eng::GameObject* Dust(std::string name, eng::Transform* parent) {
  eng::GameObject* o = eng::GameObject::Create(std::move(name), parent);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = true;
  ps->startLifetime = 0.5f;
  ps->startSpeed = 0.6f;
  ps->startSize = 0.015f;
  ps->startColor = {0.93f, 0.82f, 0.62f, 1.0f};
  ps->gravityModifier = 0.3f;
  ps->emissionRate = 60.0f;
  ps->shape = eng::ParticleShape::Sphere;
  ps->shapeRadius = 0.02f;
  // Inactive as well as not playing on awake, so the object must be activated before any dust can
  // show.
  o->SetActive(false);
  return o;
}

// Spans local x 0..1 on the board's top: a negative x scale draws it back toward the cut's start.
eng::Template CutLineTemplate() {
  return eng::Template("SawCutLine", [](eng::GameObject& root) {
    // The box is centred, x -0.5 to 0.5; shifted by 0.5 it runs from 0 to 1. Scaling x then
    // lengthens the line from its starting point instead of from its middle.
    auto mesh = Shifted(eng::MakeBox({1.0f, 0.002f, 0.008f}), {0.5f, 0.0f, 0.0f});
    root.AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh);
    root.AddComponent<eng::MeshRenderer>()->SetSharedMaterial(Lit({0.55f, 0.1f, 0.08f, 1.0f}));
  });
}

void CutLineAt(eng::Transform* parent, int i) {
  eng::GameObject* line = eng::GameObject::Create("CutLine" + std::to_string(i + 1), parent);
  CutLineTemplate().BuildInto(*line);
  // The line is 0.002 thick, so a centre 0.001 above the board puts its underside on the surface
  // without sinking into it.
  line->GetTransform()->SetLocalPosition({0.0f, kBoardThickness + 0.001f, -kSawBladeSpacing * i});
  // An x scale of 0 gives the line no length at first; it is drawn out by raising the scale.
  line->GetTransform()->SetLocalScale({0.0f, 1.0f, 1.0f});
}

// ---------------------------------------------------------------- boards

struct Strip {
  float zMin, zMax;
  // In StoolBoard the strips carry 1, 2 and 3 after the cut that frees them, counted from 1, and
  // the strip that remains carries 0.
  int numberToDisable;
};

// A board of strips across z (each piece at the origin with its mesh in place, so pieces can be put
// back to zero), with straight cuts along x at the given z values.
eng::Template Board(std::string name, float width, std::vector<Strip> strips, std::vector<float> cutZ) {
  // Width, strips and cuts are captured by copy, because the template's function runs after this
  // call has returned.
  return eng::Template(name, [width, strips, cutZ](eng::GameObject& root) {
    eng::Transform* rt = root.GetTransform();
    eng::GameObject* shape = eng::GameObject::Create("Shape", rt);
    root.AddComponent<ShapeModel>()->shapeParent = shape->GetTransform();
    for (std::size_t i = 0; i < strips.size(); ++i) {
      const Strip& s = strips[i];
      // Each strip is 0.004 short, half of it at either edge, which leaves a fine seam between
      // neighbours: a strip from 0.2 to 0.4 gets a mesh from 0.202 to 0.398.
      const float depth = s.zMax - s.zMin - 0.004f;
      auto mesh = Shifted(eng::MakeBox({width, kBoardThickness, depth}, {4, 1, 2}),
                          {0.0f, kBoardThickness * 0.5f, 0.5f * (s.zMin + s.zMax)});
      eng::GameObject* piece = MeshObject("Piece" + std::to_string(i + 1), shape->GetTransform(), mesh,
                                          Lit(i % 2 ? kWoodDark : kWood));
      piece->AddComponent<WoodenPartSaw>()->numberToDisable = s.numberToDisable;
    }
    eng::GameObject* points = eng::GameObject::Create("Point", rt);
    // Cut i becomes a node named i + 1 with Point_S and Point_E children carrying the same number.
    // The ends lie on the board's side edges: a width of 0.76 gives x -0.38 to 0.38.
    for (std::size_t i = 0; i < cutZ.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      eng::GameObject* cut = eng::GameObject::Create(n, points->GetTransform());
      eng::GameObject* s = eng::GameObject::Create("Point_S" + n, cut->GetTransform());
      s->GetTransform()->SetLocalPosition({-0.5f * width, 0.0f, cutZ[i]});
      eng::GameObject* e = eng::GameObject::Create("Point_E" + n, cut->GetTransform());
      e->GetTransform()->SetLocalPosition({0.5f * width, 0.0f, cutZ[i]});
    }
  });
}

}  // namespace

// Expects at least one blade. With one, the span is 0 and the table top keeps its basic depth of
// 0.9.
eng::Template MakeSawTableTemplate(int blades) {
  return eng::Template("SawTable" + std::to_string(blades), [blades](eng::GameObject& root) {
    eng::Transform* rt = root.GetTransform();
    eng::GameObject* group = eng::GameObject::Create("Group", rt);
    eng::GameObject* camObj = eng::GameObject::Create("SawMain Camera", group->GetTransform());
    // Over the near edge of the board, the whole board and the blades' path in view in a tall window.
    camObj->GetTransform()->SetLocalPosition(kSawCameraPosition);
    // The direction is worked out from where the camera stands, so the position has to be set
    // first.
    camObj->GetTransform()->LookAt(kSawCameraLookAt);
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->depth = 1.0f;
    cam->fieldOfView = 50.0f;
    cam->nearClipPlane = 0.05f;
    cam->backgroundColor = {0.33f, 0.25f, 0.2f, 1.0f};

    eng::GameObject* machine = eng::GameObject::Create("TableSaw", group->GetTransform());
    const float span = kSawBladeSpacing * static_cast<float>(blades - 1);
    // The shift by half the span makes the top run from z 0.45 to -span - 0.45, the same margin
    // beyond the first and the last blade. Its upper face is at y -0.005, just under a board lying
    // at 0.
    MeshObject("Top", machine->GetTransform(),
               Shifted(eng::MakeBox({1.4f, 0.04f, span + 0.9f}), {0.0f, -0.025f, -0.5f * span}),
               Lit({0.45f, 0.47f, 0.5f, 1.0f}));
    eng::GameObject* bladeNode = eng::GameObject::Create("Blade", machine->GetTransform());
    eng::GameObject* dust = eng::GameObject::Create("WoodDustSaw", rt);
    eng::GameObject* lines = eng::GameObject::Create("CutLine", rt);
    const auto bladeMesh = eng::MakeRevolved({{0.12f, -0.003f}, {0.12f, 0.003f}}, 32, eng::RevolveAxis::X);
    // Blade, dust and cut line i all get z = -kSawBladeSpacing * i and a name ending in i + 1. The
    // first is at z 0 and the others follow toward the camera.
    for (int i = 0; i < blades; ++i) {
      const float z = -kSawBladeSpacing * static_cast<float>(i);
      // The blades share one mesh, but each has its own material, so one blade's emission can
      // change without lighting up the rest. It starts at black, with no glow.
      auto material = Lit({0.75f, 0.77f, 0.8f, 1.0f});
      material->SetColor(eng::ShaderProperty::kEmissionColor, {0.0f, 0.0f, 0.0f, 1.0f});
      eng::GameObject* blade =
          MeshObject("Blade" + std::to_string(i + 1), bladeNode->GetTransform(), bladeMesh, material);
      // Its own x is the disc's axis, across the cut: RotateMe.SpeedX spins it.
      blade->GetTransform()->SetLocalPosition({0.0f, -0.05f, z});
      // The yaw of 90 degrees lays the disc's axis along the table's z, so the blade stands in
      // line with cuts that run along x. With a radius of 0.12 and its centre at -0.05 it rises to
      // y 0.07, 0.04 above the board.
      blade->GetTransform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
      blade->AddComponent<RotateMe>();
      Dust("Dust" + std::to_string(i + 1), dust->GetTransform())
          ->GetTransform()
          ->SetLocalPosition({0.0f, kBoardThickness, z});
      CutLineAt(lines->GetTransform(), i);
    }
  });
}

eng::Template MakeSawControllerTemplate() {
  return eng::Template("SawController", [](eng::GameObject& root) {
    auto* c = root.AddComponent<SawController>();
    // Index i holds the table with i + 1 blades, so a table for n blades is found at n - 1.
    for (int i = 0; i < 5; ++i) c->sawTables[i] = MakeSawTableTemplate(i + 1);
    c->cutLineTemplate = CutLineTemplate();
    c->cuttingMaterial = Lit({0.98f, 0.8f, 0.45f, 1.0f});
  });
}

void RegisterSawBoards() {
  // Three cuts of 0.76 across a stool's seat board, one strip freed by each.
  eng::TemplateRegistry::Register(
      Board("StoolBoard", 0.76f, {{0.2f, 0.4f, 1}, {0.0f, 0.2f, 2}, {-0.2f, 0.0f, 3}, {-0.4f, -0.2f, 0}},
            {0.2f, 0.0f, -0.2f}));
  // Both cuts lie on edges that neighbouring strips share: 0.15 parts the first from the middle
  // one and -0.15 the middle one from the last. Move a strip's edge and its cut together, or the
  // line no longer falls on the seam.
  eng::TemplateRegistry::Register(Board(
      "ShelfBoard", 1.0f, {{0.15f, 0.35f, 1}, {-0.15f, 0.15f, 2}, {-0.35f, -0.15f, 0}}, {0.15f, -0.15f}));
  // Four blades at z 0.3, 0.1, -0.1, -0.3 in one pass: the two edges go, three legs stay.
  eng::TemplateRegistry::Register(Board(
      "TableLegBoard", 0.9f,
      {{0.3f, 0.5f, 1}, {-0.5f, -0.3f, 0}, {0.1f, 0.3f, 0}, {-0.1f, 0.1f, 0}, {-0.3f, -0.1f, 0}}, {0.3f}));
}

}  // namespace WoodShopScene
