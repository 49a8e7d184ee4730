/*
 * Builds the chores scene in code: a shared camera and light, the parent for the chore, a canvas
 * with progress bar, popup layer, hand loop and fade, and the host, which is given pointers to the
 * parts it drives and a list of chore templates. A Template carries a function that fills a root
 * object, so the bulb chore and the reward popup are written here as recipes. Each of them creates
 * its children and then points its component's fields at them. Register ties the scene, the
 * pictures, the host and the developer buttons into the program.
 */
#include "scenes/chores/chores_scene.h"

#include <functional>
#include <glm/vec4.hpp>
#include <string>
#include <typeinfo>

#include "chores/bulb/change_bulb_game.h"
#include "chores/host/chore_parent.h"
#include "chores/host/chores_game_handler.h"
#include "chores/host/hand_loop_tutorial_control.h"
#include "chores/host/mini_game_reward_popup.h"
#include "chores/presets/camera_frustum_gizmo.h"
#include "chores/presets/camera_setter.h"
#include "chores/presets/chores_tasks.h"
#include "chores/presets/make_camera_pos.h"
#include "core/devtools/inspector_registry.h"
#include "platform/backends/generated_sounds.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/art/game_pictures.h"
#include "scenes/chores/cleaning_templates.h"
#include "scenes/chores/kitchen_templates.h"
#include "scenes/chores/pairs_sandwich_templates.h"
#include "scenes/chores/shoe_polish_template.h"
#include "ui/order/draw_order.h"

namespace ChoresScene {
namespace {

// Each object gets a Material of its own, so a change made to one object's material does not show
// on another that uses the same shader.
eng::GameObject* MeshObject(std::string name, eng::Transform* parent, std::shared_ptr<eng::Mesh> mesh,
                            const char* shader = "Lit") {
  eng::GameObject* o = eng::GameObject::Create(std::move(name), parent);
  o->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
  o->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>(shader));
  return o;
}

// Button colours dark enough for white labels (contrast above 4.5:1), and the ink of texts on light boxes.
constexpr glm::vec4 kAdGreen{0.12f, 0.48f, 0.2f, 1.0f};
constexpr glm::vec4 kCloseBlue{0.15f, 0.35f, 0.7f, 1.0f};
constexpr glm::vec4 kBackRed{0.72f, 0.22f, 0.18f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.2f, 0.3f, 1.0f};

eng::RectTransform* UiPanel(std::string name, eng::Component* parent, glm::vec4 color) {
  eng::RectTransform* rt = eng::CreateUiObject(std::move(name), parent->GetTransform());
  rt->GetGameObject()->AddComponent<eng::Image>()->SetColor(color);
  return rt;
}

eng::Text* UiText(std::string name, eng::Component* parent, std::string text, int size) {
  eng::RectTransform* rt = eng::CreateUiObject(std::move(name), parent->GetTransform());
  auto* t = rt->GetGameObject()->AddComponent<eng::Text>();
  t->SetText(std::move(text));
  t->SetFontSize(size);
  t->SetAlignment(eng::TextAnchor::MiddleCenter);
  // Texts take no pointer hits, so a press on a button's label reaches the button under it.
  t->SetRaycastTarget(false);
  return t;
}

// The label is the button's first child, and RewardPopupTemplate fetches it by that index, so
// nothing may be parented to the button ahead of it.
eng::Button* UiButton(std::string name, eng::Component* parent, std::string label, glm::vec2 position,
                      glm::vec2 size, glm::vec4 color) {
  eng::RectTransform* rt = UiPanel(std::move(name), parent, color);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  auto* button = rt->GetGameObject()->AddComponent<eng::Button>();
  eng::Text* text = UiText("Label", rt, std::move(label), 44);
  eng::StretchToParent(eng::RectTransform::Of(text->GetGameObject()), 8.0f);
  text->FitWithin(24);
  return button;
}

// 14 neutral records, so every authoring slot exists.
std::string DefaultPresets() {
  CamPropInfo info;
  for (int i = 0; i < 14; ++i) {
    CamProperties p = SharedViewPreset(CHORES_TASK::DISH_WASHING);
    // SharedViewPreset returns a record marked as in effect; clearing the flag leaves these as
    // slots to author and not as live presets.
    p.IsInEffect = false;
    info.mCamInfo.push_back(p);
  }
  return CamPropInfoToIndentedJson(info);
}

}  // namespace

