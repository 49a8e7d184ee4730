#include "scenes/woodshop/screwin_templates.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/animation_clip.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "woodshop/screwdriver/screw_driver_n.h"
#include "woodshop/screwin/editor_tool.h"
#include "woodshop/screwin/furniture_item.h"
#include "woodshop/screwin/movement_test.h"
#include "woodshop/screwin/screwin_controller.h"
#include "woodshop/varnish/add_color1.h"

namespace ScrewinTemplates {
namespace {

constexpr glm::vec4 kWood{147.0f / 255.0f, 104.0f / 255.0f, 63.0f / 255.0f, 1.0f};

std::shared_ptr<eng::Material> Colored(glm::vec4 c) {
  auto m = std::make_shared<eng::Material>("Lit");
  m->SetColor(c);
  return m;
}

eng::GameObject* MeshObject(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                            std::shared_ptr<eng::Material> material, glm::vec3 at = glm::vec3(0.0f)) {
  eng::GameObject* o = eng::GameObject::Create(std::move(name), parent);
  o->GetTransform()->SetLocalPosition(at);
  o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(material));
  return o;
}

// A wooden part: the part object sits at its place (local origin) and its board, vertex-coloured
// black (plain wood) so it can be varnished or painted, is offset inside it.
eng::GameObject* Part(const char* name, eng::Transform* parts, glm::vec3 size, glm::vec3 at, int drillCount,
                      Direction from) {
  eng::GameObject* part = eng::GameObject::Create(name, parts);
  auto* wp = part->AddComponent<WoodenPart>();
  wp->drillCount = drillCount;
  wp->_direction = from;
  auto m = std::make_shared<eng::Material>("VertexColorBlend");
  m->SetColor("_ColorA", kWood);
  m->SetColor("_ColorB", {0.78f, 0.58f, 0.38f, 1.0f});
  const glm::ivec3 cells(std::max(1, static_cast<int>(size.x * 12)),
                         std::max(1, static_cast<int>(size.y * 12)),
                         std::max(1, static_cast<int>(size.z * 12)));
  // Its colouring component takes the varnish or the paint, in the wood shop and in the house.
  MeshObject("Board", part->GetTransform(), eng::MakeBox(size, cells, {0, 0, 0, 1}), m, at)
      ->AddComponent<addColor1>();
  return part;
}

// A drill point at `at` whose +x points into the wood (yaw turns it), with its six children: two
// placeholders and four camera views looking at the point from a little way off. The drill point
// moves some views before use (a side's fixed spot, and for some a fixed angle too); each view is
// authored at that spot so that its angle, kept or set, still faces the point.
void Drill(eng::Transform* points, int index, glm::vec3 at, float yaw, DrillPointDirection place) {
  eng::GameObject* dp = eng::GameObject::Create(std::to_string(index), points);
  dp->GetTransform()->SetLocalPosition(at);
  dp->GetTransform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
  dp->AddComponent<DrillPoint>()->_place = place;
  eng::GameObject::Create("0", dp->GetTransform());
  eng::GameObject::Create("1", dp->GetTransform());
  auto view = [&](int child, glm::vec3 from) {
    eng::Transform* v =
        eng::GameObject::Create("View" + std::to_string(child), dp->GetTransform())->GetTransform();
    v->SetLocalPosition(from);
    v->LookAt(dp->GetTransform()->GetPosition());
    return v;
  };
  view(2, {-1.0f, 0.5f, -1.0f});                           // front (the left side's spot and angle are set)
  view(3, DrillPoint::kRightViewPosition);                 // the right side's spot, and the back
  view(4, {-0.6f, 1.3f, 0.0f});                            // above
  eng::Transform* below = view(5, {0.0f, 1.0f, 0.0f});     // below: its angle is set, so it stands back
  below->SetLocalEulerAngles(DrillPoint::kDownViewEuler);  // along that angle's line of sight
  below->SetLocalPosition(-1.2f * (below->GetLocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f)));
}

