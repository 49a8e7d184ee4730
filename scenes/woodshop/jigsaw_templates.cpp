/*
 * Makes the jigsaw's templates from primitive meshes: the controller with its camera, line and
 * machine, and a board with a round top to cut out. Building the controller template wires its
 * camera and line by pointer and passes the machine on as a further template. The board carries
 * its cut path as named, empty child objects that hold curve points, so names and nesting are as
 * much a part of the data as the positions.
 */
#include "scenes/woodshop/jigsaw_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/game_object.h"
#include "woodshop/jigsaw/jig_saw_controller.h"
#include "woodshop/jigsaw/jig_saw_line_renderer.h"
#include "woodshop/jigsaw/size.h"

namespace WoodShopScene {
namespace {

// Shared by the highlighted top, the finished disc and the cut points, which keeps the cut on the
// disc's rim when the radius changes.
constexpr float kTopRadius = 0.2f;
constexpr float kBoardThickness = 0.03f;

// Makes a new material on each call, so recolouring one part leaves the others as they are.
std::shared_ptr<eng::Material> Lit(glm::vec4 color) {
  auto m = std::make_shared<eng::Material>(eng::ShaderName::kLit);
  m->SetColor(color);
  return m;
}

eng::GameObject* MeshObject(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                            std::shared_ptr<eng::Material> material, glm::vec3 at) {
  eng::GameObject* o = eng::GameObject::Create(std::move(name), parent);
  o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(material));
  o->GetTransform()->SetLocalPosition(at);
  return o;
}

// Body along +x (the direction of travel) with the blade in front, reaching down into the board.
eng::Template MachineTemplate() {
  return eng::Template("JigsawMachine", [](eng::GameObject& root) {
    eng::Transform* rt = root.GetTransform();
    MeshObject("Body", rt, eng::MakeBox({0.16f, 0.07f, 0.06f}), Lit({0.2f, 0.45f, 0.75f, 1.0f}),
               {-0.04f, 0.08f, 0.0f});
    MeshObject("Handle", rt, eng::MakeBox({0.1f, 0.03f, 0.03f}), Lit({0.12f, 0.12f, 0.14f, 1.0f}),
               {-0.05f, 0.135f, 0.0f});
    // Its centre is at 0.004, half its height of 0.008, so its underside is level with the root:
    // the machine's origin belongs on the board's surface. The blade below spans y -0.025 to 0.065
    // at x 0, z 0, which makes the origin the cutting point too.
    MeshObject("Shoe", rt, eng::MakeBox({0.18f, 0.008f, 0.08f}), Lit({0.7f, 0.72f, 0.75f, 1.0f}),
               {-0.04f, 0.004f, 0.0f});
    MeshObject("JigBlade", rt, eng::MakeBox({0.008f, 0.09f, 0.002f}), Lit({0.85f, 0.86f, 0.9f, 1.0f}),
               {0.0f, 0.02f, 0.0f});
    eng::GameObject* dust = eng::GameObject::Create("WoodDustSaw", rt);
    auto* ps = dust->AddComponent<eng::ParticleSystem>();
    // No dust on creation; the emitter has to be started.
    ps->playOnAwake = false;
    ps->startLifetime = 0.5f;
    ps->startSpeed = 0.5f;
    ps->startSize = 0.012f;
    ps->startColor = {0.93f, 0.82f, 0.62f, 1.0f};
    ps->gravityModifier = 0.3f;
    ps->emissionRate = 50.0f;
    ps->shape = eng::ParticleShape::Sphere;
    ps->shapeRadius = 0.015f;
  });
}

// Stores one cubic curve as start, two controls and end. For n = 1 the node "1" gets the children
// Point_S1, Point_1M1, Point_2M1 and Point_E1; the number is part of every name.
void CutPoints(eng::Transform* points, int n, glm::vec3 s, glm::vec3 c1, glm::vec3 c2, glm::vec3 e) {
  const std::string id = std::to_string(n);
  eng::Transform* cut = eng::GameObject::Create(id, points)->GetTransform();
  const std::pair<const char*, glm::vec3> nodes[] = {
      {"Point_S", s}, {"Point_1M", c1}, {"Point_2M", c2}, {"Point_E", e}};
  for (const auto& [name, at] : nodes)
    eng::GameObject::Create(name + id, cut)->GetTransform()->SetLocalPosition(at);
}

eng::Template TableTopBoard() {
  return eng::Template("TableTopBoard", [](eng::GameObject& root) {
    eng::Transform* rt = root.GetTransform();
    root.AddComponent<Size>()->_size = SizeType::Medium;
    // The author's view of a cut (not drawn in play).
    auto* aid = root.AddComponent<JIgSawLineRenderer>();
    aid->totalPoints = JigSawController::kLinePoints;
    aid->currentPath = 1;
    eng::Transform* shape = eng::GameObject::Create("Shape", rt)->GetTransform();
    MeshObject("Board", shape, eng::MakeBox({0.8f, kBoardThickness, 0.8f}, {4, 1, 4}),
               Lit({0.8f, 0.62f, 0.42f, 1.0f}), {0.0f, kBoardThickness * 0.5f, 0.0f});
    // Slightly proud of the board so the highlighted part reads over it.
    MeshObject("Top", shape, eng::MakeCylinder(kTopRadius, kBoardThickness + 0.002f, 40),
               Lit({0.8f, 0.62f, 0.42f, 1.0f}), {0.0f, kBoardThickness * 0.5f, 0.0f});
    eng::GameObject* finished =
        MeshObject("Shape_Ori", rt, eng::MakeCylinder(kTopRadius, kBoardThickness, 40),
                   Lit({0.84f, 0.66f, 0.45f, 1.0f}), {0.0f, kBoardThickness * 0.5f, 0.0f});
    // It lies in the same place as the highlighted top, so it starts hidden and the two do not
    // overlap on screen.
    finished->SetActive(false);

    // Two half circles, end to end: a cubic with its controls 4/3 r out passes through the arc's top.
    eng::Transform* points = eng::GameObject::Create("Point", rt)->GetTransform();
    // The board's centre is raised by half its thickness, so it spans y 0 to 0.03 and the points
    // lie on its upper face.
    const float y = kBoardThickness;
    // c is 0.2 * 4 / 3 = 0.267. Halfway along a cubic the two controls weigh 3/8 each and the ends
    // lie at z 0, so the curve reaches z = 0.75 * 0.267 = 0.2, exactly the radius.
    const float r = kTopRadius, c = kTopRadius * 4.0f / 3.0f;
    CutPoints(points, 1, {-r, y, 0.0f}, {-r, y, c}, {r, y, c}, {r, y, 0.0f});
    // Starts where the first cut ends, at x 0.2, and returns on the -z side to where that one
    // began, so the two close the circle.
    CutPoints(points, 2, {r, y, 0.0f}, {r, y, -c}, {-r, y, -c}, {-r, y, 0.0f});
  });
}

}  // namespace

