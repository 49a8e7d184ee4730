/*
 * Builds the wood shop scene entirely in code: sounds, camera, light, confetti, three canvases and
 * the host object that runs the activities. Small helpers make panels, labels and buttons; the
 * screen builders hang these under the main canvas and store pointers to them in the fields of
 * their screen component. The build then passes the finished objects to GameAbstractHandler, so
 * they have to exist before its fields are filled. The host also gets a controller template and an
 * icon for each activity kind, while the boards and pieces those activities use are registered by
 * name. The game-over callbacks are static and look the host up only when they run.
 */
#include "scenes/woodshop/woodshop_scene.h"

#include "scenes/art/game_pictures.h"
#include "scenes/woodshop/screwin_templates.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/backends/generated_sounds.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/woodshop/jigsaw_templates.h"
#include "scenes/woodshop/saw_templates.h"
#include "scenes/woodshop/varnish_templates.h"
#include "ui/order/draw_order.h"
#include "ui/popups/popup_templates.h"
#include "ui/screens/dummyfade.h"
#include "woodshop/host/game_abstract_handler.h"
#include "woodshop/lathe/lathe_templates.h"
#include "woodshop/saw/saw_controller.h"
#include "woodshop/screens/my_game_over_screen.h"
#include "woodshop/screens/my_gameplay_screen.h"
#include "woodshop/screens/my_level_completed_screen.h"
#include "woodshop/screens/ui_system.h"
#include "woodshop/screwin/movement_test.h"
#include "woodshop/screwin/screwin_controller.h"
#include "woodshop/sound/sound_controller.h"

