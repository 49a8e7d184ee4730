/*
 * Builds the pair matching and sandwich chores as templates that create camera, scenery, playing
 * pieces, guide hand and sounds when instantiated. A piece is instantiated from a small look
 * template and keeps that look in a field, so more like it can be made. Pair matching splits the
 * work: the component on the root holds a hidden view, and the game component on that view holds
 * the items. In the sandwich an ingredient's id is its index in the ingredient table, the part
 * list and the picture list alike, so their order must stay the same.
 */
#include "scenes/chores/pairs_sandwich_templates.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "chores/pairs/match_socks_sys.h"
#include "chores/pairs/sock_controller.h"
#include "chores/pairs/sock_game_manager.h"
#include "chores/sandwich/drag_object.h"
#include "chores/sandwich/sandwich_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/backends/generated_sounds.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"
#include "scenes/chores/chores_scene.h"
#include "ui/effects/attention_loops.h"
#include "ui/order/draw_order.h"

namespace ChoresScene {
namespace {

// Highlights, the matching circle and the guide hands pass "Unlit" to keep their colour whatever
// the light. Each call makes its own material, so changing one object's material leaves the others
// alone.
eng::GameObject* Mesh(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                      const char* shader = "Lit") {
  eng::GameObject* o = eng::GameObject::Create(std::move(name), parent);
  o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>(shader));
  return o;
}

// Scenery: drawn only, never hit by a press. The chores' bright light washes colours out, so
// colours on faces that look up are darkened to show as given.
eng::GameObject* Decor(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                       glm::vec3 position, bool facesUp = true) {
  // The darkening is written into the mesh that was passed in, so each call needs a fresh mesh;
  // one used twice would be darkened twice. It acts on colour only: 0.8 becomes 0.48 and alpha
  // stays as it was.
  if (facesUp) {
    std::vector<glm::vec4> colors = mesh->GetColors();
    for (glm::vec4& c : colors) c = glm::vec4(glm::vec3(c) * 0.6f, c.a);
    mesh->SetColors(std::move(colors));
  }
  eng::GameObject* o = Mesh(std::move(name), parent, std::move(mesh));
  o->GetTransform()->SetLocalPosition(position);
  return o;
}

// cleaning_templates.h declares a Decor and a DecorBox in ChoresScene too. Including it here would
// make calls that leave out the last argument ambiguous.
eng::GameObject* DecorBox(std::string name, eng::Transform* parent, glm::vec3 size, glm::vec3 position,
                          glm::vec4 color, bool facesUp = true) {
  return Decor(std::move(name), parent, eng::MakeBox(size, glm::ivec3(1), color), position, facesUp);
}

// ---------------------------------------------------------------- pair items

// The item's shape at scale 1 (the game shows it at 5): a sock is a leg and a foot, a glove a
// palm with a thumb, a shoe a sole with a toe cap. The first child is the highlight under it.
enum class ItemKind { Sock, Glove, Shoe };

// Kind and colour are captured by value, so the template can be kept in an item's look and used
// long after this call.
eng::Template ItemLook(std::string name, ItemKind kind, glm::vec4 color) {
  return eng::Template(name, [kind, color](eng::GameObject& root) {
    eng::Transform* t = root.GetTransform();
    // Made before the shapes so that it is the first child. Its radius of 0.16 reaches past the
    // outline of each kind, whose furthest corner is about 0.125 out, so a rim of it shows around
    // the item.
    eng::GameObject* glow = Mesh("Glow", t, eng::MakeDisc(0.16f, 24, 1, glm::vec4(1.0f)), "Unlit");
    glow->GetTransform()->SetLocalPosition({0.0f, 0.001f, 0.0f});
    glow->SetActive(false);
    // The second part of each shape is a darker shade, so the two can be told apart; alpha is
    // kept.
    const glm::vec4 dark = color * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f);
    switch (kind) {
      case ItemKind::Sock:
        Mesh("Leg", t, eng::MakeBox({0.07f, 0.02f, 0.16f}, glm::ivec3(1), color))
            ->GetTransform()
            ->SetLocalPosition({0.0f, 0.01f, 0.03f});
        // Raised 0.001 more than the leg, so where the two overlap their tops are not level and do
        // not flicker. The left sides line up at -0.035 while the foot reaches 0.075 on the right,
        // which gives the sock its bend.
        Mesh("Foot", t, eng::MakeBox({0.11f, 0.02f, 0.06f}, glm::ivec3(1), dark))
            ->GetTransform()
            ->SetLocalPosition({0.02f, 0.011f, -0.07f});
        break;
      case ItemKind::Glove:
        Mesh("Palm", t, eng::MakeBox({0.1f, 0.02f, 0.15f}, glm::ivec3(1), color))
            ->GetTransform()
            ->SetLocalPosition({0.0f, 0.01f, 0.0f});
        // The thumb starts at 0.065 - 0.015 = 0.05, right at the palm's edge.
        Mesh("Thumb", t, eng::MakeBox({0.03f, 0.02f, 0.06f}, glm::ivec3(1), dark))
            ->GetTransform()
            ->SetLocalPosition({0.065f, 0.011f, 0.0f});
        break;
      case ItemKind::Shoe:
        Mesh("Sole", t, eng::MakeBox({0.08f, 0.015f, 0.2f}, glm::ivec3(1), dark))
            ->GetTransform()
            ->SetLocalPosition({0.0f, 0.0075f, 0.0f});
        // The underside is at 0.035 - 0.02 = 0.015, the top of the sole.
        Mesh("Upper", t, eng::MakeBox({0.07f, 0.04f, 0.12f}, glm::ivec3(1), color))
            ->GetTransform()
            ->SetLocalPosition({0.008f, 0.035f, 0.03f});
        break;
    }
    // One box serves all three kinds, so they are equally easy to press. It stands on the item's
    // base instead of being centred on it: 0.06 high with its centre at 0.03. At scale 5 it covers
    // 0.7 by 1.0 of the floor.
    auto* box = root.AddComponent<eng::BoxCollider>();
    box->size = {0.14f, 0.06f, 0.2f};
    box->center = {0.0f, 0.03f, 0.0f};
    root.AddComponent<SockController>();
  });
}