// The view is the same for every task: `task` is only stored in the record and changes no other
// value. CameraColor is not set here, so it keeps the default that CamProperties gives it.
CamProperties SharedViewPreset(CHORES_TASK task) {
  CamProperties p;
  p.IsInEffect = true;
  p.camPos = CamVector3(0.0f, 10.0f, -10.0f);
  p.camEulers = CamVector3(45.0f, 0.0f, 0.0f);
  p.dirEuler = CamVector3(50.0f, -30.0f, 0.0f);
  p.tsk = task;
  p.camFOV = 60.0f;
  p.nearClip = 0.3f;
  p.farClip = 1000.0f;
  p.camOrthSize = 5.0f;
  p.lightIntensity = 1.0f;
  p.isPersp = true;
  return p;
}

// ---------------------------------------------------------------- the bulb change

eng::Template ChangeBulbTemplate() {
  return eng::Template("ChangeBulbGame", [](eng::GameObject& root) {
    auto* game = root.AddComponent<ChangeBulbGame>();
    game->MyTask = CHORES_TASK::CHANGEBULB;
    game->MyCamAndLightProperties = SharedViewPreset(game->MyTask);
    eng::Transform* t = root.GetTransform();

    // A close-up from the front: the bulb's steps are a few centimetres.
    eng::GameObject* camObj = eng::GameObject::Create("BulbCamera", t);
    camObj->SetTag("MainCamera");
    camObj->GetTransform()->SetLocalPosition({0.0f, 0.05f, 0.75f});
    // The camera stands at z = 0.75 and is turned half round, so it looks back along z at the
    // bulbs near the origin.
    camObj->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->fieldOfView = 40.0f;
    cam->nearClipPlane = 0.05f;
    cam->farClipPlane = 20.0f;
    // Ranks above the shared camera, whose depth is -1, so this close-up takes precedence over the
    // shared view.
    cam->depth = 1.0f;
    cam->backgroundColor = {0.18f, 0.2f, 0.26f, 1.0f};

    MeshObject("Ceiling", t, eng::MakeBox({1.2f, 0.04f, 0.6f}, glm::ivec3(1), {0.85f, 0.82f, 0.78f, 1.0f}))
        ->GetTransform()
        ->SetLocalPosition({0.0f, 0.2f, 0.0f});
    // The bulbs turn about their local x, their screw axis.
    auto bulb = [&](const char* name, glm::vec4 color) {
      // Both bulbs are made by this lambda and placed at the same spot, so the active flag decides
      // which one is seen; that is why the new one starts inactive.
      eng::GameObject* b = MeshObject(name, t, eng::MakeSphere(0.045f, 20, 14, color));
      // The cylinder is turned 90 degrees about z to lay its axis along the bulb's x, so the base
      // stays in line while the bulb is screwed round.
      MeshObject("Base", b->GetTransform(),
                 eng::MakeCylinder(0.018f, 0.04f, 16, 1, true, {0.6f, 0.6f, 0.62f, 1.0f}))
          ->GetTransform()
          ->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
      b->GetTransform()->SetLocalPosition({0.0f, 0.05f, 0.0f});
      return b;
    };
    eng::GameObject* oldBulb = bulb("OldBulb", {0.45f, 0.42f, 0.36f, 1.0f});
    eng::GameObject* newBulb = bulb("NewBulb", {0.95f, 0.95f, 0.85f, 1.0f});
    // The light is a child of the new bulb, so it moves and disappears with it. Its own component
    // is switched off as well, so activating the bulb does not light it yet.
    eng::GameObject* lightObj = eng::GameObject::Create("BulbLight", newBulb->GetTransform());
    auto* light = lightObj->AddComponent<eng::Light>();
    light->type = eng::LightType::Point;
    light->SetEnabled(false);
    newBulb->SetActive(false);

    eng::GameObject* wire = eng::GameObject::Create("Wire", t);
    wire->GetTransform()->SetLocalPosition({0.08f, 0.1f, 0.0f});
    // The collider sits on the parent and the visible wire on a child, so the mesh can be moved
    // without shifting the touch area, which is far wider than the thin wire.
    auto* box = wire->AddComponent<eng::BoxCollider>();
    box->size = {0.05f, 0.16f, 0.05f};
    eng::GameObject* wireMove =
        MeshObject("WireMove", wire->GetTransform(),
                   eng::MakeCylinder(0.004f, 0.12f, 8, 1, true, {0.9f, 0.8f, 0.3f, 1.0f}));

    eng::GameObject* hand =
        MeshObject("Hand", t, eng::MakeQuad({1.5f, 2.0f}, {1.0f, 0.85f, 0.7f, 1.0f}), "Unlit");
    hand->GetTransform()->SetLocalScale({0.02f, 0.02f, 1.0f});
    eng::GameObject* text = eng::GameObject::Create("ChangeTheBulbText", t);

    game->g_OldBulb = oldBulb;
    game->g_NewBulb = newBulb;
    game->g_Wire = wire;
    game->g_WireMove = wireMove;
    game->g_Hand = hand;
    game->g_ChangeTheBulbText = text;
    game->myAudioSuccess = eng::GeneratedSounds::AddSource(root, "BulbTwist");
  });
}

