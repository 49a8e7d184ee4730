/*
 * Builds the object trees of six cleaning chores in code: fridge, washroom, car wash, sofa,
 * ironing and carpet. Each public template wraps a lambda that puts the chore's game component on
 * the root, then builds a camera, the scenery and the tools and stores pointers to them in the
 * component's fields. The surface to clean is a finely divided mesh whose vertex colours start
 * black and act as the dirt mask. Fridge and car are built straight into the tree, while washroom
 * walls, sofa, cloth and carpet are nested templates handed to the game as lists. Scenery goes
 * through Decor, which darkens its colours; tools and dirty surfaces do not.
 */
#include "scenes/chores/cleaning_templates.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "chores/carpet/cam_carpet.h"
#include "chores/carpet/carpet_system.h"
#include "chores/carwash/car_wash_system.h"
#include "chores/dirt/add_color.h"
#include "chores/fridge/fridge_system.h"
#include "chores/host/cam_effect.h"
#include "chores/host/hand_tutorial.h"
#include "chores/ironing/ironing_system.h"
#include "chores/sofa/sofa_clean_system.h"
#include "chores/washroom/washroom_system.h"
#include "platform/audio/audio_source.h"
#include "platform/backends/generated_sounds.h"
#include "platform/log/log.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "scenes/chores/chores_scene.h"
#include "ui/effects/motion_effects.h"

namespace ChoresScene {
namespace {

// Doubles as the starting value of every dirt mask: a mesh built in this colour shows its dirty
// look all over.
constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// The ironing camera's orthographic size once its start view has zoomed in.
constexpr float kIroningViewSize = 3.2f;

// Makes a new material on every call, so a change to one object's material leaves the others
// alone. The object gets no collider and no rotation; callers add those themselves.
eng::GameObject* MeshObject(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                            glm::vec3 position = glm::vec3(0.0f), const char* shader = "Lit") {
  eng::GameObject* o = eng::GameObject::Create(std::move(name), parent);
  o->GetTransform()->SetLocalPosition(position);
  o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>(shader));
  return o;
}

// The painted-surface look: dirty colour where the mask is black, clean colour where it is white.
void DirtLook(eng::GameObject* o, glm::vec4 dirtyColor, glm::vec4 cleanColor, const char* dirtyTex = "",
              const char* cleanTex = "") {
  // The object must already have a MeshRenderer, whose material is replaced here. A texture name
  // may be an empty string, which leaves that slot unset, but not null, because its first
  // character is read.
  auto m = std::make_shared<eng::Material>("VertexColorBlend");
  m->SetColor("_ColorA", dirtyColor);
  m->SetColor("_ColorB", cleanColor);
  if (*dirtyTex) m->SetTexture("_TexA", dirtyTex);
  if (*cleanTex) m->SetTexture("_TexB", cleanTex);
  o->GetComponent<eng::MeshRenderer>()->SetSharedMaterial(m);
}

// A footprint box that travels with a brush; it is measured, never drawn.
eng::Renderer* Footprint(const char* name, eng::Transform* parent, glm::vec3 size, glm::vec3 position = {}) {
  eng::GameObject* o = MeshObject(name, parent, eng::MakeBox(size), position);
  auto* r = o->GetComponent<eng::MeshRenderer>();
  // Only drawing is switched off. The object stays active, so it keeps moving with its parent.
  r->SetEnabled(false);
  return r;
}

// Extra vertices at one point with no triangles: the parts of a model no brush can reach.
std::shared_ptr<eng::Mesh> WithHiddenVertices(std::shared_ptr<eng::Mesh> mesh, int count, glm::vec3 at) {
  // All four arrays grow by the same amount, so that each index still describes one vertex. The
  // mesh must therefore arrive with normals, UVs and colours for every vertex, or the added values
  // would land on the wrong ones. The mesh passed in is itself changed and handed back, not a
  // copy.
  std::vector<glm::vec3> v = mesh->GetVertices();
  std::vector<glm::vec3> n = mesh->GetNormals();
  std::vector<glm::vec2> uv = mesh->GetUVs();
  std::vector<glm::vec4> c = mesh->GetColors();
  for (int i = 0; i < count; ++i) {
    v.push_back(at);
    n.push_back({0.0f, 1.0f, 0.0f});
    uv.push_back({0.0f, 0.0f});
    c.push_back(kBlack);
  }
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(n));
  mesh->SetUVs(std::move(uv));
  mesh->SetColors(std::move(c));
  return mesh;
}

// The last argument is read as an orthographic size or as a field of view, depending on the flag
// before it. The light is a sibling of the camera, not its child, so moving or turning the camera
// leaves the lighting as it is.
eng::Camera* ChoreCamera(eng::Transform* parent, glm::vec3 position, glm::vec3 euler, bool orthographic,
                         float sizeOrFov) {
  eng::GameObject* o = eng::GameObject::Create("ChoreCamera", parent);
  o->SetTag("MainCamera");
  o->GetTransform()->SetLocalPosition(position);
  o->GetTransform()->SetLocalEulerAngles(euler);
  auto* cam = o->AddComponent<eng::Camera>();
  cam->orthographic = orthographic;
  if (orthographic) {
    cam->orthographicSize = sizeOrFov;
  } else {
    cam->fieldOfView = sizeOrFov;
  }
  cam->nearClipPlane = 0.1f;
  cam->farClipPlane = 100.0f;
  cam->depth = 1.0f;
  cam->backgroundColor = {0.59607846f, 0.9372549f, 0.84705883f, 1.0f};
  eng::GameObject* l = eng::GameObject::Create("ChoreLight", parent);
  l->GetTransform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  l->AddComponent<eng::Light>();
  return cam;
}