void Stool(FurnitureItem& item, eng::Transform* parts, eng::Transform* points) {
  Part("Seat", parts, {0.6f, 0.06f, 0.6f}, {0.0f, 0.6f, 0.0f}, 0, Direction::None);
  Part("LegA", parts, {0.06f, 0.57f, 0.06f}, {-0.25f, 0.285f, -0.25f}, 0, Direction::None);
  Part("LegB", parts, {0.06f, 0.57f, 0.06f}, {0.25f, 0.285f, -0.25f}, 1, Direction::mX);
  Part("Rail", parts, {0.5f, 0.05f, 0.05f}, {0.0f, 0.3f, 0.25f}, 2, Direction::Y);
  Drill(points, 0, {-0.25f, 0.6f, -0.25f}, 90.0f, DrillPointDirection::RIGHT);
  Drill(points, 1, {0.25f, 0.6f, -0.25f}, 90.0f, DrillPointDirection::LEFT);
  Drill(points, 2, {0.0f, 0.3f, 0.25f}, 0.0f, DrillPointDirection::UP);
  item.size = FurnitureSize::Medium;  // the whole stool in a tall window
}

void SideTable(FurnitureItem& item, eng::Transform* parts, eng::Transform* points) {
  Part("Top", parts, {0.8f, 0.05f, 0.8f}, {0.0f, 0.75f, 0.0f}, 0, Direction::None);
  Part("LegA", parts, {0.07f, 0.72f, 0.07f}, {-0.33f, 0.36f, -0.33f}, 0, Direction::None);
  Part("LegB", parts, {0.07f, 0.72f, 0.07f}, {0.33f, 0.36f, -0.33f}, 1, Direction::X);
  Part("LegC", parts, {0.07f, 0.72f, 0.07f}, {0.33f, 0.36f, 0.33f}, 2, Direction::Z);
  Part("LegD", parts, {0.07f, 0.72f, 0.07f}, {-0.33f, 0.36f, 0.33f}, 3, Direction::mX);
  Drill(points, 0, {-0.33f, 0.75f, -0.33f}, 90.0f, DrillPointDirection::RIGHT);
  Drill(points, 1, {0.33f, 0.75f, -0.33f}, 90.0f, DrillPointDirection::LEFT);
  Drill(points, 2, {0.33f, 0.75f, 0.33f}, 0.0f, DrillPointDirection::UP);
  Drill(points, 3, {-0.33f, 0.75f, 0.33f}, 0.0f, DrillPointDirection::FRONT);
  item.size = FurnitureSize::Large_3;  // the whole table in a tall window
}

void Shelf(FurnitureItem& item, eng::Transform* parts, eng::Transform* points) {
  Part("SideL", parts, {0.05f, 1.2f, 0.3f}, {-0.4f, 0.6f, 0.0f}, 0, Direction::None);
  Part("Bottom", parts, {0.75f, 0.04f, 0.3f}, {0.0f, 0.1f, 0.0f}, 0, Direction::None);
  Part("SideR", parts, {0.05f, 1.2f, 0.3f}, {0.4f, 0.6f, 0.0f}, 1, Direction::X);
  Part("Middle", parts, {0.75f, 0.04f, 0.3f}, {0.0f, 0.6f, 0.0f}, 2, Direction::Y);
  Drill(points, 0, {-0.4f, 0.1f, 0.0f}, 0.0f, DrillPointDirection::LEFT);
  Drill(points, 1, {0.4f, 0.1f, 0.0f}, 180.0f, DrillPointDirection::RIGHT);
  Drill(points, 2, {-0.4f, 0.6f, 0.0f}, 0.0f, DrillPointDirection::UP);
  eng::GameObject* top =
      Part("Top", item.GetTransform(), {0.8f, 0.04f, 0.32f}, {0.0f, 1.22f, 0.0f}, 0, Direction::None);
  item.extraPart = top;
  item.size = FurnitureSize::Medium_3;  // the whole shelf in a tall window
}

// The camera view the editor copies onto drill points: a camera that frames the point from its -x.
eng::Template DrillView() {
  return eng::Template("DrillView", [](eng::GameObject& root) {
    auto* cam = root.AddComponent<eng::Camera>();
    cam->fieldOfView = 40.0f;
    cam->SetEnabled(false);
  });
}

eng::Template Piece(const char* name, void (*fill)(FurnitureItem&, eng::Transform*, eng::Transform*)) {
  return eng::Template(name, [fill](eng::GameObject& root) {
    auto* item = root.AddComponent<FurnitureItem>();
    eng::GameObject* parts = eng::GameObject::Create("WoodenParts", root.GetTransform());
    eng::GameObject* points = eng::GameObject::Create("DrillPoints", root.GetTransform());
    item->woodenParents = parts;
    item->drillPoints = points;
    fill(*item, parts->GetTransform(), points->GetTransform());
    // The author's tools ride along as on every piece; the moving-target mode stays off.
    auto* tool = root.AddComponent<EditorTool>();
    tool->drillPoints = points->GetTransform();
    tool->cameraObject = DrillView();
    root.AddComponent<MovementTest>();
  });
}