// ---------------------------------------------------------------- reward popup

eng::Template RewardPopupTemplate() {
  return eng::Template("MiniGameRewardPopup", [](eng::GameObject& root) {
    eng::RectTransform* rt = eng::RectTransform::Of(&root);
    eng::StretchToParent(rt);
    root.AddComponent<eng::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    auto* popup = root.AddComponent<MiniGameRewardPopup>();
    eng::RectTransform* box = UiPanel("PopupBox", rt, {0.98f, 0.95f, 0.88f, 1.0f});
    box->SetSizeDelta({860.0f, 900.0f});
    // Dark ink on the cream box; each text has a rectangle of its own, one above the other.
    auto line = [&](const char* name, const char* text, int size, float y, float height) {
      eng::Text* t = UiText(name, box, text, size);
      auto* trt = eng::RectTransform::Of(t->GetGameObject());
      trt->SetAnchoredPosition({0.0f, y});
      trt->SetSizeDelta({760.0f, height});
      t->SetColor(kInk);
      t->FitWithin(size / 2);
      return t;
    };
    line("Title", "Well done!", 72, 330.0f, 110.0f);
    eng::Text* earned = line("EarnedCoinText", "", 64, 180.0f, 100.0f);
    eng::Text* adEarned = line("AdEarnedCoinText", "", 56, 50.0f, 90.0f);
    eng::Button* adBtn = UiButton("AdButton", box, "", {0.0f, -150.0f}, {600.0f, 130.0f}, kAdGreen);
    // Takes the label that UiButton created as child 0. Its text is empty at this point, and the
    // popup receives it as adMulText.
    eng::Text* adMul =
        adBtn->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<eng::Text>();
    eng::Button* closeBtn =
        UiButton("CloseButton", box, "Collect", {0.0f, -320.0f}, {600.0f, 130.0f}, kCloseBlue);
    popup->earnedCoinText = earned;
    popup->adEarnedCoinText = adEarned;
    popup->adMulText = adMul;
    popup->adBtn = adBtn;
    popup->closeBtn = closeBtn;
    popup->popupBox = box->GetGameObject();
  });
}

// ---------------------------------------------------------------- the scene