// Stays quiet until something plays it. At 30 particles a second, each living 0.6 seconds, about
// 18 are alive at once in steady emission.
eng::ParticleSystem* Particles(const char* name, eng::Transform* parent, glm::vec4 color) {
  eng::GameObject* o = eng::GameObject::Create(name, parent);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = false;
  ps->startLifetime = 0.6f;
  ps->startSpeed = 1.0f;
  ps->startSize = 0.08f;
  ps->startColor = color;
  ps->emissionRate = 30.0f;
  ps->shapeRadius = 0.1f;
  return ps;
}

}  // namespace

// Changes the mesh it is given, so each call needs a mesh of its own: passing one twice would
// darken it twice, taking 0.9 to 0.54 and then to 0.324.
eng::GameObject* Decor(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                       glm::vec3 position, glm::vec3 euler) {
  // The chores' bright light washes colours out; scenery is authored in the colours it should show.
  std::vector<glm::vec4> colors = mesh->GetColors();
  // Alpha is carried over unscaled, so darkening does not alter transparency.
  for (glm::vec4& c : colors) c = glm::vec4(glm::vec3(c) * 0.6f, c.a);
  mesh->SetColors(std::move(colors));
  eng::GameObject* o = MeshObject(std::move(name), parent, std::move(mesh), position);
  o->GetTransform()->SetLocalEulerAngles(euler);
  return o;
}

// The colour is the one before Decor's darkening, so what reaches the mesh is 0.6 of it.
eng::GameObject* DecorBox(std::string name, eng::Transform* parent, glm::vec3 size, glm::vec3 position,
                          glm::vec4 color) {
  return Decor(std::move(name), parent, eng::MakeBox(size, glm::ivec3(1), color), position);
}

