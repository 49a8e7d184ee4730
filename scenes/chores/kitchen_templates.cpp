/*
 * Builds the vegetable chopping and breakfast pouring chores as templates whose callbacks assemble
 * camera, scenery, physics objects and sounds under the root they are given. A callback adds the
 * chore's component first and sets its task before the shared view preset is looked up from that
 * task; later steps store the objects they create in the component's fields. Chopping keeps its
 * list of bodies and its list of slice templates in parallel. For breakfast the bowl has to be
 * built before the cereal box and the turntable, because it creates the manager that both are
 * wired into.
 */
#include "scenes/chores/kitchen_templates.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "chores/breakfast/breakfast_manager.h"
#include "chores/breakfast/breakfast_system.h"
#include "chores/breakfast/table_movement.h"
#include "chores/vegchop/veg_chop_manager.h"
#include "chores/vegchop/veg_slice.h"
#include "platform/audio/audio_source.h"
#include "platform/backends/generated_sounds.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "scenes/chores/chores_scene.h"
#include "scenes/chores/cleaning_templates.h"

namespace ChoresScene {
namespace {

// Makes a new material on each call, so changing one object's material leaves the others alone.
// The colour comes with the mesh, and no collider is added: callers that need one add it
// themselves.
eng::GameObject* MeshObject(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                            glm::vec3 position = glm::vec3(0.0f)) {
  eng::GameObject* o = eng::GameObject::Create(std::move(name), parent);
  o->GetTransform()->SetLocalPosition(position);
  o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>("Lit"));
  return o;
}

// A visible box that also blocks.
eng::GameObject* SolidBox(std::string name, eng::Transform* parent, glm::vec3 size, glm::vec3 position,
                          glm::vec4 color) {
  // One size feeds both the mesh and the collider, so what blocks matches what is drawn.
  eng::GameObject* o =
      MeshObject(std::move(name), parent, eng::MakeBox(size, glm::ivec3(1), color), position);
  o->AddComponent<eng::BoxCollider>()->size = size;
  return o;
}

// Gives both chores the same lens and clip range. The camera is returned so that a caller can
// store it, as chopping does, or override a value, as breakfast does with a field of view of 55
// instead of 40.
eng::Camera* ChoreCamera(const char* name, eng::Transform* parent, glm::vec3 position, glm::vec3 euler,
                         glm::vec4 background) {
  eng::GameObject* o = eng::GameObject::Create(name, parent);
  o->SetTag("MainCamera");
  o->GetTransform()->SetLocalPosition(position);
  o->GetTransform()->SetLocalEulerAngles(euler);
  auto* cam = o->AddComponent<eng::Camera>();
  cam->fieldOfView = 40.0f;
  cam->nearClipPlane = 0.05f;
  cam->farClipPlane = 50.0f;
  cam->depth = 1.0f;
  cam->backgroundColor = background;
  return cam;
}

// ---------------------------------------------------------------- vegetable chopping

struct Vegetable {
  // Names the body and, with "Slice" added, the slice template.
  const char* name;
  float radius;
  glm::vec4 color;
};
constexpr Vegetable kVegetables[] = {
    {"Carrot", 0.035f, {0.95f, 0.5f, 0.12f, 1.0f}},
    {"Cucumber", 0.045f, {0.3f, 0.62f, 0.25f, 1.0f}},
};
// The vegetable body spans this much above the cutter at the start: exactly its travel.
constexpr float kVegLength = VegChopManager::kVegStart.y - VegChopManager::kThroughHeight;

// The callback holds its own copy of the vegetable, so it can run after this call has returned.
// For the carrot, 0.035 / 0.35 gives a mesh radius of 0.1: scaled by 0.15 that is 0.015, by 0.5 it
// is 0.05, and a scale of 0.35 gives exactly the carrot's width.
eng::Template SliceTemplate(const Vegetable& v) {
  return eng::Template(std::string(v.name) + "Slice", [v](eng::GameObject& root) {
    // Scaled by the chore from 0.15 to 0.5: from under half the vegetable's width to a little over it.
    const float radius = v.radius / 0.35f;
    // Just under height 0, where the blade cuts, and at the vegetable's depth.
    root.GetTransform()->SetLocalPosition({0.0f, -0.02f, VegChopManager::kVegStart.z});
    root.AddComponent<eng::MeshFilter>()->SetSharedMesh(
        eng::MakeCylinder(radius, 0.08f, 16, 1, true, v.color));
    root.AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>("Lit"));
    // A box that encloses the round slice, 0.2 by 0.08 by 0.2 for the carrot before scaling.
    root.AddComponent<eng::BoxCollider>()->size = {2.0f * radius, 0.08f, 2.0f * radius};
    root.AddComponent<eng::Rigidbody>()->SetMass(3.0f);
    root.AddComponent<VegSlice>();
  });
}

}  // namespace