namespace WoodShopScene {
namespace {

// Button colours dark enough for white labels (contrast above 4.5:1), and the ink of texts on light boxes.
constexpr glm::vec4 kGreen{0.12f, 0.48f, 0.2f, 1.0f};
constexpr glm::vec4 kGrey{0.38f, 0.4f, 0.44f, 1.0f};
constexpr glm::vec4 kBlue{0.15f, 0.35f, 0.7f, 1.0f};
constexpr glm::vec4 kBackRed{0.72f, 0.22f, 0.18f, 1.0f};
constexpr glm::vec4 kInk{0.13f, 0.2f, 0.3f, 1.0f};

// The image keeps its default raycast setting, so a panel that must let presses through has to
// turn its raycast target off at the call site, as the progress fill and the tutorial text do.
eng::RectTransform* Panel(std::string name, eng::Component* parent, glm::vec4 color) {
  eng::RectTransform* rt = eng::CreateUiObject(std::move(name), parent->GetTransform());
  rt->GetGameObject()->AddComponent<eng::Image>()->SetColor(color);
  return rt;
}

eng::Text* Label(std::string name, eng::Component* parent, std::string text, int size) {
  eng::RectTransform* rt = eng::CreateUiObject(std::move(name), parent->GetTransform());
  auto* t = rt->GetGameObject()->AddComponent<eng::Text>();
  t->SetText(std::move(text));
  t->SetFontSize(size);
  t->SetAlignment(eng::TextAnchor::MiddleCenter);
  // A label often lies over a button or an area the player drags on. Taking no raycasts, it leaves
  // the press to whatever is beneath it.
  t->SetRaycastTarget(false);
  return t;
}

// Anchored at (ax, ay) of the parent, offset by `at`.
eng::RectTransform* Place(eng::RectTransform* rt, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  // Both anchors meet at one point, so the rect does not stretch with its parent and the size
  // delta is its full size. A parent resize moves it with the anchor but leaves its size alone.
  rt->SetAnchors(anchor, anchor);
  rt->SetAnchoredPosition(at);
  rt->SetSizeDelta(size);
  return rt;
}

// The Button shares an object with the panel's Image, which is the area that takes the press. The
// label is a child stretched over it with a margin of 8, so it follows whatever size the caller
// gives the button afterwards.
eng::Button* MakeButton(std::string name, eng::Component* parent, std::string label, glm::vec4 color) {
  eng::RectTransform* rt = Panel(std::move(name), parent, color);
  auto* button = rt->GetGameObject()->AddComponent<eng::Button>();
  eng::Text* text = Label("Text", rt, std::move(label), 48);
  eng::StretchToParent(eng::RectTransform::Of(text->GetGameObject()), 8.0f);
  text->FitWithin(24);
  return button;
}

// The object is returned inactive and with playOnAwake off, so switching it on is not enough: its
// user must also play the particle system.
eng::GameObject* Confetti(const char* name, glm::vec4 color, glm::vec3 at) {
  eng::GameObject* o = eng::GameObject::Create(name);
  o->GetTransform()->SetPosition(at);
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  // One short burst of small flakes that fall and are gone within the second and a half.
  ps->duration = 1.5f;
  // With no steady emission the burst is the only source: 60 flakes at time 0. Each lives 1.4
  // seconds, so the last is gone just before the 1.5 second duration ends. A longer lifetime needs
  // a longer duration to keep that true.
  ps->emissionRate = 0.0f;
  ps->bursts = {{0.0f, 60}};
  ps->startLifetime = 1.4f;
  ps->startSpeed = 2.0f;
  ps->startSize = 0.04f;
  ps->gravityModifier = 0.6f;
  ps->shape = eng::ParticleShape::Sphere;
  ps->shapeRadius = 0.05f;
  ps->startColor = color;
  o->SetActive(false);
  return o;
}

void BuildSounds() {
  eng::GameObject* root = eng::GameObject::Create("SoundController");
  // The sound list belongs to SoundController: each entry becomes a child with the entry's name
  // and loop flag, so a new sound is added there and needs no change here.
  for (const SoundController::Named& n : SoundController::Names()) {
    eng::GameObject* o = eng::GameObject::Create(std::string(n.name), root->GetTransform());
    eng::GeneratedSounds::AddSource(*o, n.name, n.loops);
  }
  eng::GameObject* listener = eng::GameObject::Create("WoodShopListener", root->GetTransform());
  listener->AddComponent<eng::AudioListener>();
  // Starts switched off; the controller gets the pointer below, and nothing in this build turns
  // the listener on.
  listener->SetActive(false);
  root->AddComponent<SoundController>()->audioListner = listener;
}

MyGameplayScreen* BuildHud(eng::Transform* canvas) {
  eng::RectTransform* screenRt = eng::CreateUiObject("MyGameplayScreen", canvas);
  eng::StretchToParent(screenRt);
  auto* hud = screenRt->GetGameObject()->AddComponent<MyGameplayScreen>();
  eng::Component* t = screenRt;

  // Inside the top-left fifth of the screen: every activity ignores presses there.
  hud->backButton = MakeButton("BackButton", t, "<", kBackRed);
  // From the top-left anchor positive x goes right and negative y goes down, so the button keeps
  // its distance from that corner whatever the screen size.
  Place(eng::RectTransform::Of(hud->backButton->GetGameObject()), {0.0f, 1.0f}, {100.0f, -110.0f},
        {120.0f, 120.0f});

  eng::RectTransform* step = Place(Panel("GameStep", t, {0.15f, 0.12f, 0.1f, 0.7f}), {1.0f, 1.0f},
                                   {-170.0f, -110.0f}, {260.0f, 110.0f});
  hud->gameStepUIGO = step->GetGameObject();
  eng::RectTransform* icon =
      Place(Panel("Icon", step, {1.0f, 1.0f, 1.0f, 1.0f}), {0.0f, 0.5f}, {55.0f, 0.0f}, {90.0f, 90.0f});
  hud->currentGameImage = icon->GetGameObject()->GetComponent<eng::Image>();
  // Current and total are separate texts, so each can change without rebuilding the other. "1" and
  // "/1" are only starting values.
  hud->currentGameStep = Label("Current", step, "1", 56);
  Place(eng::RectTransform::Of(hud->currentGameStep->GetGameObject()), {0.5f, 0.5f}, {10.0f, 0.0f},
        {70.0f, 90.0f});
  hud->totalGameStep = Label("Total", step, "/1", 56);
  Place(eng::RectTransform::Of(hud->totalGameStep->GetGameObject()), {1.0f, 0.5f}, {-50.0f, 0.0f},
        {90.0f, 90.0f});

  eng::RectTransform* bar =
      Place(Panel("Progress", t, {0.15f, 0.12f, 0.1f, 0.8f}), {0.5f, 1.0f}, {0.0f, -260.0f}, {760.0f, 56.0f});
  hud->progressGO = bar->GetGameObject();
  eng::RectTransform* fillRt = Panel("Fill", bar, {0.95f, 0.7f, 0.3f, 1.0f});
  eng::StretchToParent(fillRt, 6.0f);
  auto* fill = fillRt->GetGameObject()->GetComponent<eng::Image>();
  // A filled image draws the share of its width given by the fill amount, from 0 to 1: 0.25 shows
  // a quarter. It starts at 0 to agree with the "0%" label, and the two have to be updated
  // together.
  fill->SetType(eng::ImageType::Filled);
  fill->SetFillMethod(eng::FillMethod::Horizontal);
  fill->SetFillAmount(0.0f);
  fill->SetRaycastTarget(false);
  hud->progressImage = fill;
  hud->text = Label("Percent", bar, "0%", 40);
  eng::StretchToParent(eng::RectTransform::Of(hud->text->GetGameObject()));

  hud->nextbutton = MakeButton("NextButton", t, "NEXT", kGreen);
  Place(eng::RectTransform::Of(hud->nextbutton->GetGameObject()), {0.5f, 0.0f}, {0.0f, 260.0f},
        {520.0f, 150.0f});
  // This button and the claim button start inactive, so neither can be pressed until other code
  // switches it on.
  hud->nextbutton->GetGameObject()->SetActive(false);
  hud->claimbutton = MakeButton("ClaimButton", t, "CLAIM", kGreen);
  hud->claimbutton->GetGameObject()->SetActive(false);

  // The container covers the screen but has no image of its own, so it blocks no presses while it
  // stays active. The text panel inside is hidden separately.
  eng::RectTransform* tutorial = eng::CreateUiObject("Tutorial", t->GetTransform());
  eng::StretchToParent(tutorial);
  hud->tutorialGO = tutorial->GetGameObject();
  eng::RectTransform* textPanel = Place(Panel("SimpleTextTutorial", tutorial, {0.0f, 0.0f, 0.0f, 0.45f}),
                                        {0.5f, 0.0f}, {0.0f, 480.0f}, {900.0f, 120.0f});
  textPanel->GetGameObject()->GetComponent<eng::Image>()->SetRaycastTarget(false);
  // The HUD keeps only the panel, not this label, so code that sets the text has to reach it
  // through the panel. Keep it a child there.
  eng::StretchToParent(eng::RectTransform::Of(Label("Text", textPanel, "", 52)->GetGameObject()));
  hud->simpleTextTutorial = textPanel->GetGameObject();
  textPanel->GetGameObject()->SetActive(false);

  hud->lathPreview = eng::GameObject::Create("LathPreview", t->GetTransform());
  hud->lathOriginal = eng::GameObject::Create("LathOriginal", t->GetTransform());
  // The three verdicts share one spot and start hidden, so only one should be active at a time or
  // the words overlap.
  auto pop = [&](const char* name, const char* word, glm::vec4 color) {
    eng::Text* label = Label(name, t, word, 96);
    label->SetColor(color);
    Place(eng::RectTransform::Of(label->GetGameObject()), {0.5f, 0.5f}, {0.0f, 300.0f}, {800.0f, 140.0f});
    label->GetGameObject()->SetActive(false);
    return label->GetGameObject();
  };
  hud->perfactAnim = pop("PerfectAnim", "PERFECT!", {1.0f, 0.85f, 0.2f, 1.0f});
  hud->goodAnim = pop("GoodAnim", "GOOD", {0.5f, 0.9f, 0.4f, 1.0f});
  hud->badAnim = pop("BadAnim", "BAD", {0.9f, 0.4f, 0.35f, 1.0f});
  return hud;
}

MyLevelCompletedScreen* BuildLevelCompleted(eng::Transform* canvas) {
  eng::RectTransform* rt = Panel("MyLevelCompletedScreen", canvas, {0.0f, 0.0f, 0.0f, 0.6f});
  eng::StretchToParent(rt);
  auto* screen = rt->GetGameObject()->AddComponent<MyLevelCompletedScreen>();
  eng::RectTransform* box =
      Place(Panel("Box", rt, {0.98f, 0.93f, 0.84f, 1.0f}), {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 900.0f});
  eng::Text* title = Label("Title", box, "PIECE COMPLETE!", 68);
  title->SetColor(kInk);
  title->FitWithin(36);
  Place(eng::RectTransform::Of(title->GetGameObject()), {0.5f, 1.0f}, {0.0f, -110.0f}, {800.0f, 120.0f});
  screen->text = Label("Reward", box, "", 64);
  screen->text->SetColor(kInk);
  screen->text->FitWithin(32);
  Place(eng::RectTransform::Of(screen->text->GetGameObject()), {0.5f, 0.5f}, {0.0f, 120.0f},
        {700.0f, 100.0f});
  screen->adButton = MakeButton("AdButton", box, "CLAIM (AD)", kGreen);
  Place(eng::RectTransform::Of(screen->adButton->GetGameObject()), {0.5f, 0.5f}, {0.0f, -90.0f},
        {600.0f, 130.0f});
  screen->closeButton = MakeButton("CloseButton", box, "No, thanks", kGrey);
  Place(eng::RectTransform::Of(screen->closeButton->GetGameObject()), {0.5f, 0.5f}, {0.0f, -260.0f},
        {600.0f, 110.0f});
  // Takes exactly the same place and size as the ad button, so the two are alternatives: showing
  // both would stack one on the other. Move them together.
  screen->continueButton = MakeButton("ContinueButton", box, "CONTINUE", kBlue);
  Place(eng::RectTransform::Of(screen->continueButton->GetGameObject()), {0.5f, 0.5f}, {0.0f, -90.0f},
        {600.0f, 130.0f});
  rt->GetGameObject()->SetActive(false);
  return screen;
}

MyGameOverScreen* BuildGameOver(eng::Transform* canvas) {
  eng::RectTransform* rt = Panel("MyGameOverScreen", canvas, {0.0f, 0.0f, 0.0f, 0.6f});
  eng::StretchToParent(rt);
  auto* screen = rt->GetGameObject()->AddComponent<MyGameOverScreen>();
  screen->adBtn = MakeButton("AdButton", rt, "CONTINUE (AD)", kGreen);
  screen->nothnxBtn = MakeButton("NoThanksButton", rt, "No, thanks", kGrey);
  screen->sawGameoverUI = eng::GameObject::Create("SawGameOver", rt->GetTransform());
  screen->lathGameoverUI = eng::GameObject::Create("LathGameOver", rt->GetTransform());
  screen->screwGameoverUI = eng::GameObject::Create("ScrewGameOver", rt->GetTransform());
  // The panel component sits on the ScrewGameOver object, but its two texts are children of the
  // whole screen. Switching that object off therefore does not hide them.
  auto* panel = screen->screwGameoverUI->AddComponent<GameOverPanel>();
  panel->gameOverTxt = Label("GameOverText", rt, "", 60);
  panel->adnotAvailableText = Label("AdNotAvailable", rt, "Ad not available", 40);
  // One above the other, the buttons below the texts.
  Place(eng::RectTransform::Of(panel->gameOverTxt->GetGameObject()), {0.5f, 0.5f}, {0.0f, 200.0f},
        {860.0f, 120.0f});
  Place(eng::RectTransform::Of(panel->adnotAvailableText->GetGameObject()), {0.5f, 0.5f}, {0.0f, 80.0f},
        {860.0f, 70.0f});
  Place(eng::RectTransform::Of(screen->adBtn->GetGameObject()), {0.5f, 0.5f}, {0.0f, -90.0f},
        {600.0f, 130.0f});
  Place(eng::RectTransform::Of(screen->nothnxBtn->GetGameObject()), {0.5f, 0.5f}, {0.0f, -260.0f},
        {600.0f, 110.0f});
  panel->gameOverTxt->FitWithin(32);
  rt->GetGameObject()->SetActive(false);
  return screen;
}

}  // namespace

void Build(eng::Scene& scene) {
  (void)scene;
  BuildSounds();

  eng::GameObject* camObj = eng::GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->GetTransform()->SetPosition({0.0f, 2.0f, -3.0f});
  // The camera looks 30 degrees down from 2 up and 3 back. Over those 3 units the line of sight
  // drops 3 x tan 30, about 1.73, so it passes about 0.27 above the origin.
  camObj->GetTransform()->SetEulerAngles({30.0f, 0.0f, 0.0f});
  auto* cam = camObj->AddComponent<eng::Camera>();
  // Below the depth of 1 that the screw-in and varnish cameras use, so their pictures are drawn
  // over this one. The background colour matches theirs too; change them together to keep the
  // backdrop from jumping.
  cam->depth = 0.0f;
  cam->backgroundColor = {0.33f, 0.25f, 0.2f, 1.0f};
  eng::GameObject* lightObj = eng::GameObject::Create("Directional Light");
  lightObj->GetTransform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
  lightObj->AddComponent<eng::Light>();

  // The screw-in moving-target mode's circle: a piece shuttles between its points "1" and "2".
  eng::GameObject* circle = eng::GameObject::Create(MovementTest::kCircleName);
  eng::GameObject::Create("1", circle->GetTransform());
  eng::GameObject::Create("2", circle->GetTransform());

  eng::GameObject* confi = Confetti("Confi", {1.0f, 0.8f, 0.2f, 1.0f}, {0.0f, 1.0f, 0.0f});
  eng::GameObject* varnishConfi = Confetti("VarnishConfi", {0.9f, 0.5f, 0.2f, 1.0f}, {-0.8f, 1.0f, 0.0f});
  eng::GameObject* lastConfi = Confetti("LastConfi", {0.4f, 0.8f, 1.0f, 1.0f}, {0.8f, 1.0f, 0.0f});

  eng::GameObject* canvas = eng::CreateCanvas("WoodShopCanvas", DrawOrder::kMiniGameHud);
  eng::Transform* ct = canvas->GetTransform();
  MyGameplayScreen* hud = BuildHud(ct);
  MyLevelCompletedScreen* complete = BuildLevelCompleted(ct);
  MyGameOverScreen* over = BuildGameOver(ct);
  auto* ui = canvas->AddComponent<UISystem>();
  // A screen added to this canvas has to be listed here as well, since this list is how the build
  // makes screens known to UISystem.
  ui->screens = {hud, complete, over};

  eng::GameObject* popupCanvas = eng::CreateCanvas("WoodShopPopupCanvas", DrawOrder::kPopups);
  // Authored opaque: the host clears it as the scene starts and darkens it to leave.
  eng::GameObject* fadeCanvas = eng::CreateCanvas("WoodShopFadeCanvas", DrawOrder::kFade);
  eng::RectTransform* fadeRt = Panel("Dummyfade", fadeCanvas->GetTransform(), {0.0f, 0.0f, 0.0f, 1.0f});
  eng::StretchToParent(fadeRt);
  // What shows is the panel's own alpha times the group's, here 1 x 1. Fading changes only the
  // group: at 0.25 the black covers a quarter, so the panel colour must stay fully opaque.
  auto* group = fadeRt->GetGameObject()->AddComponent<eng::CanvasGroup>();
  group->SetAlpha(1.0f);
  auto* fade = fadeRt->GetGameObject()->AddComponent<Dummyfade>();
  fade->canvasGroup = group;

  eng::GameObject* hostObj = eng::GameObject::Create("GameAbstractHandler");
  // The fields are assigned after the component is added, so code that runs during the add cannot
  // count on them; they are complete only at the end of this block.
  auto* host = hostObj->AddComponent<GameAbstractHandler>();
  host->uiSystem = ui;
  host->mainCamera = camObj;
  host->confi = confi;
  host->varnishConfi = varnishConfi;
  host->lastConfi = lastConfi;
  host->dummyfade = fade;
  host->popupCanvasParent = popupCanvas->GetTransform();
  host->screwinSprite = eng::Sprite::Create("icon_screw");
  host->sawSprite = eng::Sprite::Create("icon_saw");
  host->jigsawSprite = eng::Sprite::Create("icon_jigsaw");
  host->latheSprite = eng::Sprite::Create("icon_lathe");
  host->varnishSprite = eng::Sprite::Create("icon_varnish");
  LatheTemplates::Register();
  host->latheTemplate = LatheTemplates::Controller();
  // Safe to repeat when the scene is built again: it returns at once if "StoolPiece" is already
  // registered. The varnish step shows these same pieces, so it depends on this call too.
  ScrewinTemplates::RegisterPieces();
  host->screwinTemplate = ScrewinTemplates::Controller();
  RegisterSawBoards();
  host->sawTemplate = MakeSawControllerTemplate();
  RegisterJigSawBoards();
  host->jigsawTemplate = MakeJigSawControllerTemplate();
  host->varnishTemplate = VarnishTemplates::Controller();
  // The activities' controller templates (screwinTemplate ... varnishTemplate) are set here as each
  // activity kind joins the game; a step whose kind has none logs and leaves only the back button.

  // The game-over panel's buttons (nothing shows the panel): a refused advertisement starts the
  // screw-in and saw counters over; continue or no-thanks tells the current run.
  GameOverPanel::onAdFail = [] {
    // These counters are static and outlive a run, so they must be reset by hand. The drill and
    // the part start at 0, but the cutting number starts at 1.
    ScrewinController::currentDrill = 0;
    SawController::currentCuttingPart = 0;
    SawController::currentCuttingNumber = 1;
  };
  GameOverPanel::onRunChoice = [](bool continued) {
    // Looked up at the time of the call, not captured, so the callback holds no pointer into a
    // scene that may be gone. With no host or no current run the choice does nothing.
    GameAbstractHandler* h = GameAbstractHandler::instance.Get();
    BaseGameManager* run = h ? h->basegame.get() : nullptr;
    if (!run) return;
    // Only a continued screw-in run goes back to its first drill point: stopped at drill 2, it
    // restarts from 0. No-thanks leaves the counter at 2, and the saw counters are untouched
    // either way. Both this and isContinue are set before InitGame so that it starts from the new
    // values.
    if (continued && run->gameType() == GameType::Screwin) ScrewinController::currentDrill = 0;
    run->isContinue = continued;
    run->InitGame();
  };
}

// Only records how to build the scene; Build runs when the scene is loaded. The index comes from
// the host class, so code that loads the scene by that constant and this registration cannot drift
// apart.
void Register(eng::SceneManager& scenes) {
  scenes.RegisterScene(GameAbstractHandler::SCENE_INDEX, "WoodShop", &Build);
  GamePictures::Register();
  GameAbstractHandler::Install();
}

}  // namespace WoodShopScene
