#include "house/content/house_content.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include <memory>
#include <set>
#include <string>

#include "house/cameras/camera_rigs.h"
#include "house/content/element_models.h"
#include "house/content/house_layout.h"
#include "house/views/dissolve_shader_base.h"
#include "house/views/element_completed_hooks.h"
#include "house/views/material_element_view.h"
#include "house/views/material_provider.h"
#include "house/views/material_version.h"
#include "house/views/position_element_view.h"
#include "house/views/standard_element_view.h"
#include "house/views/wall_animation.h"
#include "platform/log/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/math_util.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_properties.h"
#include "platform/scene/game_object.h"

namespace {

using HouseLayout::kRoomHalf;
using HouseLayout::kWallHeight;

// The looks of the three catalogue versions: the piece as authored, warmer, cooler.
const std::vector<glm::vec4> kVersionTints = {
    {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.86f, 0.72f, 1.0f}, {0.78f, 0.88f, 1.0f, 1.0f}};
// Paint is white: the version is its colour.
const std::vector<glm::vec4> kPaintColors = {
    {0.96f, 0.9f, 0.78f, 1.0f}, {0.72f, 0.86f, 0.72f, 1.0f}, {0.72f, 0.8f, 0.95f, 1.0f}};

struct Shared {
  std::shared_ptr<eng::Material> plain = std::make_shared<eng::Material>(eng::ShaderName::kLit);
};

eng::GameObject* MeshObject(const std::string& name, eng::Transform* parent, const Shape& shape,
                            std::shared_ptr<eng::Material> material) {
  eng::GameObject* object = eng::GameObject::Create(name, parent);
  object->AddComponent<eng::MeshFilter>()->SetSharedMesh(shape.Build(name));
  object->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::move(material));
  return object;
}

// Where the room camera looks at a piece from (room space): out towards the open front of the room and
// above it, far enough back that the whole piece fits in the band of the screen the camera shows (a
// portrait screen: the width decides), and never inside a wall: a point outside the room's walls is
// raised above their tops. For the Exterior, above and in front of it.
glm::vec3 CameraPointFor(const Shape& shape, bool exterior) {
  const glm::vec3 centre = shape.Centre();
  if (exterior) return centre + glm::vec3(0.0f, 3.5f, -3.5f);
  const float radius = shape.Radius();
  // Turned towards the room's middle for pieces at the sides, so that their fronts face the camera.
  glm::vec2 across(-0.5f * centre.x, -1.0f);
  across = glm::normalize(across);
  const float elevation = glm::radians(35.0f);
  const float distance = std::max(2.0f, 3.9f * radius);
  glm::vec3 at = centre + distance * glm::vec3(across.x * std::cos(elevation), std::sin(elevation),
                                               across.y * std::cos(elevation));
  const float inside = HouseLayout::kInner - 0.35f;
  if (std::abs(at.x) > inside || std::abs(at.z) > inside) at.y = std::max(at.y, kWallHeight + 1.0f);
  at.y = std::max(at.y, 1.2f);
  return at;
}

ViewUpdateBehaviour* BuildPiece(StandardElementView& view, const Element& element, const PieceModel& model,
                                bool finishes, const Shared& shared, PositionElementView*& slide) {
  eng::Transform* parent = view.GetTransform();
  auto material = std::make_shared<eng::Material>(eng::ShaderName::kDissolve);
  material->name = ToName(element.elementID) + "_" + model.name;
  eng::GameObject* piece = MeshObject(model.name, parent, model.shape, material);
  auto* renderer = piece->GetComponent<eng::MeshRenderer>();

  piece->AddComponent<MaterialData>();
  auto* setup = piece->AddComponent<DissolveShaderBase>();
  setup->Reset();
  setup->axis = model.axis;
  setup->scale = model.scale;
  setup->bandSize1 = 0.03f;
  setup->SetShader();
  setup->DissolveBandSizes();
  setup->SetPosBasedOnAxis();

  auto* provider = piece->AddComponent<InstanceMaterialProvider>();
  provider->Reset();
  provider->selfDestroyOnElementCompletd = finishes;
  if (element.hasVersion)
    piece->AddComponent<MaterialVersionByColor>()->colors = model.paint ? kPaintColors : kVersionTints;
  if (finishes) {
    auto* replace = piece->AddComponent<ElementCompletedReplaceMaterial>();
    replace->materials = {shared.plain};
    replace->meshRenderers = {renderer};
    replace->selfDestroy = true;
  }

  ViewUpdateBehaviour* part =
      model.paint ? static_cast<ViewUpdateBehaviour*>(piece->AddComponent<MaterialElementViewForPaint>())
                  : piece->AddComponent<MaterialElementView>();
  part->Reset();
  part->lerpSpeed = 2.0f;
  part->selfDestroyOnElementCompletd = finishes;
  eng::GameObject* point = eng::GameObject::Create("CameraPos_" + model.name, parent);
  point->GetTransform()->SetLocalPosition(
      CameraPointFor(model.shape, element.elementID >= ElementID::Exterior_Wall));
  part->cameraPositionTransform = point->GetTransform();

  slide = nullptr;
  if (model.slideFrom != glm::vec3(0.0f)) {
    slide = piece->AddComponent<PositionElementView>();
    slide->Reset();
    slide->lerpSpeed = part->lerpSpeed;
    slide->cameraPositionTransform = part->cameraPositionTransform;
    slide->startPos = model.slideFrom;
    slide->endPos = glm::vec3(0.0f);
    piece->GetTransform()->SetLocalPosition(model.slideFrom);
  }
  return part;
}