eng::Template VegChopTemplate() {
  return eng::Template("VegChopManager", [](eng::GameObject& root) {
    auto* game = root.AddComponent<VegChopManager>();
    game->MyTask = CHORES_TASK::VEGETABLE_CHOP;
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    // The playfield goes under a child, so the Game field can refer to all of it while the manager
    // and its sounds stay on the root.
    eng::GameObject* content = eng::GameObject::Create("Game", root.GetTransform());
    eng::Transform* t = content->GetTransform();

    game->cam =
        ChoreCamera("VegCamera", t, {0.0f, 0.28f, -1.0f}, {10.0f, 0.0f, 0.0f}, {0.93f, 0.88f, 0.8f, 1.0f});
    // The board spans heights -0.26 to -0.20 and the counter's top is at -0.31 + 0.05 = -0.26, so
    // the two meet. It is solid because the slices have bodies and need something to land on.
    SolidBox("Board", t, {1.2f, 0.06f, 0.7f}, {0.0f, -0.23f, 0.1f}, {0.75f, 0.55f, 0.35f, 1.0f});
    // The kitchen counter under the board, a tiled splashback, and a few things waiting at the back.
    DecorBox("Counter", t, {6.0f, 0.1f, 2.0f}, {0.0f, -0.31f, 0.4f}, {0.85f, 0.85f, 0.82f, 1.0f});
    // Walls facing the camera get little of the light; these keep their full colour.
    MeshObject("Splashback", t, eng::MakeBox({6.0f, 3.0f, 0.05f}, glm::ivec3(1), {0.85f, 0.97f, 0.95f, 1.0f}),
               {0.0f, 1.2f, 1.2f});
    for (int i = -10; i <= 10; ++i)
      DecorBox("Grout", t, {0.01f, 3.0f, 0.02f}, {0.15f * static_cast<float>(i), 1.2f, 1.17f},
               {0.95f, 0.97f, 0.95f, 1.0f});
    for (int j = 0; j < 12; ++j)
      DecorBox("Grout", t, {6.0f, 0.01f, 0.02f}, {0.0f, -0.26f + 0.15f * static_cast<float>(j), 1.17f},
               {0.95f, 0.97f, 0.95f, 1.0f});
    // Things on the counter sit at its top plus half their own height: the pot at -0.26 + 0.08 =
    // -0.18, the tomato at -0.26 + 0.05 = -0.21.
    Decor("Pot", t, eng::MakeCylinder(0.14f, 0.16f, 20, 1, true, {0.8f, 0.25f, 0.2f, 1.0f}),
          {-0.5f, -0.18f, 0.95f});
    Decor("Tomato", t, eng::MakeSphere(0.05f, 12, 8, {0.9f, 0.15f, 0.1f, 1.0f}), {0.45f, -0.21f, 0.85f});
    Decor("Onion", t, eng::MakeSphere(0.045f, 12, 8, {0.85f, 0.65f, 0.35f, 1.0f}), {0.56f, -0.215f, 0.9f});

    // The blade turns in the plane facing the camera; its edge crosses the vegetable at height 0.
    eng::GameObject* cutter = eng::GameObject::Create("Cutter", t);
    // The blade's radius is 0.16, so moving its centre by 0.16 puts its left edge at x 0. The 0.06
    // toward the camera keeps it in front of the thicker vegetable, whose radius is 0.045.
    cutter->GetTransform()->SetLocalPosition({0.16f, 0.0f, VegChopManager::kVegStart.z - 0.06f});
    // The cylinder's axis is upright, so a quarter turn about x makes its flat side face the
    // camera. The turn is on this child, which leaves the cutter itself unrotated and free to
    // spin.
    MeshObject("Blade", cutter->GetTransform(),
               eng::MakeCylinder(0.16f, 0.006f, 32, 1, true, {0.8f, 0.82f, 0.85f, 1.0f}))
        ->GetTransform()
        ->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    game->cutter = cutter->GetTransform();

    eng::GameObject* holder = eng::GameObject::Create("Veg", t);
    holder->GetTransform()->SetLocalPosition(VegChopManager::kVegStart);
    game->veg = holder->GetTransform();
    for (const Vegetable& v : kVegetables) {
      // Heights here are relative to the holder, so taking off kVegStart.y puts the body's lower
      // end at height 0 and its top at kVegLength. Lowering the holder by that length, to
      // kThroughHeight, brings the top down to the blade.
      eng::GameObject* body = MeshObject(v.name, holder->GetTransform(),
                                         eng::MakeCylinder(v.radius, kVegLength, 20, 4, true, v.color),
                                         {0.0f, kVegLength / 2.0f - VegChopManager::kVegStart.y, 0.0f});
      // Both lists are filled in the same pass, so one index picks a body and the slice that
      // belongs to it. The two bodies stand at the same spot in the holder.
      game->vegGo.push_back(body);
      game->vegSlice.push_back(SliceTemplate(v));
    }

    game->Game = content;
    game->myAudio2 = eng::GeneratedSounds::AddSource(root, "KnifeChop");
    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "VegetableDrop");
  });
}

