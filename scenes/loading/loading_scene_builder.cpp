/*
 * Builds the startup scene by hand and registers it with the scene manager. BuildLoadingScene
 * first makes the canvas tree that holds the loading component, then hooks the game loader's ready
 * event to that component's StartGame, fills the game values with the home definition and creates
 * the service hosts. The canvas, the hosts and the log viewer template are tied together by plain
 * pointers and values set on the loading component, so it has to exist before the rest. The two
 * overlays, log viewer and spinner, are templates, and their objects are made only when a template
 * is built.
 */
#include "scenes/loading/loading_scene_builder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/game/game_values.h"
#include "core/startup/game_loader.h"
#include "core/startup/loading_scene.h"
#include "core/startup/loading_screen.h"
#include "core/startup/local_notification_script.h"
#include "core/startup/log_viewer.h"
#include "core/util/dont_destroy_object.h"
#include "house/data/home_definition.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"
#include "services/ads/mediation_integration.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics_backends/vorn_kit_analytics.h"
#include "services/attribution/attribution_integration.h"
#include "ui/effects/motion_effects.h"
#include "ui/flipbook/sprite_animator.h"
#include "ui/order/draw_order.h"

namespace {

// Colours are RGBA in 0..1. kBarFill serves the coin and the spinner as well as the bar, so
// changing it recolours all three.
constexpr glm::vec4 kBackground{0.96f, 0.91f, 0.82f, 1.0f};
constexpr glm::vec4 kBarBack{0.35f, 0.25f, 0.18f, 1.0f};
constexpr glm::vec4 kBarFill{0.98f, 0.72f, 0.20f, 1.0f};
constexpr glm::vec4 kInk{0.25f, 0.17f, 0.10f, 1.0f};

// Both anchors and the pivot are at 0.5, so the position counts from the parent's centre and the
// size is absolute: (0, 260) puts the title 260 units above the middle.
eng::Text* AddText(const char* name, eng::Transform* parent, glm::vec2 position, glm::vec2 size,
                   int fontSize) {
  eng::RectTransform* rt = eng::CreateUiObject(name, parent);
  rt->Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), position, size);
  auto* text = rt->GetGameObject()->AddComponent<eng::Text>();
  text->SetFontSize(fontSize);
  text->SetColor(kInk);
  text->SetAlignment(eng::TextAnchor::MiddleCenter);
  return text;
}

// The log of test builds, over everything and kept for the whole run.
eng::Template LogViewerTemplate() {
  return eng::Template("LogViewer", [](eng::GameObject& root) {
    auto* canvas = root.AddComponent<eng::Canvas>();
    canvas->sortingOrder = DrawOrder::kLogViewer;
    eng::RectTransform* area = eng::CreateUiObject("Lines", root.GetTransform());
    // The anchors span the parent's top edge, so the width is relative and the height absolute:
    // -40 makes the area 40 narrower than the screen, 20 on each side, and it starts 20 below the
    // top and is 700 tall.
    area->Set(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f), glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -20.0f),
              glm::vec2(-40.0f, 700.0f));
    auto* text = area->GetGameObject()->AddComponent<eng::Text>();
    text->SetFontSize(22);
    text->SetColor(glm::vec4(0.1f, 0.1f, 0.1f, 0.9f));
    text->SetAlignment(eng::TextAnchor::UpperLeft);
    // The text lies over the whole game, so it must not take the touches meant for what is under
    // it.
    text->SetRaycastTarget(false);
    root.AddComponent<LogViewer>()->text = text;
    root.AddComponent<DontDestroyObject>();
  });
}