// The rest scale is set on this instance and not in the look, so anything else instantiated from
// the look starts at scale 1 and must be scaled by whoever makes it.
SockController* MakeItem(eng::Transform* parent, std::string name, ItemKind kind, glm::vec4 color) {
  eng::Template look = ItemLook(name, kind, color);
  eng::GameObject* o = eng::Instantiate(look, parent);
  o->SetName(name);
  o->GetTransform()->SetLocalScale(glm::vec3(SockController::kRestScale));
  auto* item = o->GetComponent<SockController>();
  item->look = look;
  return item;
}

}  // namespace

// ---------------------------------------------------------------- pair matching

eng::Template MatchSocksTemplate() {
  return eng::Template("matchSocksSys", [](eng::GameObject& root) {
    auto* chore = root.AddComponent<matchSocksSys>();
    chore->MyTask = CHORES_TASK::MATCH_SOCKS;
    chore->MyCamAndLightProperties = SharedViewPreset(chore->MyTask);
    eng::Transform* t = root.GetTransform();

    // Straight down, orthographic: the drag maps the pointer onto the floor at depth 0.
    eng::GameObject* camObj = eng::GameObject::Create("SocksCamera", t);
    camObj->SetTag("MainCamera");
    // The view is orthographic, so the height of 10 does not affect how large things appear; it
    // only has to stay within the clip range of 0.1 to 30. The z of -1 is also the floor's centre.
    camObj->GetTransform()->SetLocalPosition({0.0f, 10.0f, -1.0f});
    camObj->GetTransform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 4.2f;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 30.0f;
    cam->depth = 1.0f;
    cam->backgroundColor = {0.76f, 0.66f, 0.52f, 1.0f};
    // Flat layers are kept a few thousandths apart so that they do not flicker: the floor at
    // -0.02, the tops of the board gaps at -0.017, the rug at -0.015, the circle at -0.01 and the
    // items from 0 up.
    Mesh("Floor", t, eng::MakePlane({6.0f, 10.0f}, glm::ivec2(1), {0.8f, 0.7f, 0.56f, 1.0f}))
        ->GetTransform()
        ->SetLocalPosition({0.0f, -0.02f, -1.0f});
    // Floorboards, a rug under the matching circle and the laundry basket the pairs go to.
    for (int i = -6; i <= 6; ++i)
      DecorBox("FloorGap", t, {6.0f, 0.002f, 0.03f}, {0.0f, -0.018f, 0.8f * static_cast<float>(i) - 1.0f},
               {0.8f, 0.62f, 0.45f, 1.0f});
    // Shares the circle's centre at z 0.6; with a radius of 1.15 against 0.9, a ring 0.25 wide
    // stays visible.
    Decor("Rug", t, eng::MakeDisc(1.15f, 40, 1, {0.45f, 0.65f, 0.85f, 1.0f}), {0.0f, -0.015f, 0.6f});
    const glm::vec4 wicker{0.85f, 0.65f, 0.35f, 1.0f};
    // The Collect point below repeats this x and z at a height of 0.5, so the two have to be moved
    // together.
    const glm::vec3 basket{1.9f, 0.0f, 1.3f};
    DecorBox("BasketBottom", t, {1.0f, 0.01f, 0.8f}, basket + glm::vec3(0.0f, -0.012f, 0.0f), wicker * 0.8f);
    for (float s : {-1.0f, 1.0f}) {
      DecorBox("BasketSide", t, {0.08f, 0.15f, 0.8f}, basket + glm::vec3(s * 0.5f, 0.06f, 0.0f), wicker);
      // The ends are 1.08 long: 1.0 between the centres of the sides plus half a side's thickness,
      // 0.04, at each end. That closes the corners.
      DecorBox("BasketEnd", t, {1.08f, 0.15f, 0.08f}, basket + glm::vec3(0.0f, 0.06f, s * 0.4f), wicker);
    }

    // Shown by the chore as it starts, which starts the game.
    eng::GameObject* view = eng::GameObject::Create("View", t);
    eng::Transform* vt = view->GetTransform();
    // The game component sits on the view itself, so it is switched on and off together with the
    // items.
    auto* game = view->AddComponent<SockGameManager>();
    game->myCam = cam;

    eng::GameObject* circle =
        Mesh("Circle", vt, eng::MakeDisc(0.9f, 40, 1, {0.95f, 0.95f, 0.92f, 1.0f}), "Unlit");
    circle->GetTransform()->SetLocalPosition({0.0f, -0.01f, 0.6f});
    game->circle = circle->GetTransform();
    eng::GameObject* collect = eng::GameObject::Create("Collect", vt);
    collect->GetTransform()->SetLocalPosition({1.9f, 0.5f, 1.3f});
    game->collect = collect->GetTransform();
    // A child of the circle, so the burst comes from its centre. At 80 a second for 0.3 seconds it
    // gives about 24 pieces, and with looping and playOnAwake off it waits until it is played.
    eng::GameObject* confetti = eng::GameObject::Create("Confetti", circle->GetTransform());
    auto* ps = confetti->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.3f;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 3.0f;
    ps->startSize = 0.15f;
    ps->emissionRate = 80.0f;
    ps->startColor = {1.0f, 0.8f, 0.2f, 1.0f};
    ps->gravityModifier = 0.5f;
    game->confetii = ps;
    game->myAudioSuccess = eng::GeneratedSounds::AddSource(*view, "pair_match");
    game->myAudioFail = eng::GeneratedSounds::AddSource(*view, "pair_wrong");
    // Both fields refer to one source, which lives on the view.
    chore->myAudioSuccess = game->myAudioSuccess;

    // Read with the same index as colorNames, so the two lists must stay in step.
    const std::array<glm::vec4, 4> colors{
        glm::vec4{0.85f, 0.25f, 0.25f, 1.0f}, glm::vec4{0.25f, 0.45f, 0.85f, 1.0f},
        glm::vec4{0.3f, 0.7f, 0.35f, 1.0f}, glm::vec4{0.6f, 0.35f, 0.75f, 1.0f}};
    const std::array<const char*, 4> colorNames{"Red", "Blue", "Green", "Purple"};
    for (int i = 0; i < 4; ++i)
      game->allSocks.push_back(MakeItem(vt, std::string("Sock_") + colorNames[i], ItemKind::Sock, colors[i]));
    // Gloves and shoes take the first three colours only, so purple exists just as a sock. That
    // makes ten items besides the tutorial pair.
    for (int i = 0; i < 3; ++i)
      game->allGloves.push_back(
          MakeItem(vt, std::string("Glove_") + colorNames[i], ItemKind::Glove, colors[i]));
    for (int i = 0; i < 3; ++i)
      game->allShoes.push_back(MakeItem(vt, std::string("Shoe_") + colorNames[i], ItemKind::Shoe, colors[i]));

    // The guided first game: the overlay holds the hand and the tutorial pair, which stands in
    // for the sock pair that game leaves out, so its progress still reaches the whole set.
    eng::GameObject* overlay = eng::GameObject::Create("TutorialOverlay", vt);
    overlay->GetTransform()->SetLocalPosition({0.0f, 0.0f, -1.4f});
    eng::GameObject* hand = Mesh("Hand", overlay->GetTransform(),
                                 eng::MakeQuad({0.5f, 0.7f}, {1.0f, 0.85f, 0.7f, 1.0f}), "Unlit");
    // The same turn as the camera's, so the quad lies flat and faces it.
    hand->GetTransform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    hand->SetActive(false);
    game->HandTutorial = hand;
    const glm::vec4 yellowSock{0.95f, 0.8f, 0.2f, 1.0f};
    // Yellow is not among the colours above, so the tutorial pair cannot be taken for an item of
    // the set. Each sock has its own look template, with the same name and colour.
    game->ts1 = MakeItem(overlay->GetTransform(), "Sock_Yellow", ItemKind::Sock, yellowSock);
    game->ts2 = MakeItem(overlay->GetTransform(), "Sock_Yellow", ItemKind::Sock, yellowSock);
    game->ts1->IsTutorialSock = true;
    game->ts2->IsTutorialSock = true;
    // These are world positions, so the overlay's own z of -1.4 is not added: the socks stand at z
    // -0.2, which is 1.2 in the overlay's space. The overlay has to be placed first, since moving
    // it afterwards would carry them along.
    game->ts1->GetTransform()->SetPosition({-1.4f, 0.0f, -0.2f});
    game->ts2->GetTransform()->SetPosition({1.5f, 0.0f, -0.2f});
    // Their pulse is switched on by the game, one item at a time; it starts from their rest scale.
    for (const eng::Ref<SockController>& ts : {game->ts1, game->ts2})
      ts->GetGameObject()->AddComponent<PumpMe>()->SetEnabled(false);
    overlay->SetActive(false);

    // Hiding the view hides the circle, the items and the overlay beneath it in one step.
    view->SetActive(false);
    chore->view = view;
  });
}