// ---------------------------------------------------------------- breakfast pouring

namespace {

constexpr float kBallRadius = 0.025f;
// Inside width of the square bowl; the trigger, floor and walls are derived from it.
constexpr float kBowlInner = 0.9f;
constexpr float kWallHeight = 0.3f;
// Height of the box's mouth above the bowl's floor, which is at 0. With walls of 0.3 the balls
// start 0.3 above the rim.
constexpr float kPourHeight = 0.6f;

eng::Template CerealBallTemplate(const char* name, glm::vec4 color) {
  // Counted by the bowl only because the name holds "ball".
  return eng::Template(name, [color](eng::GameObject& root) {
    root.AddComponent<eng::MeshFilter>()->SetSharedMesh(eng::MakeSphere(kBallRadius, 10, 6, color));
    root.AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>("Lit"));
    root.AddComponent<eng::SphereCollider>()->radius = kBallRadius;
    root.AddComponent<eng::Rigidbody>()->SetMass(0.01f);
  });
}

// Hands back the manager it creates through the reference, since the caller and BuildTurntable
// wire more into it. The manager shares its object with the trigger, whose box fills the hollow
// exactly: from the floor at 0 to the rim at 0.3, and 0.45 out to each wall.
void BuildBowl(eng::Transform* parent, BreakfastManager*& manager) {
  eng::GameObject* bowl = eng::GameObject::Create("Bowl", parent);
  manager = bowl->AddComponent<BreakfastManager>();
  auto* inside = bowl->AddComponent<eng::BoxCollider>();
  inside->isTrigger = true;
  inside->size = {kBowlInner, kWallHeight, kBowlInner};
  inside->center = {0.0f, kWallHeight / 2.0f, 0.0f};
  const glm::vec4 color{0.86f, 0.9f, 0.95f, 1.0f};
  eng::Transform* b = bowl->GetTransform();
  // A thick floor and walls, so a falling ball cannot pass through in one step.
  SolidBox("BowlFloor", b, {kBowlInner + 0.4f, 0.2f, kBowlInner + 0.4f}, {0.0f, -0.1f, 0.0f}, color);
  // Centre of a wall 0.1 thick: 0.45 + 0.05 = 0.5 puts its inner face at 0.45, flush with the
  // trigger.
  const float off = kBowlInner / 2.0f + 0.05f;
  // The side walls are 0.2 longer than the inside, so they reach 0.55 and close the corners; the
  // front and back walls fit between them.
  SolidBox("BowlWallL", b, {0.1f, kWallHeight, kBowlInner + 0.2f}, {-off, kWallHeight / 2.0f, 0.0f}, color);
  SolidBox("BowlWallR", b, {0.1f, kWallHeight, kBowlInner + 0.2f}, {off, kWallHeight / 2.0f, 0.0f}, color);
  SolidBox("BowlWallF", b, {kBowlInner, kWallHeight, 0.1f}, {0.0f, kWallHeight / 2.0f, -off}, color);
  SolidBox("BowlWallB", b, {kBowlInner, kWallHeight, 0.1f}, {0.0f, kWallHeight / 2.0f, off}, color);
}