void BuildElementView(eng::Transform* room, const Element& element, const HouseLayout::RoomStyle& style,
                      const Shared& shared) {
  const std::vector<PieceModel> models = ElementModel(element.elementID, element.elementType, style);
  if (models.empty()) {
    eng::Log::Error("HouseContent: no 3D model for {0}", ToName(element.elementID));
    return;
  }
  eng::GameObject* object = eng::GameObject::Create(ToName(element.elementID), room);
  auto* view = object->AddComponent<StandardElementView>();
  view->elementID = element.elementID;
  // A finished element without versions never changes again: its pieces take a plain material.
  const bool finishes = !element.hasVersion;
  view->clearListOnElementCompleted = finishes;

  std::vector<PositionElementView*> slides;
  for (const PieceModel& model : models) {
    PositionElementView* slide = nullptr;
    view->viewUpdateBehaviours.emplace_back(BuildPiece(*view, element, model, finishes, shared, slide));
    slides.push_back(slide);
  }
  // The walls and floors also carry their progress-to-height helpers, resting at the walls' and floors'
  // own places (nothing feeds them), and a finished element without versions its completion hook.
  if (element.elementType == ElementType::Wall || element.elementType == ElementType::Flooring) {
    std::vector<eng::Ref<eng::Transform>> pieces;
    for (const auto& part : view->viewUpdateBehaviours) pieces.emplace_back(part->GetTransform());
    if (element.elementType == ElementType::Wall)
      object->AddComponent<WallAnimation>()->walls = pieces;
    else
      object->AddComponent<FloorlAnimation>()->targets = pieces;
  }
  if (finishes) object->AddComponent<ElementCompletedDestroyScripts>();
  view->DivideDivideProgressInEqualPart();
  // The sums of 1/n may stop short of 1; the last part must hold the finished element.
  view->viewUpdateBehaviours.back()->range.y = 1.0f;
  // A sliding piece moves over the same slice as it appears.
  for (std::size_t i = 0; i < slides.size(); ++i) {
    if (!slides[i]) continue;
    slides[i]->range = view->viewUpdateBehaviours[i]->range;
    view->viewUpdateBehaviours.emplace_back(slides[i]);
  }
}

void AddPoints(eng::Transform* parent, RoomView& room, const std::vector<glm::vec3>& points) {
  eng::GameObject* holder = eng::GameObject::Create("NavPoints", parent);
  for (std::size_t i = 0; i < points.size(); ++i)
    eng::GameObject::Create("Point" + std::to_string(i), holder->GetTransform())
        ->GetTransform()
        ->SetLocalPosition(points[i]);
  room.navMeshPointsParent = holder;
}

// The bare room before anything is bought: a concrete slab and raw brick walls with the room's door and
// window holes, standing inside the finished walls (slightly thinner, lower and with wider holes) so that
// the finished ones hide them as they appear.
Shape ShellOf(RoomID room) {
  using HouseLayout::Side;
  const glm::vec4 slab = Rgb(158, 150, 140), brick = Rgb(182, 126, 100), brickTop = Rgb(150, 100, 80);
  const std::vector<HouseLayout::Opening> openings = HouseLayout::OpeningsOf(room);
  const float h = kRoomHalf, t = 0.08f, top = kWallHeight - 0.04f,
              plane = h - HouseLayout::kWallThickness / 2;
  Shape shell;
  shell.Box({2 * h, 0.04f, 2 * h}, {0, 0.02f, 0}, slab);
  HouseWalls::Add(shell, Side::Back, openings, plane, t, 0.0f, top, h - 0.02f, 0.02f, brick);
  HouseWalls::Add(shell, Side::Left, openings, -plane, t, 0.0f, top, h - 0.02f, 0.02f, brick);
  HouseWalls::Add(shell, Side::Right, openings, plane, t, 0.0f, top, h - 0.02f, 0.02f, brick);
  const float front = HouseLayout::kFrontWallHeight - 0.04f;
  shell.Box({2 * h - 0.04f, front, t}, {0, front / 2, -plane}, brick);
  // Mortar lines on the inner faces read as raw brick from both cameras.
  for (float y = 0.3f; y < top; y += 0.3f) {
    shell.Box({2 * h - 0.2f, 0.015f, 0.005f}, {0, y, plane - t / 2 - 0.002f}, brickTop);
    shell.Box({0.005f, 0.015f, 2 * h - 0.2f}, {-plane + t / 2 + 0.002f, y, 0}, brickTop);
    shell.Box({0.005f, 0.015f, 2 * h - 0.2f}, {plane - t / 2 - 0.002f, y, 0}, brickTop);
  }
  return shell;
}