namespace {

// A floor at height `y` and a wall facing the camera at depth `z`, with a skirting board between.
void Room(eng::Transform* parent, float y, float z, glm::vec2 size, glm::vec4 floorColor,
          glm::vec4 wallColor) {
  // The floor is a square as deep as it is wide, moved towards the camera by half its depth so
  // that its far edge meets the wall. For the fridge, width 12 and wall depth 0.6 put the centre
  // at -5.4 and the floor from -11.4 to 0.6.
  Decor("RoomFloor", parent, eng::MakePlane({size.x, size.x}, glm::ivec2(1), floorColor),
        {0.0f, y, z - size.x / 2.0f});
  // The plane is made lying flat; the turn of -90 degrees about x stands it up facing the camera.
  // Raising the centre by half the height rests its lower edge on the floor.
  Decor("RoomWall", parent, eng::MakePlane({size.x, size.y}, glm::ivec2(1), wallColor),
        {0.0f, y + size.y / 2.0f, z}, {-90.0f, 0.0f, 0.0f});
  // The offsets are half the board's height and half its thickness, so it stands on the floor with
  // its back against the wall.
  DecorBox("Skirting", parent, {size.x, 0.12f, 0.04f}, {0.0f, y + 0.06f, z - 0.02f},
           wallColor * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
}

eng::GameObject* View(eng::Transform* parent) {
  eng::GameObject* view = eng::GameObject::Create("View", parent);
  // Whatever is parented here, such as the fridge's hint hand or the ironing start view, stays off
  // until this object is switched on.
  view->SetActive(false);
  return view;
}

}  // namespace

// ---------------------------------------------------------------- fridge

eng::Template FridgeTemplate() {
  return eng::Template("FridgeSystem", [](eng::GameObject& root) {
    auto* game = root.AddComponent<FridgeSystem>();
    game->MyTask = CHORES_TASK::REFRIGERATOR_CLEAN;
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    // None of the other five chores sets this flag in its template.
    game->IsDefaultLoopTutorialActive = true;
    eng::Transform* t = root.GetTransform();
    game->myCam = ChoreCamera(t, {0.0f, 1.6f, -4.0f}, {0.0f, 0.0f, 0.0f}, false, 60.0f);
    eng::GameObject* view = View(t);

    // The door: a front grid of 61 x 41 vertices, plus the 11000 of the inner shell behind it.
    auto door = WithHiddenVertices(eng::MakePlane({1.8f, 3.2f}, {60, 40}, kBlack), FridgeSystem::kMargin,
                                   {0.0f, -0.4f, 0.0f});
    // The front grid gives 61 x 41 = 2501 vertices a brush can reach. The hidden ones sit at y
    // -0.4 in the door's own axes, which the turn below makes 0.4 behind the door, at depth -0.1
    // and so inside the body.
    eng::GameObject* fridge = MeshObject("Fridge", t, door, {0.0f, 1.6f, -0.5f});
    fridge->GetTransform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    DirtLook(fridge, {0.45f, 0.42f, 0.3f, 1.0f}, {0.95f, 0.97f, 1.0f, 1.0f});
    fridge->AddComponent<addColor>();
    auto* front = fridge->AddComponent<eng::BoxCollider>();
    // Sizes are in the door's own axes, before its turn: the plane lies in x and z, so the thin
    // side is y and the door's height of 3.2 goes in z.
    front->size = {1.8f, 0.02f, 3.2f};
    // The body's front face is at 0.02 - 0.5 = -0.48, just behind the door at -0.5, so the two
    // surfaces do not fight for the same depth.
    MeshObject("Body", t, eng::MakeBox({1.8f, 3.2f, 1.0f}, glm::ivec3(1), {0.8f, 0.82f, 0.85f, 1.0f}),
               {0.0f, 1.6f, 0.02f});
    // The kitchen around it: tiled floor, wall, counters and wall cupboards either side, a side handle.
    Room(t, 0.0f, 0.6f, {12.0f, 6.0f}, {0.78f, 0.74f, 0.68f, 1.0f}, {0.96f, 0.9f, 0.78f, 1.0f});
    // Spans x from -0.98 to -0.92, outside the door's edge at -0.9, so it covers none of the
    // surface to be cleaned.
    DecorBox("Handle", t, {0.06f, 0.9f, 0.08f}, {-0.95f, 2.0f, -0.42f}, {0.55f, 0.57f, 0.6f, 1.0f});
    for (float side : {-1.0f, 1.0f}) {
      const std::string s = side < 0.0f ? "L" : "R";
      // Each counter runs from 1.05 to 3.05 either side, which leaves room for the handle beside
      // the fridge. Its top is at 0.9, where the 0.06 thick slab begins.
      DecorBox("Counter" + s, t, {2.0f, 0.9f, 0.9f}, {side * 2.05f, 0.45f, 0.1f}, {0.55f, 0.68f, 0.8f, 1.0f});
      DecorBox("CounterTop" + s, t, {2.1f, 0.06f, 0.95f}, {side * 2.05f, 0.93f, 0.08f},
               {0.35f, 0.3f, 0.28f, 1.0f});
      DecorBox("Cupboard" + s, t, {2.0f, 0.8f, 0.45f}, {side * 2.05f, 2.6f, 0.33f},
               {0.55f, 0.68f, 0.8f, 1.0f});
      for (float dx : {-0.5f, 0.5f}) {
        DecorBox("Knob" + s, t, {0.2f, 0.04f, 0.04f}, {side * 2.05f + dx, 0.75f, -0.37f},
                 {0.9f, 0.9f, 0.92f, 1.0f});
        // The same offset scaled by 0.2 puts the upper handles 0.1 either side of the cupboard's
        // middle, as on a pair of doors, while the lower ones are a full unit apart.
        DecorBox("Knob" + s, t, {0.04f, 0.2f, 0.04f}, {side * 2.05f + dx * 0.2f, 2.4f, 0.09f},
                 {0.9f, 0.9f, 0.92f, 1.0f});
      }
    }

    eng::GameObject* spider = MeshObject("Spider", t, eng::MakeSphere(0.08f, 10, 8, {0.1f, 0.1f, 0.1f, 1.0f}),
                                         {0.5f, 2.6f, -0.56f});
    spider->AddComponent<eng::SphereCollider>()->radius = 0.08f;
    eng::GameObject* magnet =
        MeshObject("Magnet", t, eng::MakeBox({0.2f, 0.2f, 0.06f}, glm::ivec3(1), {0.9f, 0.2f, 0.25f, 1.0f}),
                   {-0.5f, 1.0f, -0.58f});
    magnet->SetTag("Intractable");
    magnet->AddComponent<eng::BoxCollider>()->size = {0.2f, 0.2f, 0.06f};
    auto* body = magnet->AddComponent<eng::Rigidbody>();
    // Without gravity the magnet stays where it is on the door, and the drag brings it to rest
    // soon after a push.
    body->SetUseGravity(false);
    body->drag = 6.0f;

    eng::GameObject* brush =
        MeshObject("Brush", t, eng::MakeBox({0.3f, 0.12f, 0.3f}, glm::ivec3(1), {0.3f, 0.55f, 0.95f, 1.0f}),
                   {0.0f, 0.3f, -0.9f});
    game->brush = brush->GetTransform();
    // A sibling of the brush, starting at the same point. Moving the brush does not carry it
    // along, so the two have to be moved together.
    game->detect = Footprint("Detector", t, {0.32f, 0.32f, 0.4f}, {0.0f, 0.3f, -0.9f});
    game->mf = fridge->GetComponent<eng::MeshFilter>();
    game->view = view;

    // The first-time hint over the door: a hand rubbing side to side. The first press anywhere puts
    // it away and marks the fridge's tutorial done, which also ends the shared hand loop for good.
    eng::GameObject* hint =
        MeshObject("HintHand", view->GetTransform(), eng::MakeQuad({0.3f, 0.4f}, {1.0f, 0.85f, 0.7f, 1.0f}),
                   {0.0f, 1.4f, -1.2f}, "Unlit");
    auto* hand = hint->AddComponent<HandTutorial>();
    // The name is derived from MyTask, so the hint and the game cannot end up naming different
    // chores.
    hand->Task = std::string(ChoresTaskName(game->MyTask));
    hand->MinusLimit = -0.5f;
    hand->MaxLimit = 0.5f;
    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "FridgeWipe");
  });
}

// ---------------------------------------------------------------- washroom

namespace {

// A tiled wall authored dirty; `tiles` x `tiles` cells over 4 x 4 units facing the camera.
eng::Template WashroomWall(int index, int tiles, glm::vec4 clean, bool towel) {
  // The lambda captures by value because the template outlives this call and its arguments.
  return eng::Template("Washroom" + std::to_string(index), [=](eng::GameObject& root) {
    // The turn is on the root, so children are placed in turned axes: local y points at the camera
    // and local z points up.
    root.GetTransform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    root.AddComponent<eng::MeshFilter>()->SetSharedMesh(eng::MakePlane({4.0f, 4.0f}, {tiles, tiles}, kBlack));
    // Has to be added before DirtLook, which looks the renderer up to give it its material.
    root.AddComponent<eng::MeshRenderer>();
    DirtLook(&root, {0.42f, 0.38f, 0.28f, 1.0f}, clean);
    root.AddComponent<eng::BoxCollider>()->size = {4.0f, 0.2f, 4.0f};
    if (towel) {
      // In the wall's turned axes this is 1.2 to the right, 1.2 up and 0.3 out towards the camera.
      // The towel's back is at 0.275, clear of the wall collider's front at 0.1, so a ray from the
      // camera meets the towel first.
      eng::GameObject* t = MeshObject(
          "Towel", root.GetTransform(),
          eng::MakeBox({0.6f, 0.05f, 0.9f}, glm::ivec3(1), {0.9f, 0.5f, 0.2f, 1.0f}), {1.2f, 0.3f, 1.2f});
      t->SetTag("Intractable");
      t->AddComponent<eng::BoxCollider>()->size = {0.6f, 0.05f, 0.9f};
    }
  });
}

}  // namespace