// ---------------------------------------------------------------- sandwich

namespace {

struct Ingredient {
  // Names both the look template and the piece laid on the table.
  const char* name;
  const char* picture;  // the shape keyword draws the recipe picture
  glm::vec4 color;
};

// The ingredients lie in a row across the table, narrow enough for a tall screen to show them all.
constexpr float kFirstIngredientX = -2.0f;
// Five pieces from -2.0, 1.0 apart, end at 2.0, so the row is centred on the table.
constexpr float kIngredientGap = 1.0f;

// The position in this list is the ingredient's id. IngredientMesh picks the shape by that number
// and not by the name, so reordering the entries means changing its cases too: 1 and 4 are round,
// 3 is a strip, 0 and 2 are squares.
const std::array<Ingredient, 5> kIngredients{{
    {"Cheese", "sandwich_cheese", {0.98f, 0.82f, 0.25f, 1.0f}},
    {"Tomato", "sandwich_tomato_circle", {0.9f, 0.22f, 0.18f, 1.0f}},
    {"Lettuce", "sandwich_lettuce_soft", {0.45f, 0.8f, 0.3f, 1.0f}},
    {"Bacon", "sandwich_bacon_bar", {0.75f, 0.35f, 0.3f, 1.0f}},
    {"Onion", "sandwich_onion_ring", {0.8f, 0.6f, 0.85f, 1.0f}},
}};

// The shapes all fit on bread of 1.7 by 1.6: the discs are 1.3 across, the strip 1.5 long and the
// squares 1.4 wide. An id without a case of its own gets the square.
std::shared_ptr<eng::Mesh> IngredientMesh(int id, glm::vec4 color) {
  switch (id) {
    case 1:
    case 4:
      return eng::MakeCylinder(0.65f, 0.12f, 24, 1, true, color);
    case 3:
      return eng::MakeBox({1.5f, 0.1f, 0.45f}, glm::ivec3(1), color);
    default:
      return eng::MakeBox({1.4f, 0.1f, 1.4f}, glm::ivec3(1), color);
  }
}

// The id must be from 0 to 4, since it indexes the table directly. The callback captures just the
// number and looks the entry up again when it runs.
eng::Template IngredientLook(int id) {
  const Ingredient& ing = kIngredients[static_cast<std::size_t>(id)];
  return eng::Template(ing.name, [id](eng::GameObject& root) {
    const Ingredient& i = kIngredients[static_cast<std::size_t>(id)];
    eng::Transform* t = root.GetTransform();
    // Reaches 0.95 from the middle against 0.7 for the side of a square, so it shows as a rim
    // around the piece. At -0.07 it lies level with the collider's underside.
    eng::GameObject* held = Mesh("Held", t, eng::MakeDisc(0.95f, 24, 1, {1.0f, 1.0f, 0.7f, 1.0f}), "Unlit");
    held->GetTransform()->SetLocalPosition({0.0f, -0.07f, 0.0f});
    held->SetActive(false);
    Mesh("Body", t, IngredientMesh(id, i.color));
    auto* box = root.AddComponent<eng::BoxCollider>();
    // The same for each ingredient, so the bacon, only 0.45 deep, can be pressed over the full
    // 1.4.
    box->size = {1.5f, 0.14f, 1.4f};
    auto* body = root.AddComponent<eng::Rigidbody>();
    // Kinematic and without gravity, so a piece stays where it is put instead of falling or being
    // knocked away.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    root.AddComponent<DragObject>()->myID = id;
  });
}

// A slice is 0.14 thick, so centred at height 0 its underside is at -0.07, where the table's top
// is. Its body is kinematic for the same reason as an ingredient's.
eng::GameObject* Bread(std::string name, eng::Transform* parent) {
  eng::GameObject* bread = Mesh(std::move(name), parent,
                                eng::MakeBox({1.7f, 0.14f, 1.6f}, glm::ivec3(1), {0.93f, 0.78f, 0.5f, 1.0f}));
  bread->AddComponent<eng::BoxCollider>()->size = {1.7f, 0.14f, 1.6f};
  auto* body = bread->AddComponent<eng::Rigidbody>();
  body->SetKinematic(true);
  body->SetUseGravity(false);
  return bread;
}

}  // namespace