void BuildInteriorShell(eng::Transform* room, RoomView& view, const Shared& shared) {
  MeshObject("Shell", room, ShellOf(view.roomID), shared.plain);

  eng::GameObject* tap = eng::GameObject::Create("TapTarget", room);
  auto* collider = tap->AddComponent<eng::BoxCollider>();
  collider->center = {0.0f, kWallHeight / 2, 0.0f};
  collider->size = {2 * kRoomHalf, kWallHeight, 2 * kRoomHalf};

  view.scrollCamera = CameraRigs::BuildRoomRig(room, glm::vec3(0.0f), HouseLayout::kRoomCameraRest);
  if (eng::Camera* camera = view.scrollCamera->rotationTransform->getCamera.Get())
    camera->lensShift = {0.0f, HouseLayout::kCameraLensShift};
  AddPoints(room, view, {{-0.8f, 0.1f, -1.0f}, {0.9f, 0.1f, -1.1f}, {-0.5f, 0.1f, -0.3f}});

  Shape plant;
  plant.Revolved({{0.12f, 0.0f}, {0.16f, 0.3f}}, {0, 0.09f, 0}, Rgb(180, 100, 70))
      .Sphere(0.22f, {0, 0.54f, 0}, Rgb(70, 140, 70))
      .Sphere(0.16f, {0.1f, 0.71f, 0.05f}, Rgb(100, 170, 80));
  eng::GameObject* small = MeshObject("Plant", room, plant, shared.plain);
  small->GetTransform()->SetLocalPosition({0.3f, 0.0f, -1.65f});
  small->SetActive(false);
  view.smallObjFromRoom.emplace_back(small);
}

}  // namespace

namespace HouseContent {

HomeView* Build(eng::Transform* parent, const HomeElement& home) {
  eng::GameObject* root = eng::GameObject::Create(ToName(home.homeID), parent);
  auto* homeView = root->AddComponent<HomeView>();
  homeView->homeID = home.homeID;
  const Shared shared;

  eng::GameObject* sun = eng::GameObject::Create("Sun", root->GetTransform());
  sun->GetTransform()->SetLocalEulerAngles({50.0f, 30.0f, 0.0f});
  sun->AddComponent<eng::Light>()->intensity = 1.0f;

  std::set<RoomID> built;
  for (const RoomElement& room : home.Rooms) {
    const std::optional<glm::vec3> centre = HouseLayout::RoomCentre(room.roomID);
    if (!centre) {
      eng::Log::Error("HouseContent: no place in the house for room {0}", ToName(room.roomID));
      continue;
    }
    if (!built.insert(room.roomID).second) {
      eng::Log::Error("HouseContent: room {0} is listed twice; the first is built", ToName(room.roomID));
      continue;
    }
    eng::GameObject* object = eng::GameObject::Create(ToName(room.roomID), root->GetTransform());
    object->GetTransform()->SetLocalPosition(*centre);
    object->GetTransform()->SetLocalEulerAngles({0.0f, HouseLayout::RoomYaw(room.roomID), 0.0f});
    auto* view = object->AddComponent<RoomView>();
    view->roomID = room.roomID;
    if (room.roomID == RoomID::Exterior) {
      AddPoints(object->GetTransform(), *view,
                {{-3.0f, 0.0f, -7.2f},
                 {-10.5f, 0.0f, -5.0f},
                 {4.5f, 0.0f, -7.5f},
                 {9.0f, 0.0f, 4.5f},
                 {-7.0f, 0.0f, 5.0f},
                 {0.5f, 0.0f, 5.2f}});
    } else {
      BuildInteriorShell(object->GetTransform(), *view, shared);
    }
    const HouseLayout::RoomStyle style = HouseLayout::StyleOf(room.roomID);
    for (const Element& element : room.Elements)
      BuildElementView(object->GetTransform(), element, style, shared);
  }
  return homeView;
}

HomeViewCameraRotation* BuildOuterCamera(eng::Transform* parent) {
  HomeViewCameraRotation* rig =
      CameraRigs::BuildOuterCamera(parent, HouseLayout::kOuterRigRest, HouseLayout::kOuterCameraOffset);
  if (eng::Camera* camera = rig->outerCam.Get()) camera->lensShift = {0.0f, HouseLayout::kOuterLensShift};
  return rig;
}

}  // namespace HouseContent