eng::Template WashroomTemplate() {
  return eng::Template("WashroomSystem", [](eng::GameObject& root) {
    auto* game = root.AddComponent<WashroomSystem>();
    game->MyTask = CHORES_TASK::WASHROOM_CLEANING;
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    eng::Transform* t = root.GetTransform();
    game->cam = ChoreCamera(t, {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, true, 4.0f);
    game->view = View(t);
    eng::GameObject* level = eng::GameObject::Create("LevelP", t);
    // A 4 x 4 wall placed here spans y from -3 to 1, between the bath floor's top at -3.05 and the
    // shelf's underside at 1.5.
    level->GetTransform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
    game->levelP = level->GetTransform();
    // Each wall has more vertices than its margin (120, and 340 for the third).
    // The bathroom around each wall: plain tiles with grout lines behind, a floor, a mirror and shelf above.
    const glm::vec4 tile{0.8f, 0.9f, 0.95f, 1.0f};
    const glm::vec4 grout{0.62f, 0.7f, 0.76f, 1.0f};
    Decor("BackTiles", t, eng::MakePlane({16.0f, 12.0f}, glm::ivec2(1), tile), {0.0f, 0.0f, 0.6f},
          {-90.0f, 0.0f, 0.0f});
    // One line per unit, set slightly in front of the tile plane at 0.6 so that the lines are not
    // hidden by it.
    for (int i = -7; i <= 7; ++i)
      DecorBox("GroutV", t, {0.04f, 12.0f, 0.02f}, {static_cast<float>(i), 0.0f, 0.58f}, grout);
    for (int j = -5; j <= 5; ++j)
      DecorBox("GroutH", t, {16.0f, 0.04f, 0.02f}, {0.0f, static_cast<float>(j) + 0.5f, 0.58f}, grout);
    // An upright strip rather than a flat floor: the camera looks level with no perspective, so a
    // flat one would be seen edge-on.
    DecorBox("BathFloor", t, {16.0f, 1.4f, 0.1f}, {0.0f, -3.75f, 0.4f}, {0.5f, 0.45f, 0.42f, 1.0f});
    DecorBox("MirrorFrame", t, {2.2f, 1.7f, 0.05f}, {0.0f, 2.65f, 0.5f}, {0.85f, 0.85f, 0.88f, 1.0f});
    // Smaller than its frame by 0.1 on each side and set 0.04 nearer the camera, so the frame
    // shows as a border.
    DecorBox("Mirror", t, {2.0f, 1.5f, 0.05f}, {0.0f, 2.65f, 0.46f}, {0.7f, 0.85f, 0.95f, 1.0f});
    DecorBox("Shelf", t, {2.4f, 0.1f, 0.3f}, {0.0f, 1.55f, 0.4f}, {0.95f, 0.95f, 0.95f, 1.0f});
    // Half its height below the centre is 1.6, exactly the top of the shelf; the cup works out to
    // the same height.
    Decor("SoapBottle", t, eng::MakeCylinder(0.1f, 0.32f, 12, 1, true, {0.95f, 0.55f, 0.7f, 1.0f}),
          {-0.7f, 1.76f, 0.4f});
    Decor("Cup", t, eng::MakeCylinder(0.09f, 0.2f, 12, 1, true, {0.4f, 0.7f, 0.5f, 1.0f}),
          {0.6f, 1.7f, 0.4f});
    // The grids give 25 x 25 = 625, 27 x 27 = 729 and 31 x 31 = 961 vertices. Order matters,
    // because the larger margin belongs to the third entry. Lowering a tile count must keep its
    // wall's vertices above its margin.
    game->washroomTemplates = {WashroomWall(0, 24, {0.85f, 0.95f, 1.0f, 1.0f}, true),
                               WashroomWall(1, 26, {0.95f, 0.95f, 0.9f, 1.0f}, false),
                               WashroomWall(2, 30, {0.9f, 1.0f, 0.92f, 1.0f}, false)};
    eng::GameObject* handle =
        MeshObject("BrushHandle", t, eng::MakeCylinder(0.05f, 1.0f, 8, 1, true, {0.6f, 0.4f, 0.2f, 1.0f}),
                   WashroomSystem::kRestPoint);
    game->brushHandle = handle->GetTransform();
    eng::GameObject* head =
        MeshObject("BrushHead", t, eng::MakeBox({0.4f, 0.4f, 0.4f}, glm::ivec3(1), {0.3f, 0.6f, 0.95f, 1.0f}),
                   WashroomSystem::kRestPoint);
    // The game gets the visible head's renderer here, with no separate footprint box. Handle and
    // head are siblings that start at the same rest point, so moving one does not move the other.
    game->brush = head->GetComponent<eng::MeshRenderer>();
    game->shines = Particles("Shines", t, {1.0f, 1.0f, 0.8f, 1.0f});
    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "ToiletBrush");
  });
}

// ---------------------------------------------------------------- car wash