eng::Template SandwichTemplate() {
  return eng::Template("SandwichManager", [](eng::GameObject& root) {
    auto* game = root.AddComponent<SandwichManager>();
    game->MyTask = CHORES_TASK::MAKE_SANDWICH;
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    game->InputActive = true;
    eng::Transform* t = root.GetTransform();

    eng::GameObject* camObj = eng::GameObject::Create("SandwichCamera", t);
    camObj->SetTag("MainCamera");
    camObj->GetTransform()->SetLocalPosition({0.0f, 7.5f, -6.0f});
    // Aims at the point on height 0 that lies 5.2 ahead of the camera, at z -6.0 + 5.2 = -0.8,
    // between the bread at 0 and the ingredients at -2.6. The pitch comes to about 55.3 degrees; a
    // new camera position needs new numbers here.
    camObj->GetTransform()->SetLocalEulerAngles({glm::degrees(std::atan2(7.5f, 5.2f)), 0.0f, 0.0f});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->fieldOfView = 62.0f;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 40.0f;
    cam->depth = 1.0f;
    cam->backgroundColor = {0.85f, 0.9f, 0.95f, 1.0f};
    game->myCam = cam;

    eng::GameObject* content = eng::GameObject::Create("Game", t);
    eng::Transform* gt = content->GetTransform();
    game->Game = content;
    eng::GameObject* table =
        Mesh("Table", gt, eng::MakeBox({7.0f, 0.2f, 6.0f}, glm::ivec3(1), {0.6f, 0.42f, 0.28f, 1.0f}));
    // Puts the top at -0.17 + 0.1 = -0.07. The glass and the knife are placed from that height,
    // the glass at -0.07 + 0.4 = 0.33, and the plate lies 0.002 above it so that it does not
    // flicker.
    table->GetTransform()->SetLocalPosition({0.0f, -0.17f, -1.0f});
    table->AddComponent<eng::BoxCollider>()->size = {7.0f, 0.2f, 6.0f};
    // The kitchen: a plate under the bread, a glass and a knife, the floor below and a tiled wall behind.
    Decor("Plate", gt, eng::MakeDisc(1.35f, 40, 1, {1.0f, 1.0f, 1.0f, 1.0f}), {0.0f, -0.068f, 0.0f}, false);
    Decor("Glass", gt, eng::MakeCylinder(0.3f, 0.8f, 20, 1, true, {0.95f, 0.6f, 0.15f, 1.0f}),
          {2.6f, 0.33f, 1.2f});
    DecorBox("KnifeBlade", gt, {0.12f, 0.03f, 1.1f}, {-2.3f, -0.055f, 0.2f}, {0.9f, 0.9f, 0.95f, 1.0f});
    DecorBox("KnifeHandle", gt, {0.16f, 0.06f, 0.6f}, {-2.3f, -0.04f, -0.6f}, {0.3f, 0.2f, 0.15f, 1.0f});
    Decor("KitchenFloor", gt, eng::MakePlane({30.0f, 30.0f}, glm::ivec2(1), {0.75f, 0.72f, 0.68f, 1.0f}),
          {0.0f, -3.0f, 0.0f});
    DecorBox("KitchenWall", gt, {30.0f, 12.0f, 0.1f}, {0.0f, 2.0f, 6.0f}, {0.95f, 0.9f, 0.8f, 1.0f}, false);
    // The lines reach forward to 5.94 - 0.025 = 5.915, in front of the wall's face at 5.95, so
    // they are not buried in it.
    for (int j = 0; j < 6; ++j)
      DecorBox("WallTileLine", gt, {30.0f, 0.05f, 0.05f}, {0.0f, -2.5f + 0.8f * static_cast<float>(j), 5.94f},
               {0.8f, 0.72f, 0.6f, 1.0f}, false);

    eng::GameObject* sandwich = eng::GameObject::Create("Sandwich", gt);
    game->sandwichGO = sandwich;
    // The ingredients take this slice's transform as their target in the loop below, so it has to
    // exist before that loop runs.
    game->downBread = Bread("DownBread", sandwich->GetTransform());
    game->topBread = Bread("TopBread", sandwich->GetTransform());

    for (int id = 0; id < static_cast<int>(kIngredients.size()); ++id) {
      eng::Template look = IngredientLook(id);
      eng::GameObject* o = eng::Instantiate(look, gt);
      o->SetName(kIngredients[static_cast<std::size_t>(id)].name);
      // Id 3, for example, lies at x -2.0 + 3 * 1.0 = 1.0.
      o->GetTransform()->SetPosition(
          {kFirstIngredientX + kIngredientGap * static_cast<float>(id), 0.0f, -2.6f});
      auto* part = o->GetComponent<DragObject>();
      part->look = look;
      part->TargetTrans = game->downBread->GetTransform();
      part->manager = game;
      // The piece and its picture are added in the same pass, so the id finds both.
      game->mainparts.push_back(part);
      game->partsSprites.push_back(
          eng::Sprite::Create(kIngredients[static_cast<std::size_t>(id)].picture, {96.0f, 96.0f}));
    }

    // The hand slides from the first ingredient of the guided sandwich toward the bread.
    eng::GameObject* handRig = eng::GameObject::Create("HandRig", gt);
    // The rig stands at x -1.0, in line with id 1, the tomato, and at z 0.4, near the bread. The
    // hand's own offset of -3.0 starts it at 0.4 - 3.0 = -2.6, over the row; bringing that offset
    // toward 0 slides it to the bread while the rig stays still.
    handRig->GetTransform()->SetLocalPosition({kFirstIngredientX + kIngredientGap, 0.6f, 0.4f});
    eng::GameObject* hand = Mesh("Hand", handRig->GetTransform(),
                                 eng::MakeQuad({0.6f, 0.8f}, {1.0f, 0.85f, 0.7f, 1.0f}), "Unlit");
    hand->GetTransform()->SetLocalPosition({0.0f, 0.0f, -3.0f});
    // Close to the camera's pitch of about 55.3, so the hand faces it almost squarely.
    hand->GetTransform()->SetLocalEulerAngles({60.0f, 0.0f, 0.0f});
    game->g_Hand = hand;

    // The recipe under the progress bar: ten slots, each with its tick, and the marker of the next.
    eng::GameObject* canvas = eng::CreateCanvas("SandwichCanvas", DrawOrder::kMiniGameBack);
    // The canvas is created on its own; putting it under the root ties the recipe to the chore.
    canvas->GetTransform()->SetParent(t, false);
    eng::RectTransform* row = eng::CreateUiObject("Recipe", canvas->GetTransform());
    // Both anchors are at the top centre, so the row hangs 270 below the top edge whatever the
    // screen's height.
    row->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    row->SetAnchoredPosition({0.0f, -270.0f});
    row->SetSizeDelta({1040.0f, 110.0f});
    eng::RectTransform* marker = eng::CreateUiObject("CurrentHighlightPart", row->GetTransform());
    // Against a slot of 92 this leaves a border of 8 on each side. The neighbouring slot begins
    // 102 - 46 = 56 from the centre, so the marker's half width of 54 does not reach it.
    marker->SetSizeDelta({108.0f, 108.0f});
    auto* markerImage = marker->GetGameObject()->AddComponent<eng::Image>();
    markerImage->SetColor({1.0f, 0.55f, 0.1f, 1.0f});
    // None of the recipe's images takes presses, so they do not get in the way of dragging the
    // ingredients.
    markerImage->SetRaycastTarget(false);
    game->CurrentHighlightPart = marker->GetGameObject();
    for (int j = 0; j < 10; ++j) {
      eng::RectTransform* slot = eng::CreateUiObject("Slot" + std::to_string(j), row->GetTransform());
      // Centres are 102 apart and balanced about the row's middle: the first at -459, the last at
      // -459 + 918 = 459. The outer edges at 505 stay within the row's half width of 520. Another
      // number of slots needs another start.
      slot->SetAnchoredPosition({-459.0f + 102.0f * static_cast<float>(j), 0.0f});
      slot->SetSizeDelta({92.0f, 92.0f});
      auto* image = slot->GetGameObject()->AddComponent<eng::Image>();
      image->SetRaycastTarget(false);
      eng::RectTransform* tick = eng::CreateUiObject("Tick", slot->GetTransform());
      // Puts the tick in the slot's lower right corner; as a child it moves and hides with the
      // slot.
      tick->SetAnchoredPosition({28.0f, -28.0f});
      tick->SetSizeDelta({40.0f, 40.0f});
      auto* tickImage = tick->GetGameObject()->AddComponent<eng::Image>();
      tickImage->SetSprite(eng::Sprite::Create("icon_check", {40.0f, 40.0f}));
      tickImage->SetColor({0.2f, 0.75f, 0.3f, 1.0f});
      tickImage->SetRaycastTarget(false);
      tick->GetGameObject()->SetActive(false);
      // Slots are added from left to right, so index 0 is the leftmost.
      game->partImageList.push_back(image);
    }

    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "sandwich_place");
    game->myAudio2 = eng::GeneratedSounds::AddSource(root, "sandwich_pop");
  });
}

}  // namespace ChoresScene