void Build(eng::Scene& scene) {
  (void)scene;
  // Shared camera and light: the chores that bring no camera of their own are seen through it.
  eng::GameObject* setterObj = eng::GameObject::Create("CameraSetter");
  auto* setter = setterObj->AddComponent<CameraSetter>();
  const CamProperties view = SharedViewPreset(CHORES_TASK::NONE);
  eng::GameObject* camObj = eng::GameObject::Create("ChoresCamera", setterObj->GetTransform());
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->depth = -1.0f;
  cam->backgroundColor = view.CameraColor.ToVec4();
  eng::GameObject* lightObj = eng::GameObject::Create("Directional Light", setterObj->GetTransform());
  auto* light = lightObj->AddComponent<eng::Light>();
  ApplyCamProperties(view, *cam, *light);
  setter->targetCam = cam;
  setter->dirLight = light;
  setter->defs = DefaultPresets();
  // The records are parsed from the text just stored, so `defs` and `info` start out in agreement.
  // If parsing fails, `info` is a default CamPropInfo and the build goes on.
  setter->info = ParseCamPropInfo(setter->defs).value_or(CamPropInfo{});
  camObj->AddComponent<CameraFrustumGizmo>();

  eng::GameObject* gameParent = eng::GameObject::Create("GameParent");
  gameParent->AddComponent<CHORES_TASKS>();
  camObj->AddComponent<MakeCameraPos>()->levelParent = gameParent->GetTransform();
  // The restart holder: the host binds it to the chore it makes, so ResetChore starts that chore over.
  eng::GameObject::Create("ChoreParent")->AddComponent<ChoreParent>();

  // UI over the chore.
  eng::GameObject* canvas = eng::CreateCanvas("ChoresCanvas", DrawOrder::kMiniGameHud);
  eng::Transform* ct = canvas->GetTransform();
  eng::RectTransform* barBack = UiPanel("ProgressBar", ct, {0.15f, 0.15f, 0.2f, 0.8f});
  barBack->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  barBack->SetAnchoredPosition({0.0f, -130.0f});
  barBack->SetSizeDelta({760.0f, 56.0f});
  eng::RectTransform* fillRt = UiPanel("Fill", barBack, {0.35f, 0.85f, 0.4f, 1.0f});
  eng::StretchToParent(fillRt, 6.0f);
  auto* fill = fillRt->GetGameObject()->GetComponent<eng::Image>();
  // Filled mode shows a share of the image given by the fill amount, so progress is one number
  // from 0 to 1 and the rectangle keeps its size. The starting 0 matches the "0%" text below.
  fill->SetType(eng::ImageType::Filled);
  fill->SetFillMethod(eng::FillMethod::Horizontal);
  fill->SetFillAmount(0.0f);
  fill->SetRaycastTarget(false);
  eng::Text* percent = UiText("ProgressText", barBack, "0%", 40);
  eng::StretchToParent(eng::RectTransform::Of(percent->GetGameObject()));
  eng::Button* back = UiButton("BackButton", ct, "<", {0.0f, 0.0f}, {120.0f, 120.0f}, kBackRed);
  auto* backRt = eng::RectTransform::Of(back->GetGameObject());
  backRt->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  // Replaces the position given to UiButton, now measured from the top left corner: the 120-wide
  // button spans 40 to 160 across and 70 to 190 down, level with the progress bar, whose centre is
  // also 130 below the top.
  backRt->SetAnchoredPosition({100.0f, -130.0f});

  // An empty full-size layer for the reward popup. The popup's root stretches to its parent, so
  // its dimming covers only as much as this layer does.
  eng::RectTransform* popupParent = eng::CreateUiObject("PopupParent", ct);
  eng::StretchToParent(popupParent);

  // The hand loop: shown by a chore's first start, gone at the first press.
  eng::RectTransform* loopRt = UiPanel("HandLoopCanvas", ct, {0.0f, 0.0f, 0.0f, 0.55f});
  eng::StretchToParent(loopRt);
  eng::Text* hint = UiText("Hint", loopRt, "TAP AND SWIPE TO CLEAN", 64);
  eng::RectTransform* hintRt = eng::RectTransform::Of(hint->GetGameObject());
  hintRt->SetAnchoredPosition({0.0f, 300.0f});
  hintRt->SetSizeDelta({900.0f, 200.0f});
  hint->FitWithin(36);
  loopRt->GetGameObject()->SetActive(false);
  // The control sits on the canvas and not on the panel it is given, so it stays active while that
  // panel is switched off.
  auto* loop = canvas->AddComponent<HandLoopTutorialControl>();
  loop->g_HandLoopCanvas = loopRt->GetGameObject();

  // Authored opaque: the host clears it as the scene starts and darkens it to leave.
  eng::RectTransform* fadeRt = UiPanel("Dummyfade", ct, {0.0f, 0.0f, 0.0f, 1.0f});
  // This is the last child added to the canvas, so it lies over the bar, the popup layer and the
  // hand loop. Keep it last, or what is added after it will not be covered by the fade.
  eng::StretchToParent(fadeRt);
  auto* fade = fadeRt->GetGameObject()->AddComponent<eng::CanvasGroup>();
  fade->SetAlpha(1.0f);

  eng::GameObject* hostObj = eng::GameObject::Create("ChoresGameHandler");
  auto* host = hostObj->AddComponent<ChoresGameHandler>();
  host->gameParent = gameParent->GetTransform();
  host->dummyfade = fade;
  host->progressBar = fill;
  host->progressText = percent;
  host->backBtn = back;
  // Handed over as a template and not as an object, so this build puts no popup into the scene;
  // popupPrarent is the layer for the one made from it.
  host->popupTemplate = RewardPopupTemplate();
  host->popupPrarent = popupParent->GetTransform();
  // Each row pairs a ChoresGameType with the template that builds that chore, so a new chore needs
  // a row here as well as its template. The third field starts empty in all rows.
  host->gameDatas.push_back({ChoresGameType::Chore_ChangeBulb, ChangeBulbTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_Refrigerator, FridgeTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_Washroom, WashroomTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_CarWash, CarWashTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_Sofa, SofaTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_Ironing, IroningTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_Carpet, CarpetTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_MatchSocks, MatchSocksTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_Sandwich, SandwichTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_VegetableChop, VegChopTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_BreakfastMilk, BreakfastTemplate(), {}});
  host->gameDatas.push_back({ChoresGameType::Chore_Shoe, ShoePolishTemplate(), {}});
}