eng::Template CarWashTemplate() {
  return eng::Template("CarWashSystem", [](eng::GameObject& root) {
    auto* game = root.AddComponent<CarWashSystem>();
    game->MyTask = CHORES_TASK::CAR_WASHING;
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    eng::Transform* t = root.GetTransform();
    // Must be set before the camera is made, since its field of view is read from here. The final
    // value is the narrower one, which makes the car look closer.
    game->DefaultCamFOV = 50.0f;
    game->FinalCamFOV = 40.0f;
    game->myCam = ChoreCamera(t, {0.0f, 3.2f, -6.0f}, {25.0f, 0.0f, 0.0f}, false, game->DefaultCamFOV);
    game->view = View(t);

    // The body: a subdivided box whose underside, with the hidden chassis, makes up the 2050
    // vertices no sponge reaches.
    auto body = eng::MakeBox({2.4f, 0.8f, 1.2f}, {24, 8, 12}, kBlack);
    // A face cut into 24 x 12 cells has 25 x 13 = 325 vertices. Keep this in step with the box's
    // divisions above.
    const int underside = 25 * 13;
    // With a margin of 2050 this adds 2050 - 325 = 1725 vertices, so underside and hidden points
    // together equal the margin. They sit just inside the body, 0.05 above its underside.
    body = WithHiddenVertices(body, CarWashSystem::kMargin - underside, {0.0f, -0.35f, 0.0f});
    eng::GameObject* car = MeshObject("Car", t, body, {0.0f, 0.4f, 0.0f});
    DirtLook(car, {0.5f, 0.4f, 0.3f, 1.0f}, {0.95f, 0.2f, 0.2f, 1.0f}, "car_mud", "car_paint");
    car->AddComponent<addColor>();
    car->AddComponent<eng::BoxCollider>()->size = {2.4f, 0.8f, 1.2f};
    auto* spin = car->AddComponent<rotate>();
    spin->rotSpeed = 20.0f;
    // The car stands still until this component is enabled through the game's myCarRotationScript.
    spin->SetEnabled(false);
    game->myCarRotationScript = spin;
    // Wheels and bumpers tucked under and beyond the washed body, so they turn with it on the stand.
    const glm::vec4 tyre{0.12f, 0.12f, 0.13f, 1.0f};
    const glm::vec4 chrome{0.75f, 0.77f, 0.8f, 1.0f};
    for (float x : {-0.75f, 0.75f}) {
      for (float z : {-0.46f, 0.46f}) {
        // The car's centre is at 0.4, so a wheel's centre is at height 0 and its lowest point at
        // -0.28, which is the height of the bay floor. Change the radius and the floor together.
        eng::GameObject* wheel =
            Decor("Wheel", car->GetTransform(), eng::MakeCylinder(0.28f, 0.22f, 20, 1, true, tyre),
                  {x, -0.4f, z}, {90.0f, 0.0f, 0.0f});
        // Inherits the wheel's turn, and at 0.24 against 0.22 it sticks out 0.01 on each side.
        Decor("Hub", wheel->GetTransform(), eng::MakeCylinder(0.14f, 0.24f, 16, 1, true, chrome), {});
      }
    }
    for (float x : {-1.0f, 1.0f}) {
      // Here x is only a sign. The bumper runs from 1.2 to 1.32 and so starts exactly where the
      // body ends.
      DecorBox("Bumper", car->GetTransform(), {0.12f, 0.18f, 1.25f}, {x * 1.26f, -0.28f, 0.0f}, chrome);
      for (float z : {-0.42f, 0.42f})
        DecorBox(x > 0.0f ? "Headlight" : "TailLight", car->GetTransform(), {0.06f, 0.14f, 0.26f},
                 {x * 1.22f, 0.12f, z},
                 x > 0.0f ? glm::vec4{1.0f, 0.95f, 0.7f, 1.0f} : glm::vec4{0.85f, 0.1f, 0.1f, 1.0f});
    }
    // The wash bay: wet concrete, a back wall with a stripe, and the gantry's posts either side.
    Room(t, -0.28f, 4.0f, {16.0f, 6.0f}, {0.55f, 0.58f, 0.6f, 1.0f}, {0.82f, 0.86f, 0.9f, 1.0f});
    DecorBox("Stripe", t, {16.0f, 0.5f, 0.04f}, {0.0f, 1.4f, 3.97f}, {0.2f, 0.45f, 0.85f, 1.0f});
    // Raised 0.01 above the floor so that the two flat surfaces do not flicker through each other.
    Decor("Drain", t, eng::MakeDisc(1.9f, 40, 1, {0.45f, 0.47f, 0.5f, 1.0f}), {0.0f, -0.27f, 0.0f});
    for (float x : {-2.6f, 2.6f}) {
      DecorBox("GantryPost", t, {0.2f, 3.2f, 0.2f}, {x, 1.32f, 1.2f}, {0.95f, 0.75f, 0.15f, 1.0f});
    }
    // Starts at 2.875, a little under the posts' tops at 2.92, so no gap shows. Its ends at 2.7
    // line up with the posts' outer sides.
    DecorBox("GantryBeam", t, {5.4f, 0.25f, 0.25f}, {0.0f, 3.0f, 1.2f}, {0.95f, 0.75f, 0.15f, 1.0f});
    game->car = car->GetComponent<eng::MeshFilter>();
    // The first entry of each list repeats the texture the car's material already starts with, so
    // change both places together.
    game->dirty = {"car_mud", "car_dust"};
    game->clean = {"car_paint", "car_shine"};

    game->detect = Footprint("Detector", t, {0.45f, 0.45f, 0.45f}, {0.0f, 1.4f, -1.4f});
    eng::GameObject* sponge =
        MeshObject("Sponge", t, eng::MakeBox({0.35f, 0.15f, 0.25f}, glm::ivec3(1), {1.0f, 0.85f, 0.3f, 1.0f}),
                   {0.0f, 1.4f, -1.4f});
    game->brush = sponge->GetTransform();
    // Parented to the sponge, so the foam follows it; the detector above is parented to the root
    // and does not.
    game->myFoam = Particles("Foam", sponge->GetTransform(), {1.0f, 1.0f, 1.0f, 0.9f});
    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "CarWashWater");
  });
}