eng::Template Rig() {
  return eng::Template("ScrewinCamera", [](eng::GameObject& root) {
    auto* cam = root.AddComponent<eng::Camera>();
    cam->depth = 1.0f;
    cam->fieldOfView = 40.0f;
    cam->backgroundColor = {0.33f, 0.25f, 0.2f, 1.0f};
    root.GetTransform()->SetLocalPosition({-2.0f, 1.6f, -2.0f});
  });
}

// The driver points along its local +x: its tip sits at the pivot's origin.
eng::Template DriverModel() {
  return eng::Template("ScrewDriverModel", [](eng::GameObject& root) {
    eng::Transform* pivot = eng::GameObject::Create("Pivot", root.GetTransform())->GetTransform();
    eng::Transform* body = eng::GameObject::Create("Screwdriver", pivot)->GetTransform();
    eng::GameObject* handle = MeshObject("Handle", body, eng::MakeCylinder(0.035f, 0.22f),
                                         Colored({0.9f, 0.35f, 0.2f, 1}), {-0.32f, 0.0f, 0.0f});
    handle->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    eng::GameObject* bit = eng::GameObject::Create("Drill", body);
    eng::GameObject* shaft = MeshObject("Shaft", bit->GetTransform(), eng::MakeCylinder(0.008f, 0.2f),
                                        Colored({0.75f, 0.75f, 0.8f, 1}), {-0.11f, 0.0f, 0.0f});
    shaft->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    eng::GameObject* rayObj = MeshObject("Ray", body, eng::MakeBox({0.4f, 0.004f, 0.004f}),
                                         Colored({1.0f, 0.2f, 0.2f, 0.6f}), {0.2f, 0.0f, 0.0f});
    rayObj->SetActive(false);
  });
}

eng::Template Screw() {
  return eng::Template("Screw", [](eng::GameObject& root) {
    // The body runs from the tip (origin) back along -x, so shortening it draws the head in.
    const std::vector<glm::vec2> profile = {
        {0.02f, -0.125f}, {0.02f, -0.115f}, {0.008f, -0.115f}, {0.008f, -0.01f}, {0.001f, 0.0f}};
    MeshObject("Body", root.GetTransform(), eng::MakeRevolved(profile, 12, eng::RevolveAxis::X),
               Colored({0.7f, 0.7f, 0.72f, 1}));
  });
}

std::shared_ptr<eng::AnimationClip> PopClip(const char* name) {
  return std::make_shared<eng::AnimationClip>(name);
}

eng::Template DriverController() {
  return eng::Template("ScrewDriverController", [](eng::GameObject& root) {
    auto* d = root.AddComponent<ScrewDriverN>();
    d->screwTemplate = Screw();
    d->s_screwMate = Colored({0.7f, 0.7f, 0.72f, 1});
    d->g_screwMate = Colored({1.0f, 0.82f, 0.25f, 1});
    d->green_screwMate = Colored({0.4f, 0.85f, 0.4f, 1});
    eng::GameObject* dust = eng::GameObject::Create("WoodenDust", root.GetTransform());
    auto* ps = dust->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->startColor = {0.85f, 0.7f, 0.5f, 1.0f};
    dust->SetActive(false);
    d->woodenDust = ps;
    eng::GameObject* crack = eng::GameObject::Create("Crack", root.GetTransform());
    d->crack = crack;
    eng::GameObject* fx = eng::GameObject::Create("CompleteScrewAnim", root.GetTransform());
    eng::GameObject* anim = eng::GameObject::Create("CompleteAnimation", fx->GetTransform());
    anim->AddComponent<eng::Animator>()->AddClip(PopClip("ScrewCompleteAnimation"));
    fx->SetActive(false);
    d->completeScrewAnim = fx;
  });
}

}  // namespace

eng::Template Controller() {
  return eng::Template("ScrewinController", [](eng::GameObject& root) {
    auto* c = root.AddComponent<ScrewinController>();
    c->cameraTemplate = Rig();
    c->screwDriverModelTemplate = DriverModel();
    c->screwDriverTemplate = DriverController();
  });
}

void RegisterPieces() {
  if (eng::TemplateRegistry::Find("StoolPiece")) return;
  eng::TemplateRegistry::Register(Piece("StoolPiece", &Stool));
  eng::TemplateRegistry::Register(Piece("SideTablePiece", &SideTable));
  eng::TemplateRegistry::Register(Piece("ShelfPiece", &Shelf));
}

}  // namespace ScrewinTemplates