// A small turntable beside the bowl: its marker meets a "Direction" trigger and a "perfect" one.
void BuildTurntable(eng::Transform* parent, BreakfastManager* manager) {
  // The disc's near edge is at -0.95 + 0.28 = -0.67, just clear of the bowl's floor, which ends at
  // -0.65.
  const glm::vec3 centre{-0.95f, -0.15f, 0.3f};
  eng::GameObject* table =
      MeshObject("TurningTable", parent,
                 eng::MakeCylinder(0.28f, 0.04f, 24, 1, true, {0.55f, 0.35f, 0.2f, 1.0f}), centre);
  eng::GameObject* marker =
      MeshObject("TableMarker", table->GetTransform(),
                 eng::MakeSphere(0.04f, 10, 6, {0.9f, 0.2f, 0.2f, 1.0f}), {0.2f, 0.05f, 0.0f});
  marker->AddComponent<eng::SphereCollider>()->radius = 0.04f;
  // Kinematic, so physics does not push the marker off its place; as a child of the table it is
  // carried round.
  marker->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  manager->tableMovement = marker->AddComponent<TableMovement>();
  // The triggers hang from the parent and not from the table, so they stay put while the marker
  // goes round. Both lie at the marker's own radius of 0.2 and height of 0.05: "Direction" is half
  // a turn from its start, "perfect" a quarter turn one way or three quarters the other.
  auto trigger = [&](const char* name, glm::vec3 at) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    o->GetTransform()->SetLocalPosition(centre + at);
    auto* box = o->AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->size = {0.1f, 0.2f, 0.1f};
  };
  trigger("Direction", {-0.2f, 0.05f, 0.0f});
  trigger("perfect", {0.0f, 0.05f, 0.2f});
}

}  // namespace

