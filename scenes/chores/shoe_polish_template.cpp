/*
 * Describes the shoe-polishing chore as a template whose builder runs on an empty root. The
 * builder puts a ShoePolishSystem on the root, then creates the camera, scenery, stands, brush,
 * text and button, and hands the system a reference to each part it works with. The two shoes are
 * not created here: they go into the system's lists as templates of their own, next to the stands
 * meant for them. Scenery and brush hang under one view object, while the button's canvas and the
 * sound source belong to the root itself.
 */
#include "scenes/chores/shoe_polish_template.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "chores/shoepolish/shoe_polish_system.h"
#include "platform/audio/audio_source.h"
#include "platform/backends/generated_sounds.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/chores/chores_scene.h"
#include "ui/effects/motion_effects.h"
#include "ui/order/draw_order.h"

namespace ChoresScene {
namespace {

// The position is local to the parent. Each call makes a new material, so recolouring one object
// leaves the others alone.
eng::GameObject* MeshObject(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                            glm::vec3 position = glm::vec3(0.0f), const char* shader = "Lit") {
  eng::GameObject* o = eng::GameObject::Create(std::move(name), parent);
  o->GetTransform()->SetLocalPosition(position);
  o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>(shader));
  return o;
}

// The shoe body: many rows up the sides (what the brush meets as the shoe turns), few across the
// top and the sole. 3010 vertices, 125 of them on the sole, so the 150 left out of each target
// covers the sole; and with this many the next-shoe button (from 0.42 of both targets) comes a
// little before the left shoe is one clean (within 400 of its target), so an early swap is possible.
constexpr glm::vec3 kShoeSize{2.0f, 1.0f, 0.8f};
// Counts along x, y and z. A face of a by b segments has (a + 1)(b + 1) vertices, so the total is
// 2 * (25*46 + 46*5 + 25*5) = 3010, with 25*5 = 125 on the sole. Changing a count moves the sole's
// share and the moment the button appears.
constexpr glm::ivec3 kShoeSegments{24, 45, 4};
constexpr float kShoeTurn = 30.0f;

// The colours are captured by value because the builder runs after this function has returned.
// Mesh and material are made inside the builder, not captured, so polish put on one shoe does not
// show on another built from the same template.
eng::Template ShoeTemplate(const char* name, glm::vec4 dirty, glm::vec4 clean) {
  return eng::Template(name, [dirty, clean](eng::GameObject& root) {
    root.AddComponent<eng::MeshFilter>()->SetSharedMesh(
        eng::MakeBox(kShoeSize, kShoeSegments, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    auto m = std::make_shared<eng::Material>("VertexColorBlend");
    m->SetColor("_ColorA", dirty);
    m->SetColor("_ColorB", clean);
    root.AddComponent<eng::MeshRenderer>()->SetSharedMaterial(m);
    // Takes the same constant as the mesh, so what the brush hits is what is drawn.
    root.AddComponent<eng::BoxCollider>()->size = kShoeSize;
    root.AddComponent<rotate>()->rotSpeed = kShoeTurn;
  });
}

// Returns the stand's own transform, not the pedestal's, so a shoe placed at its origin is centred
// above the pedestal. The pedestal's centre is at -0.5 - 0.13 = -0.63 and its top at -0.505, a
// hair under the sole at -0.5, which keeps the two surfaces from flickering.
eng::Transform* Stand(const char* name, eng::Transform* parent) {
  eng::GameObject* stand = eng::GameObject::Create(name, parent);
  MeshObject("Pedestal", stand->GetTransform(),
             eng::MakeCylinder(1.2f, 0.25f, 32, 1, true, {0.4f, 0.42f, 0.48f, 1.0f}),
             {0.0f, -kShoeSize.y / 2.0f - 0.13f, 0.0f});
  return stand->GetTransform();
}

}  // namespace

eng::Template ShoePolishTemplate() {
  return eng::Template("ShoePolishSystem", [](eng::GameObject& root) {
    auto* game = root.AddComponent<ShoePolishSystem>();
    game->MyTask = CHORES_TASK::SHOE_POLISH;
    // Reads MyTask, so the task has to be set first.
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    eng::GameObject* view = eng::GameObject::Create("ShoeView", root.GetTransform());
    eng::Transform* t = view->GetTransform();
    game->view = view;

    // Orthographic along -z: the brush's off-shoe depth (35) lies between it and the shoes.
    eng::GameObject* camObj = eng::GameObject::Create("ShoeCamera", t);
    camObj->SetTag("MainCamera");
    // The half turn about y points the camera back at the shoes from z = 60. With the far plane at
    // 200 the wall at z = -8, 68 units away, is well within range.
    camObj->GetTransform()->SetLocalPosition({0.0f, 0.3f, 60.0f});
    camObj->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 3.0f;
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 200.0f;
    cam->depth = 1.0f;
    cam->backgroundColor = {0.82f, 0.86f, 0.9f, 1.0f};
    game->cam = cam;

    // The shoe-care corner: a bench under the stand, a wall behind with a rack of shoes, a tin of polish.
    // Unlit, as the light leaves the faces toward the camera dark and the wall would swallow the shoe.
    const float benchTop = -kShoeSize.y / 2.0f - 0.255f;
    // The box is 4 high and centred 2 below benchTop, so its upper face lies at benchTop = -0.755,
    // exactly where the pedestal ends (-0.63 - 0.125).
    MeshObject("Bench", t, eng::MakeBox({40.0f, 4.0f, 6.0f}, glm::ivec3(1), {0.62f, 0.45f, 0.3f, 1.0f}),
               {0.0f, benchTop - 2.0f, 0.0f}, "Unlit");
    // The bench's front face is at z = 3 and the lip is 0.1 deep, so a centre at 3.05 sets it
    // flush against that face.
    MeshObject("BenchLip", t, eng::MakeBox({40.0f, 0.08f, 0.1f}, glm::ivec3(1), {0.45f, 0.3f, 0.18f, 1.0f}),
               {0.0f, benchTop - 0.3f, 3.05f}, "Unlit");
    MeshObject("BackWall", t, eng::MakeBox({40.0f, 20.0f, 0.2f}, glm::ivec3(1), {0.8f, 0.86f, 0.92f, 1.0f}),
               {0.0f, 0.0f, -8.0f}, "Unlit");
    for (float y : {1.1f, 2.2f}) {
      MeshObject("RackShelf", t, eng::MakeBox({6.0f, 0.08f, 0.6f}, glm::ivec3(1), {0.6f, 0.42f, 0.26f, 1.0f}),
                 {0.0f, y, -7.5f}, "Unlit");
      for (int i = 0; i < 4; ++i) {
        // Four shoes 1.4 apart and centred on the shelf: x = -2.1, -0.7, 0.7 and 2.1. An
        // orthographic view does not shrink distant things, so they are modelled small, 0.9 long
        // against the real shoe's 2.0.
        const float x = -2.1f + 1.4f * static_cast<float>(i);
        const glm::vec4 c = i % 2 ? glm::vec4{0.2f, 0.2f, 0.25f, 1.0f} : glm::vec4{0.55f, 0.15f, 0.12f, 1.0f};
        // The 0.19 is half the shelf's thickness plus half the shoe's height (0.04 + 0.15), which
        // rests the shoe on the shelf.
        MeshObject("RackShoe", t, eng::MakeBox({0.9f, 0.3f, 0.4f}, glm::ivec3(1), c), {x, y + 0.19f, -7.5f},
                   "Unlit");
        // Flush with the shoe's end (0.45 - 0.15 = 0.3) and sunk 0.04 into its top, so no gap
        // shows between the two boxes.
        MeshObject("RackShoeHeel", t, eng::MakeBox({0.3f, 0.3f, 0.4f}, glm::ivec3(1), c),
                   {x - 0.3f, y + 0.45f, -7.5f}, "Unlit");
      }
    }
    // Tin and cloth are raised by half their own height to lie on the bench.
    MeshObject("PolishTin", t, eng::MakeCylinder(0.35f, 0.2f, 20, 1, true, {0.85f, 0.7f, 0.2f, 1.0f}),
               {-2.2f, benchTop + 0.1f, -1.5f});
    MeshObject("PolishCloth", t, eng::MakeBox({0.8f, 0.05f, 0.6f}, glm::ivec3(1), {0.9f, 0.9f, 0.85f, 1.0f}),
               {2.3f, benchTop + 0.025f, -1.5f});
    // Both stands are created at the view's origin; nothing here sets them apart.
    game->levelP_L = Stand("StandL", t);
    game->levelP_R = Stand("StandR", t);
    const glm::vec4 dusty{0.55f, 0.45f, 0.35f, 1.0f};
    game->allShoeL.push_back(ShoeTemplate("ShoeLeft", dusty, {0.25f, 0.12f, 0.06f, 1.0f}));
    game->allShoeR.push_back(ShoeTemplate("ShoeRight", dusty, {0.25f, 0.12f, 0.06f, 1.0f}));

    // The handle stands out of the surface along its up axis; the head is the footprint.
    eng::GameObject* handle = eng::GameObject::Create("BrushHandle", t);
    // The rest point is in world space, unlike the local positions used for the scenery, so it is
    // set after parenting and ignores where the root stands.
    handle->GetTransform()->SetPosition(ShoePolishSystem::kRestPoint);
    // Centred at half its length of 1.2, so the stick begins at the handle's origin and the handle
    // turns about the end that meets the shoe.
    MeshObject("Stick", handle->GetTransform(),
               eng::MakeCylinder(0.07f, 1.2f, 12, 1, true, {0.6f, 0.4f, 0.2f, 1.0f}), {0.0f, 0.6f, 0.0f});
    game->brushHandle = handle->GetTransform();
    // The head is a sibling of the handle, not its child: moving one does not carry the other, and
    // both have to be placed.
    eng::GameObject* head = MeshObject(
        "BrushHead", t, eng::MakeBox({0.5f, 0.5f, 0.9f}, glm::ivec3(1), {0.2f, 0.15f, 0.1f, 1.0f}));
    head->GetTransform()->SetPosition(ShoePolishSystem::kRestPoint);
    game->brush = head->GetComponent<eng::MeshRenderer>();
    // A child of the head, so it travels with the brush; it starts hidden.
    eng::GameObject* dust =
        MeshObject("Dust", head->GetTransform(), eng::MakeSphere(0.3f, 10, 6, {0.8f, 0.75f, 0.7f, 1.0f}),
                   {0.0f, 0.3f, 0.4f});
    dust->SetActive(false);
    game->dust = dust;

    eng::GameObject* textObj = eng::GameObject::Create("ShoeText", t);
    textObj->GetTransform()->SetLocalPosition({0.0f, 2.2f, 0.0f});
    // Turned the same way as the camera, so the text reads the right way round instead of
    // mirrored.
    textObj->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* text = textObj->AddComponent<eng::TextMesh>();
    text->anchor = eng::TextAnchor::MiddleCenter;
    text->alignment = eng::TextAlignment::Center;
    game->shoetext = text;

    // The next-shoe button, near the bottom of the screen.
    eng::GameObject* canvas = eng::CreateCanvas("ShoeCanvas", DrawOrder::kMiniGameFront);
    // Parented to the root, not the view, so it is destroyed with the chore, but switching the
    // view off does not hide it. Passing false keeps the canvas's local values instead of its
    // world placement.
    canvas->GetTransform()->SetParent(root.GetTransform(), false);
    eng::RectTransform* btnRt = eng::CreateUiObject("NextShoeButton", canvas->GetTransform());
    btnRt->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    btnRt->SetAnchoredPosition({0.0f, 220.0f});
    btnRt->SetSizeDelta({520.0f, 140.0f});
    btnRt->GetGameObject()->AddComponent<eng::Image>()->SetColor({0.3f, 0.6f, 0.85f, 1.0f});
    auto* button = btnRt->GetGameObject()->AddComponent<eng::Button>();
    eng::RectTransform* labelRt = eng::CreateUiObject("Label", btnRt->GetGameObject()->GetTransform());
    eng::StretchToParent(labelRt);
    auto* label = labelRt->GetGameObject()->AddComponent<eng::Text>();
    label->SetText("Next shoe");
    label->SetFontSize(52);
    label->SetAlignment(eng::TextAnchor::MiddleCenter);
    // The label covers the whole button; left as a target it would be hit in place of the button's
    // image.
    label->SetRaycastTarget(false);
    // The listener holds a plain pointer to the system, which is sound because button and system
    // live under the same root.
    button->onClick.AddListener(eng::Delegate<>(game, &ShoePolishSystem::SwitchShoe));
    // Hidden last, once it is fully set up.
    btnRt->GetGameObject()->SetActive(false);
    game->nextShoe = button;

    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "ShoePolish");
  });
}

}  // namespace ChoresScene