eng::Template MakeJigSawControllerTemplate() {
  return eng::Template("JigSawController", [](eng::GameObject& root) {
    eng::Transform* rt = root.GetTransform();
    auto* c = root.AddComponent<JigSawController>();
    eng::GameObject* camObj = eng::GameObject::Create("JigsawCamera", rt);
    camObj->GetTransform()->SetLocalPosition({0.0f, 1.05f, -0.85f});
    // Pitched down 52 degrees from a height of 1.05, the view meets y 0 about 1.05 / tan 52 = 0.82
    // further on, at z -0.03, close to the board's centre.
    camObj->GetTransform()->SetLocalEulerAngles({52.0f, 0.0f, 0.0f});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->depth = 1.0f;
    cam->fieldOfView = 50.0f;
    cam->nearClipPlane = 0.05f;
    cam->backgroundColor = {0.33f, 0.25f, 0.2f, 1.0f};
    c->jigsawCamera = cam;
    eng::GameObject* lineObj = eng::GameObject::Create("CutLine", rt);
    auto* line = lineObj->AddComponent<eng::LineRenderer>();
    line->startWidth = line->endWidth = 0.008f;
    line->startColor = line->endColor = {0.55f, 0.1f, 0.08f, 1.0f};
    c->lineRenderer = line;
    // Kept as a template: building the controller does not yet create a machine.
    c->jigsawMachinTemplate = MachineTemplate();
    c->cuttingMaterial = Lit({0.98f, 0.8f, 0.45f, 1.0f});
  });
}

void RegisterJigSawBoards() { eng::TemplateRegistry::Register(TableTopBoard()); }

}  // namespace WoodShopScene