// ---------------------------------------------------------------- sofa

namespace {

eng::Template RoundSofa() {
  return eng::Template("Sofa", [](eng::GameObject& root) {
    // A round pouf: a capless drum, so every vertex of the mask turns past the vacuum.
    root.AddComponent<eng::MeshFilter>()->SetSharedMesh(eng::MakeCylinder(0.8f, 0.8f, 32, 8, false, kBlack));
    root.AddComponent<eng::MeshRenderer>();
    DirtLook(&root, {0.4f, 0.33f, 0.25f, 1.0f}, {0.35f, 0.5f, 0.85f, 1.0f});
    root.AddComponent<eng::MeshCollider>();
    // Paired by index with the heights below, and the loop's fixed count of five must match both
    // arrays.
    const float angles[] = {0.0f, 75.0f, 150.0f, 220.0f, 290.0f};
    const float heights[] = {0.15f, -0.2f, 0.05f, 0.25f, -0.1f};
    for (int i = 0; i < 5; ++i) {
      const float a = glm::radians(angles[i]);
      // Angle 0 faces the camera: sine gives x and minus cosine gives z, so the first hair is at
      // (0, 0.15, -0.82). The radius of 0.82 lifts the hairs 0.02 off the drum's 0.8.
      eng::GameObject* hair =
          MeshObject("Hair" + std::to_string(i + 1), root.GetTransform(),
                     eng::MakeBox({0.12f, 0.04f, 0.03f}, glm::ivec3(1), {0.1f, 0.08f, 0.05f, 1.0f}),
                     {0.82f * std::sin(a), heights[i], -0.82f * std::cos(a)});
      // Larger than the drawn hair on every axis, which makes so thin a thing easier to hit.
      hair->AddComponent<eng::BoxCollider>()->size = {0.14f, 0.08f, 0.06f};
    }
  });
}

}  // namespace

eng::Template SofaTemplate() {
  return eng::Template("SofaCleanSystem", [](eng::GameObject& root) {
    auto* game = root.AddComponent<SofaCleanSystem>();
    game->MyTask = CHORES_TASK::SOFA_CAM;
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    eng::Transform* t = root.GetTransform();
    game->cam = ChoreCamera(t, {0.0f, 1.6f, -4.0f}, {15.0f, 0.0f, 0.0f}, false, 50.0f);
    game->view = View(t);
    // Floor and wall here are colliders only, told apart by tag. Their faces, at height 0 and
    // depth 2.95, line up with the visible room built below.
    eng::GameObject* floor = eng::GameObject::Create("Floor", t);
    floor->SetTag("sofafloor");
    floor->GetTransform()->SetLocalPosition({0.0f, -0.05f, 0.0f});
    floor->AddComponent<eng::BoxCollider>()->size = {10.0f, 0.1f, 10.0f};
    eng::GameObject* wall = eng::GameObject::Create("Wall", t);
    wall->SetTag("wall");
    wall->GetTransform()->SetLocalPosition({0.0f, 2.0f, 3.0f});
    wall->AddComponent<eng::BoxCollider>()->size = {10.0f, 4.0f, 0.1f};
    eng::GameObject* sofaP = eng::GameObject::Create("SofaP", t);
    // The pouf is 0.8 high, so centred here it spans 0.4 to 1.2 and rests on the stand, whose top
    // is at 0.4.
    sofaP->GetTransform()->SetLocalPosition({0.0f, 0.8f, 0.0f});
    game->sofaP = sofaP->GetTransform();
    game->sofas = {RoundSofa()};
    // The living room: floorboards, a wall with a picture, a rug, the pouf's stand, and the sofa behind.
    Room(t, 0.0f, 2.95f, {14.0f, 6.0f}, {0.72f, 0.52f, 0.34f, 1.0f}, {0.93f, 0.86f, 0.76f, 1.0f});
    Decor("Rug", t, eng::MakeDisc(1.3f, 40, 1, {0.75f, 0.35f, 0.3f, 1.0f}), {0.0f, 0.01f, 0.0f});
    Decor("Stand", t, eng::MakeCylinder(0.35f, 0.4f, 24, 1, true, {0.3f, 0.2f, 0.14f, 1.0f}),
          {0.0f, 0.2f, 0.0f});
    const glm::vec4 fabric{0.35f, 0.45f, 0.6f, 1.0f};
    const glm::vec4 cushion{0.45f, 0.56f, 0.72f, 1.0f};
    DecorBox("SofaBase", t, {3.6f, 0.45f, 1.0f}, {0.0f, 0.25f, 1.9f}, fabric);
    DecorBox("SofaBack", t, {3.6f, 1.0f, 0.3f}, {0.0f, 0.8f, 2.5f}, fabric);
    for (float side : {-1.0f, 1.0f}) {
      DecorBox("SofaArm", t, {0.3f, 0.8f, 1.3f}, {side * 1.95f, 0.4f, 2.0f}, fabric);
      // Two cushions reaching from 0.025 to 1.775 either side leave a narrow seam in the middle
      // and end just short of the arms at 1.8.
      DecorBox("SeatCushion", t, {1.75f, 0.16f, 0.9f}, {side * 0.9f, 0.55f, 1.85f}, cushion);
      DecorBox("BackCushion", t, {1.7f, 0.6f, 0.18f}, {side * 0.9f, 0.95f, 2.3f}, cushion);
      DecorBox("SofaFoot", t, {0.1f, 0.05f, 0.1f}, {side * 1.95f, 0.025f, 1.4f}, {0.2f, 0.13f, 0.08f, 1.0f});
    }
    DecorBox("PictureFrame", t, {1.4f, 0.9f, 0.05f}, {1.6f, 2.6f, 2.9f}, {0.35f, 0.24f, 0.15f, 1.0f});
    DecorBox("Picture", t, {1.24f, 0.74f, 0.05f}, {1.6f, 2.6f, 2.88f}, {0.55f, 0.78f, 0.9f, 1.0f});
    // Each of the three picture layers is slightly nearer the camera than the last. The hill's
    // lower edge, 2.23, is also the picture's.
    DecorBox("Hill", t, {1.24f, 0.3f, 0.05f}, {1.6f, 2.38f, 2.87f}, {0.4f, 0.7f, 0.35f, 1.0f});

    // Position and angles come from the game's own defaults, so the authored pose and the one the
    // game knows stay the same.
    eng::GameObject* cleaner = MeshObject(
        "Cleaner", t, eng::MakeCylinder(0.08f, 0.5f, 10, 1, true, {0.85f, 0.2f, 0.3f, 1.0f}), game->defpos);
    cleaner->GetTransform()->SetLocalEulerAngles(game->defRot);
    game->Cleaner = cleaner->GetTransform();
    // A child of the cleaner, so it follows every move and tilt. The cylinder ends 0.25 from its
    // centre, and the box, centred at 0.35, reaches 0.3 past that end.
    game->detector = Footprint("Detector", cleaner->GetTransform(), {0.4f, 0.4f, 0.4f}, {0.0f, -0.35f, 0.0f});
    game->shines = Particles("Shines", t, {1.0f, 1.0f, 0.8f, 1.0f});
    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "SofaVacuum");
  });
}