eng::Template BreakfastTemplate() {
  return eng::Template("BreakfastSystem", [](eng::GameObject& root) {
    auto* game = root.AddComponent<BreakfastSystem>();
    game->MyTask = CHORES_TASK::BREAKFAST_MILK;
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    eng::GameObject* content = eng::GameObject::Create("BreakfastGame", root.GetTransform());
    eng::Transform* t = content->GetTransform();
    game->gameRoot = content;

    // Seen from the far side and above: the finger's right and up are the pourer's -x and -z. Far and wide
    // enough for a tall screen to show the pourer over the whole of its reach, the bowl and the turntable.
    ChoreCamera("BreakfastCamera", t, {0.0f, 2.9f, 2.9f}, {45.0f, 180.0f, 0.0f}, {0.96f, 0.9f, 0.78f, 1.0f})
        ->fieldOfView = 55.0f;
    // The top is at -0.25 + 0.05 = -0.2, level with the underside of the bowl's floor. The mat at
    // -0.198 lies just above it, so the two surfaces do not flicker.
    SolidBox("TableTop", t, {3.0f, 0.1f, 3.0f}, {0.0f, -0.25f, 0.0f}, {0.7f, 0.5f, 0.32f, 1.0f});
    // Breakfast laid on the table: a place mat under the bowl, a milk bottle, a mug and a spoon; a
    // tiled floor below.
    Decor("PlaceMat", t, eng::MakeDisc(0.85f, 40, 1, {0.35f, 0.6f, 0.8f, 1.0f}), {0.0f, -0.198f, 0.0f});
    // Made with MeshObject because Decor would darken the white.
    MeshObject("Milk", t, eng::MakeCylinder(0.12f, 0.45f, 16, 1, true, {1.0f, 1.0f, 1.0f, 1.0f}),
               {1.05f, 0.025f, -0.9f});
    Decor("MilkCap", t, eng::MakeCylinder(0.06f, 0.06f, 12, 1, true, {0.2f, 0.4f, 0.9f, 1.0f}),
          {1.05f, 0.28f, -0.9f});
    Decor("Mug", t, eng::MakeCylinder(0.1f, 0.18f, 16, 1, true, {0.9f, 0.35f, 0.3f, 1.0f}),
          {-1.0f, -0.11f, -0.8f});
    DecorBox("Spoon", t, {0.05f, 0.02f, 0.4f}, {0.8f, -0.19f, 0.3f}, {0.85f, 0.85f, 0.9f, 1.0f});
    DecorBox("TableEdge", t, {3.1f, 0.06f, 3.1f}, {0.0f, -0.32f, 0.0f}, {0.45f, 0.3f, 0.2f, 1.0f});
    Decor("KitchenFloor", t, eng::MakePlane({14.0f, 14.0f}, glm::ivec2(1), {0.8f, 0.78f, 0.72f, 1.0f}),
          {0.0f, -1.4f, 0.0f});
    // Fifteen lines each way, one unit apart, from edge to edge of the 14 wide floor.
    for (int i = -7; i <= 7; ++i) {
      DecorBox("FloorLine", t, {14.0f, 0.01f, 0.03f}, {0.0f, -1.395f, static_cast<float>(i)},
               {0.5f, 0.48f, 0.45f, 1.0f});
      DecorBox("FloorLine", t, {0.03f, 0.01f, 14.0f}, {static_cast<float>(i), -1.395f, 0.0f},
               {0.5f, 0.48f, 0.45f, 1.0f});
    }

    // Filled in by BuildBowl; nothing may use it before that call.
    BreakfastManager* manager = nullptr;
    BuildBowl(t, manager);
    game->manager = manager;
    manager->mySystem = game;
    // An empty transform; the table that is seen and blocks is TableTop.
    manager->table = eng::GameObject::Create("Table", t)->GetTransform();

    // The pivot is the box's mouth, so tilting it leaves the spawn points over the same spot.
    eng::GameObject* box = eng::GameObject::Create("CerealBox", t);
    box->GetTransform()->SetLocalPosition({0.0f, kPourHeight, 0.0f});
    box->GetTransform()->SetEulerAngles({-50.0f, 0.0f, 90.0f});
    MeshObject("Carton", box->GetTransform(),
               eng::MakeBox({0.3f, 0.45f, 0.12f}, glm::ivec3(1), {0.9f, 0.75f, 0.2f, 1.0f}),
               {0.0f, 0.25f, 0.0f});
    manager->box = box->GetTransform();
    // The points are 0.07 apart and a ball is 0.05 across, so balls from neighbouring points do
    // not start inside each other.
    for (float x : {-0.07f, 0.0f, 0.07f}) {
      eng::GameObject* point = eng::GameObject::Create("SpawnPoint", box->GetTransform());
      point->GetTransform()->SetLocalPosition({x, 0.0f, 0.0f});
      manager->points.push_back(point->GetTransform());
    }
    // The mouth with its spread of points stays over the bowl's inside.
    manager->BoxMovementLimitMinus = -0.3f;
    // At 0.3, plus 0.07 to the outermost point and 0.025 for a ball's radius, balls reach 0.395,
    // inside the wall at 0.45. The points turn about the mouth, so this holds at any tilt; wider
    // limits or a wider spread must keep the sum below 0.45.
    manager->BoxMovementLimitMax = 0.3f;
    manager->BoxMovementLimitMinusY = -0.3f;
    manager->BoxMovementLimitMaxY = 0.3f;
    manager->dropObjects.push_back({{CerealBallTemplate("cereal_ball", {0.85f, 0.6f, 0.25f, 1.0f}),
                                     CerealBallTemplate("choco_ball", {0.4f, 0.24f, 0.12f, 1.0f})}});

    BuildTurntable(t, manager);
    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "MilkPour");
  });
}

}  // namespace ChoresScene