// Each class is declared and given its buttons only if the registry does not know it yet, so a
// second call adds no duplicates.
void RegisterDeveloperButtons() {
  // The camera authoring commands under their menu texts, and the restart of the chore on screen.
  if (!InspectorRegistry::Find(typeid(CameraSetter))) {
    InspectorRegistry::DeclareClass<CameraSetter, eng::Component>("CameraSetter");
    for (const CameraSetter::Command& c : CameraSetter::Commands()) {
      // `run` is copied into the handler because the handler is called later, when the loop's
      // reference `c` is gone.
      InspectorRegistry::AddButton<CameraSetter>(
          c.methodName, ButtonInspector(c.menuText, ButtonWorkMode::RuntimeOnly),
          std::function<void(CameraSetter&, const InspectorArgs&)>(
              [run = c.run](CameraSetter& setter, const InspectorArgs&) { run(setter); }));
    }
  }
  if (!InspectorRegistry::Find(typeid(ChoreParent))) {
    InspectorRegistry::DeclareClass<ChoreParent, eng::Component>("ChoreParent");
    InspectorRegistry::AddMethodButton<ChoreParent>("ResetChore", ButtonInspector(),
                                                    &ChoreParent::ResetChore);
  }
}

// Build is passed by address and not run here, so none of the scene's objects exist until the
// scene manager calls it.
void Register(eng::SceneManager& scenes) {
  scenes.RegisterScene(ChoresGameHandler::kBuildIndex, "Chores", &Build);
  GamePictures::Register();
  ChoresGameHandler::Install();
  RegisterDeveloperButtons();
}

}  // namespace ChoresScene