// ---------------------------------------------------------------- ironing

namespace {

// A grid of 25 x 25 = 625 mask vertices with no collider.
eng::Template Cloth() {
  return eng::Template("Cloth", [](eng::GameObject& root) {
    root.GetTransform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    root.AddComponent<eng::MeshFilter>()->SetSharedMesh(eng::MakePlane({3.0f, 3.0f}, {24, 24}, kBlack));
    root.AddComponent<eng::MeshRenderer>();
    DirtLook(&root, {0.55f, 0.5f, 0.6f, 1.0f}, {0.75f, 0.85f, 1.0f, 1.0f});
  });
}

}  // namespace

eng::Template IroningTemplate() {
  return eng::Template("IroningSystem", [](eng::GameObject& root) {
    auto* game = root.AddComponent<IroningSystem>();
    game->MyTask = CHORES_TASK::IRONING;
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    eng::Transform* t = root.GetTransform();
    game->cam = ChoreCamera(t, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, true, kIroningViewSize);
    game->view = View(t);
    eng::GameObject* level = eng::GameObject::Create("LevelP", t);
    level->GetTransform()->SetLocalPosition({0.0f, 0.0f, 9.05f});
    game->levelP = level->GetTransform();
    game->Allcloths = {Cloth()};
    // The same 3 x 3 size as the cloth. Its depth range of 8.75 to 9.25 takes in the cloth's place
    // at 9.05.
    game->boundry = Footprint("Boundry", t, {3.0f, 3.0f, 0.5f}, {0.0f, 0.0f, 9.0f});
    // The board under the cloth, pointed at one end, on a floor seen from above.
    const glm::vec4 cover{0.55f, 0.75f, 0.7f, 1.0f};
    // The camera looks along z, so depth stands in for height: the cloth is at 9.05, the cover at
    // 9.4, the board's edge at 9.5 and the floor at 12, each behind the one before.
    DecorBox("BoardCover", t, {7.0f, 3.6f, 0.1f}, {0.6f, 0.0f, 9.4f}, cover);
    // The radius is half the cover's width of 3.6 and the centre is on the cover's left end, 0.6 -
    // 3.5 = -2.9. Stretching x by 1.6 turns the round end into a longer, more pointed one.
    Decor("BoardNose", t, eng::MakeDisc(1.8f, 40, 1, cover), {-2.9f, 0.0f, 9.4f}, {-90.0f, 0.0f, 0.0f})
        ->GetTransform()
        ->SetLocalScale({1.6f, 1.0f, 1.0f});
    DecorBox("BoardEdge", t, {7.2f, 3.8f, 0.1f}, {0.6f, 0.0f, 9.5f}, {0.85f, 0.85f, 0.88f, 1.0f});
    DecorBox("IronRest", t, {1.2f, 2.4f, 0.1f}, {4.5f, 0.0f, 9.45f}, {0.7f, 0.7f, 0.72f, 1.0f});
    DecorBox("IroningFloor", t, {40.0f, 40.0f, 0.1f}, {0.0f, 0.0f, 12.0f}, {0.72f, 0.55f, 0.4f, 1.0f});
    for (int i = -6; i <= 6; ++i)
      DecorBox("FloorGap", t, {40.0f, 0.05f, 0.05f}, {0.0f, 1.6f * static_cast<float>(i) + 0.8f, 11.9f},
               {0.55f, 0.4f, 0.28f, 1.0f});

    eng::GameObject* quad = eng::GameObject::Create("Quad", t);
    quad->GetTransform()->SetLocalPosition({0.0f, -1.5f, IroningSystem::kIronDepth});
    game->quad = quad->GetTransform();
    // The visible iron hangs on this extra node, while the footprint and steam hang on the quad.
    // Moving the quad carries all of them; tilting this node affects the iron alone.
    eng::GameObject* ironParent = eng::GameObject::Create("IronParent", quad->GetTransform());
    game->tr_IronParent = ironParent->GetTransform();
    eng::GameObject* iron = MeshObject(
        "Iron", ironParent->GetTransform(),
        eng::MakeBox({0.45f, 0.7f, 0.2f}, glm::ivec3(1), {0.3f, 0.55f, 0.95f, 1.0f}), {0.0f, 0.0f, -0.15f});

    // The start view: wide over the whole board, then in to the cloth; the iron appears after it.
    // Authored off: the game turns it on as it starts.
    eng::GameObject* startView = eng::GameObject::Create("StartView", game->view->GetTransform());
    startView->GetTransform()->SetLocalPosition({0.0f, 0.0f, IroningSystem::kIronDepth});
    auto* zoom = startView->AddComponent<camEffect>();
    zoom->cam = game->cam;
    // Named for a field of view, but given an orthographic size to match the camera. It is the
    // size the camera is authored with, so the zoom ends on the normal working view.
    zoom->ToFOV = kIroningViewSize;
    zoom->renderers = {iron->GetComponent<eng::MeshRenderer>()};
    zoom->SetEnabled(false);
    game->spr = Footprint("IronFootprint", quad->GetTransform(), {0.45f, 0.45f, 0.6f});
    game->steam = Particles("Steam", quad->GetTransform(), {1.0f, 1.0f, 1.0f, 0.6f});
    game->shines = Particles("Shines", t, {1.0f, 1.0f, 0.8f, 1.0f});
    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "IronSteam");
  });
}