// The screen, the bar and the texts: one tree under the loading component, so that it survives the
// house load with it and goes with it.
LoadingScene* BuildLoadingCanvas() {
  eng::GameObject* root = eng::CreateCanvas("LoadingScene", DrawOrder::kLoading);
  auto* loading = root->AddComponent<LoadingScene>();
  eng::Transform* parent = root->GetTransform();

  eng::RectTransform* background = eng::CreateUiObject("Background", parent);
  eng::StretchToParent(background);
  background->GetGameObject()->AddComponent<eng::Image>()->SetColor(kBackground);

  eng::Text* title = AddText("Title", parent, glm::vec2(0.0f, 260.0f), glm::vec2(900.0f, 160.0f), 96);
  title->SetText("Dwelvora");
  // The title floats gently; a coin turns and sways under it while the game loads.
  auto* floating = title->GetGameObject()->AddComponent<WaveFunction>();
  floating->speed = glm::vec2(1.2f, 2.0f);
  floating->offset = glm::vec2(16.0f, 24.0f);
  eng::RectTransform* coin = eng::CreateUiObject("Coin", parent);
  coin->Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f, 40.0f), glm::vec2(140.0f));
  eng::Image* coinImage = eng::UiBuild::AddImage(coin, "coin", kBarFill);
  // Its face flickers between coin and star as it turns (switched off while built, so that the animator
  // starts configured).
  coin->GetGameObject()->SetActive(false);
  coin->GetGameObject()->AddComponent<UIImageSpriteAnimation>()->image = coinImage;
  auto* flicker = coin->GetGameObject()->AddComponent<SpriteAnimator>();
  flicker->animations.push_back(
      {"Flicker", 3, {eng::UiBuild::NamedSprite("coin"), eng::UiBuild::NamedSprite("star")}, {}});
  // Has to be the same string as the name of the entry pushed above; rename both together.
  flicker->playAnimationOnStart = "Flicker";
  coin->GetGameObject()->AddComponent<Rotate>();
  auto* sway = coin->GetGameObject()->AddComponent<MoveAnimation>();
  sway->speed = 2.0f;
  sway->offset = 1.5f;
  coin->GetGameObject()->SetActive(true);

  eng::RectTransform* barBack = eng::CreateUiObject("ProgressBack", parent);
  barBack->Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f, -300.0f),
               glm::vec2(760.0f, 56.0f));
  barBack->GetGameObject()->AddComponent<eng::Image>()->SetColor(kBarBack);

  eng::RectTransform* barFill = eng::CreateUiObject("Progress", barBack->GetTransform());
  // The 6 unit margin leaves a rim of the darker bar back showing around the fill.
  eng::StretchToParent(barFill, 6.0f);
  auto* bar = barFill->GetGameObject()->AddComponent<eng::Image>();
  bar->SetColor(kBarFill);
  // As a filled image the bar shows only the part given by its fill amount, 0 to 1. Progress
  // therefore needs no resizing, and the bar starts empty at 0.
  bar->SetType(eng::ImageType::Filled);
  bar->SetFillMethod(eng::FillMethod::Horizontal);
  bar->SetFillOrigin(0);
  bar->SetFillAmount(0.0f);
  // A gleam that sweeps along the bar, an eighth of its length.
  barBack->GetGameObject()->AddComponent<eng::RectMask2D>();
  // A child of the bar's back, so the mask added there cuts it off at the bar's ends as it moves.
  // It is 760 / 8 = 95 wide and 56 high; both numbers repeat the size of the bar's back and must
  // follow it.
  eng::RectTransform* gleam = eng::CreateUiObject("Gleam", barBack->GetTransform());
  gleam->Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f),
             glm::vec2(760.0f / 8.0f, 56.0f));
  auto* shine = gleam->GetGameObject()->AddComponent<eng::Image>();
  shine->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.25f));
  shine->SetRaycastTarget(false);
  gleam->GetGameObject()->AddComponent<RepeatMove>();

  eng::Text* percent = AddText("Text", parent, glm::vec2(0.0f, -380.0f), glm::vec2(400.0f, 80.0f), 48);
  percent->SetText("0%");
  eng::Text* debug = AddText("DebugText", parent, glm::vec2(0.0f, -860.0f), glm::vec2(900.0f, 60.0f), 32);
  // Only the text component is switched off; its object stays active, so enabling the component is
  // enough to show it.
  debug->SetEnabled(false);

  // The bar and the texts belong to the same tree as the component, so these pointers live as long
  // as it does. The log viewer is handed over as a template and is not built here.
  loading->progress = bar;
  loading->logViewerTemplate = LogViewerTemplate();
  loading->text = percent;
  loading->debugText = debug;
  return loading;
}