// ---------------------------------------------------------------- carpet

namespace {

eng::Template Carpet() {
  return eng::Template("Carpet", [](eng::GameObject& root) {
    // Left lying flat, since this chore's camera looks straight down, and set at the brush's
    // height so that the two meet.
    root.GetTransform()->SetLocalPosition({0.0f, CarpetSystem::kBrushHeight, 0.0f});
    root.AddComponent<eng::MeshFilter>()->SetSharedMesh(eng::MakePlane({3.0f, 3.0f}, {30, 30}, kBlack));
    root.AddComponent<eng::MeshRenderer>();
    DirtLook(&root, {0.4f, 0.32f, 0.22f, 1.0f}, {0.85f, 0.3f, 0.35f, 1.0f});
  });
}

}  // namespace

eng::Template CarpetTemplate() {
  return eng::Template("CarpetSystem", [](eng::GameObject& root) {
    auto* game = root.AddComponent<CarpetSystem>();
    game->MyTask = CHORES_TASK::CARPET_CLEANING;
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    eng::Transform* t = root.GetTransform();
    // Takes its size from the follow script's own start value, so both begin in agreement. Its x
    // and z match the brush's starting place, which puts the brush in the middle of the view.
    eng::Camera* cam = ChoreCamera(t, {0.0f, 10.0f, -2.0f}, {90.0f, 0.0f, 0.0f}, true, camCarpet::kStartSize);
    game->cam = cam;
    game->view = View(t);
    // The chore's root is itself the level parent, so the carpet's height is measured from the
    // root, as the brush's is.
    game->levelP = t;
    game->AllCarpets = {Carpet()};
    // Floorboards round the carpet, its fringes, and the feet of the furniture at the edges.
    const float below = CarpetSystem::kBrushHeight - 0.05f;
    Decor("Floor", t, eng::MakePlane({30.0f, 30.0f}, glm::ivec2(1), {0.5f, 0.36f, 0.26f, 1.0f}),
          {0.0f, below, 0.0f});
    // Each strip rises 0.02 above the floor, which is still 0.03 below the carpet, so none shows
    // through it.
    for (int i = -8; i <= 8; ++i)
      DecorBox("FloorGap", t, {30.0f, 0.02f, 0.04f},
               {0.0f, below + 0.01f, 0.9f * static_cast<float>(i) + 0.45f}, {0.5f, 0.36f, 0.24f, 1.0f});
    for (float z : {-1.62f, 1.62f}) {
      // Twelve tassels 0.25 apart run from -1.375 to 1.375, within the carpet's half width of 1.5.
      // Each is 0.24 long and centred at 1.62, so it begins exactly at the carpet's edge.
      for (int i = 0; i < 12; ++i)
        DecorBox("Fringe", t, {0.06f, 0.02f, 0.24f},
                 {-1.375f + 0.25f * static_cast<float>(i), below + 0.03f, z}, {0.95f, 0.9f, 0.8f, 1.0f});
    }
    DecorBox("SofaEdge", t, {5.0f, 0.6f, 1.0f}, {0.0f, below + 0.3f, 3.0f}, {0.35f, 0.45f, 0.6f, 1.0f});
    Decor("PlantPot", t, eng::MakeCylinder(0.35f, 0.5f, 20, 1, true, {0.75f, 0.4f, 0.25f, 1.0f}),
          {2.6f, below + 0.25f, 1.9f});
    // The ball's lowest point is 0.25 above the floor and the pot's rim is at 0.5, so the plant
    // sits sunk into the pot.
    Decor("Plant", t, eng::MakeSphere(0.45f, 14, 10, {0.3f, 0.6f, 0.3f, 1.0f}), {2.6f, below + 0.7f, 1.9f});
    eng::GameObject* brush =
        MeshObject("Brush", t, eng::MakeBox({0.4f, 0.2f, 0.4f}, glm::ivec3(1), {0.3f, 0.55f, 0.95f, 1.0f}),
                   {0.0f, CarpetSystem::kBrushHeight, -2.0f});
    game->spr = brush->GetComponent<eng::MeshRenderer>();
    // Sits on the brush and is given the same camera and renderer as the game, so replacing either
    // means updating both.
    auto* follow = brush->AddComponent<camCarpet>();
    follow->cam = cam;
    follow->myRend = brush->GetComponent<eng::MeshRenderer>();
    game->shines = Particles("Shines", t, {1.0f, 1.0f, 0.8f, 1.0f});
    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "CarpetBrush");
  });
}

}  // namespace ChoresScene