// The spinner overlay DisplayLoadingScreen makes.
eng::Template SpinnerTemplate() {
  // The name comes from LoadingScreen itself, so the registered template and the code that looks
  // it up by that constant cannot drift apart.
  return eng::Template(LoadingScreen::kTemplateName, [](eng::GameObject& root) {
    auto* canvas = root.AddComponent<eng::Canvas>();
    canvas->sortingOrder = DrawOrder::kLoadingSpinner;
    eng::RectTransform* dim = eng::CreateUiObject("Dim", root.GetTransform());
    eng::StretchToParent(dim);
    dim->GetGameObject()->AddComponent<eng::Image>()->SetColor(glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
    eng::RectTransform* spinner = eng::CreateUiObject("Spinner", root.GetTransform());
    spinner->Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(140.0f));
    auto* image = spinner->GetGameObject()->AddComponent<eng::Image>();
    image->SetColor(kBarFill);
    image->SetType(eng::ImageType::Filled);
    image->SetFillMethod(eng::FillMethod::Radial360);
    // Three quarters of the circle, 270 degrees: the open quarter is what makes the turning
    // visible on an otherwise even shape.
    image->SetFillAmount(0.75f);
    root.AddComponent<LoadingScreen>()->loaderImage = image;
  });
}

}  // namespace

void BuildLoadingScene(eng::Scene&) {
  LoadingScene* loading = BuildLoadingCanvas();

  // The notification hook clears what a previous run may have scheduled.
  eng::GameObject::Create("LocalNotification")->AddComponent<LocalNotificationScript>();
  auto* loader = eng::GameObject::Create("GameLoader")->AddComponent<GameLoader>();
  // The delegate holds the bare pointer, so the loading component must still exist whenever the
  // loader raises this event.
  loader->onGameReadyToStart += eng::Delegate<>(loading, &LoadingScene::StartGame);

  auto* values = eng::GameObject::Create("GameValues")->AddComponent<GameValues>();
  // A failed load gives an empty optional. That is logged and not fatal: the scene is still
  // completed, with no entry added to _homeElements.
  if (std::optional<HomeElement> home = HomeDefinition::Load()) {
    values->_homeElements.push_back(std::move(*home));
  } else {
    eng::Log::Error("Loading scene: the home definition cannot be read; the house starts without homes");
  }

  // Active from the start, unlike the two hosts below, so its components do not wait for the
  // loading sequence.
  eng::GameObject* ads = eng::GameObject::Create("AdsManager");
  ads->AddComponent<MediationIntegration>();
  ads->AddComponent<DontDestroyObject>();

  // The hosts wake when the loading sequence activates them; they are roots, never children of the
  // loading object, which goes at the end of loading while they stay for the whole run.
  eng::GameObject* analytics = eng::GameObject::Create("analytics");
  // Switched off before the components are added; in the other order they would wake right here,
  // ahead of the loading sequence.
  analytics->SetActive(false);
  analytics->AddComponent<AnalyticsManager>();
  analytics->AddComponent<VornKitAnalytics>();
  analytics->AddComponent<DontDestroyObject>();

  eng::GameObject* attribution = eng::GameObject::Create("attribution");
  attribution->SetActive(false);
  attribution->AddComponent<AttributionIntegration>();

  loading->analytics = analytics;
  loading->attribution = attribution;
}

// The spinner template is registered only if its name is not taken yet, so a second call does not
// register it again. The scene is registered as a function, and nothing of it is built until the
// scene manager runs that function.
void RegisterLoadingScene(eng::SceneManager& scenes) {
  if (!eng::TemplateRegistry::Find(LoadingScreen::kTemplateName))
    eng::TemplateRegistry::Register(SpinnerTemplate());
  scenes.RegisterScene(kLoadingSceneIndex, std::string(kLoadingSceneName), BuildLoadingScene);
}
