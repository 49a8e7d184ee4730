#include "scenes/house/house_scene.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "core/data/game_data.h"
#include "core/game/game_manager.h"
#include "core/util/common_behaviour.h"
#include "house/rows/element_row_template.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/house/house_templates.h"
#include "ui/popups/popup_templates.h"
#include "ui/screens/effect_screen.h"
#include "ui/screens/screen_templates.h"

namespace {

constexpr float kListHeight = 980.0f;
constexpr int kPopupSortingOrder = 100;
constexpr int kNoticeSortingOrder = 200;

eng::AudioSource* Sound(eng::Transform* parent, const char* name, eng::AudioGenerator tone,
                        bool loop = false) {
  eng::GameObject* object = eng::GameObject::Create(name, parent);
  auto* source = object->AddComponent<eng::AudioSource>();
  source->clip = eng::AudioClip::FromGenerator(name, tone);
  source->loop = loop;
  source->playOnAwake = false;
  return source;
}

eng::AudioGenerator Tone(eng::Waveform wave, float from, float to, float seconds, float volume = 0.4f) {
  eng::AudioGenerator g;
  g.waveform = wave;
  g.frequency = from;
  g.endFrequency = to;
  g.duration = seconds;
  g.volume = volume;
  return g;
}

eng::Button* LabelledButton(const char* name, eng::Transform* parent, glm::vec2 position, const char* label) {
  eng::RectTransform* rt = eng::CreateUiObject(name, parent);
  rt->Set(glm::vec2(1.0f), glm::vec2(1.0f), glm::vec2(1.0f), position, glm::vec2(240.0f, 120.0f));
  auto* image = rt->GetGameObject()->AddComponent<eng::Image>();
  image->SetSprite(eng::Sprite::Create("ui/button"));
  image->SetColor(glm::vec4(0.2f, 0.45f, 0.8f, 1.0f));
  auto* button = rt->GetGameObject()->AddComponent<eng::Button>();
  eng::RectTransform* textRect = eng::CreateUiObject("Text", rt->GetTransform());
  eng::StretchToParent(textRect);
  auto* text = textRect->GetGameObject()->AddComponent<eng::Text>();
  text->SetText(label);
  text->SetFontSize(40);
  text->SetAlignment(eng::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  return button;
}

// The element-list panel: a scroll view over the bottom of the screen whose viewport holds the template
// list content (inactive; every room gets a copy of it).
eng::GameObject* ElementList(eng::Transform* canvas, eng::GameObject*& templateContent) {
  eng::RectTransform* panel = eng::CreateUiObject("ElementList", canvas);
  panel->Set(glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(0.5f, 0.0f), glm::vec2(0.0f),
             glm::vec2(0.0f, kListHeight));
  auto* back = panel->GetGameObject()->AddComponent<eng::Image>();
  back->SetColor(glm::vec4(0.93f, 0.95f, 0.98f, 0.95f));
  auto* scroll = panel->GetGameObject()->AddComponent<eng::ScrollRect>();
  scroll->horizontal = false;
  scroll->vertical = true;

  eng::RectTransform* viewport = eng::CreateUiObject("Viewport", panel->GetTransform());
  eng::StretchToParent(viewport, 10.0f);
  viewport->GetGameObject()->AddComponent<eng::RectMask2D>();
  viewport->GetGameObject()->AddComponent<eng::Image>()->SetColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  scroll->SetViewport(viewport);

  templateContent = eng::Instantiate(HouseTemplates::ListContent(), viewport->GetTransform());
  templateContent->SetName("Content");
  templateContent->SetActive(false);
  return panel->GetGameObject();
}

}  // namespace

namespace HouseScene {

void Build(eng::Scene&) {
  // ---------------------------------------------------------------- the 3D house
  eng::GameObject* outer = eng::GameObject::Create("OuterCamera");
  outer->SetTag("MainCamera");
  auto* camera = outer->AddComponent<eng::Camera>();
  camera->fieldOfView = 50.0f;
  camera->backgroundColor = glm::vec4(0.62f, 0.8f, 0.95f, 1.0f);
  outer->GetTransform()->SetPosition(glm::vec3(0.0f, 16.0f, -24.0f));
  outer->GetTransform()->LookAt(glm::vec3(0.0f, 0.0f, 0.0f));

  eng::GameObject* sun = eng::GameObject::Create("Sun");
  sun->AddComponent<eng::Light>()->intensity = 1.0f;
  sun->GetTransform()->SetEulerAngles(glm::vec3(50.0f, 30.0f, 0.0f));

  eng::GameObject* house = eng::GameObject::Create("House");
  eng::GameObject* floorPlan = eng::GameObject::Create("FloorPlan");
  floorPlan->AddComponent<eng::MeshFilter>()->SetSharedMesh(
      eng::MakePlane(glm::vec2(30.0f), glm::ivec2(1), glm::vec4(0.45f, 0.7f, 0.35f, 1.0f)));
  floorPlan->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(std::make_shared<eng::Material>("Lit"));
  eng::GameObject* unlockParent = eng::GameObject::Create("UnlockUIParent");
  eng::GameObject* modelParent = eng::GameObject::Create("ModelParent");

  // ---------------------------------------------------------------- sounds and effects
  eng::GameObject* sounds = eng::GameObject::Create("Sounds");
  eng::Transform* st = sounds->GetTransform();
  eng::AudioSource* music =
      Sound(st, "BackgroundMusic", Tone(eng::Waveform::Triangle, 220.0f, 330.0f, 4.0f, 0.15f), true);
  eng::AudioSource* click = Sound(st, "ButtonClick", Tone(eng::Waveform::Square, 900.0f, 700.0f, 0.05f));
  eng::AudioSource* keyCollect = Sound(st, "KeyCollect", Tone(eng::Waveform::Sine, 880.0f, 1760.0f, 0.35f));
  eng::AudioSource* error = Sound(st, "Error", Tone(eng::Waveform::Sawtooth, 200.0f, 120.0f, 0.3f));
  eng::AudioSource* cash = Sound(st, "CashCollect", Tone(eng::Waveform::Sine, 1200.0f, 1600.0f, 0.5f));
  eng::AudioSource* drop = Sound(st, "FurnitureDrop", Tone(eng::Waveform::Noise, 100.0f, 60.0f, 0.4f));

  eng::GameObject* cashObject = eng::Instantiate(HouseTemplates::CoinParticles(), nullptr);
  cashObject->SetName("CashCollectParticles");
  auto* cashParticles = cashObject->GetComponent<eng::ParticleSystem>();
  cashParticles->playOnAwake = false;
  cashObject->SetActive(false);

  // ---------------------------------------------------------------- interface
  eng::GameObject* houseCanvas = eng::CreateCanvas("HouseCanvas", 0);
  eng::GameObject* templateContent = nullptr;
  eng::GameObject* list = ElementList(houseCanvas->GetTransform(), templateContent);

  eng::RectTransform* notices = eng::CreateUiObject("EffectScreen", houseCanvas->GetTransform());
  eng::StretchToParent(notices);
  auto* noticeCanvas = notices->GetGameObject()->AddComponent<eng::Canvas>();
  noticeCanvas->overrideSorting = true;
  noticeCanvas->sortingOrder = kNoticeSortingOrder;
  auto* effectScreen = notices->GetGameObject()->AddComponent<EffectScreen>();
  effectScreen->notificationTemplate = ScreenTemplates::Notification();

  eng::GameObject* popupCanvas = eng::CreateCanvas("PopupCanvas", kPopupSortingOrder);
  eng::Instantiate(ScreenTemplates::FadeScreen(), nullptr);
  eng::GameObject::Create("CommonBehaviour")->AddComponent<CommonBehaviour>();

  // ---------------------------------------------------------------- the coordinator
  eng::GameObject* coordinator = eng::GameObject::Create("GameManager");
  auto* gm = coordinator->AddComponent<GameManager>();
  gm->generalPopupTemplate = PopupTemplates::General();
  gm->keyPopupTemplate = PopupTemplates::KeyPopup();
  gm->rvPopupTimeTravel = PopupTemplates::RvTimeTravel();
  gm->rvPopupDiamonds = PopupTemplates::RvDiamonds();
  gm->rvPopupKey = PopupTemplates::RvKey();
  gm->roomUnlockusingKeyTemplate = PopupTemplates::RoomUnlockUsingKey();
  gm->elementCompletedPopupTemplate = PopupTemplates::ElementCompleted();
  gm->cashCollectParticles = cashParticles;
  gm->modelParent = modelParent;
  gm->coinCollectSound = cash;
  gm->m_coinCollect = keyCollect;
  gm->errorSound = error;
  gm->bgAudioSource = music;
  gm->m_btnClickedSound = click;
  gm->furnitureDrop = drop;
  gm->coinParticleSystem = HouseTemplates::CoinParticles();
  gm->dustPerticles = HouseTemplates::DustParticles();
  gm->popupCanvasParent = popupCanvas->GetTransform();
  gm->effectScreen = effectScreen;
  gm->viewParent = house;
  gm->uiElementParent = templateContent;
  gm->uiElementParentTemplate = HouseTemplates::ListContent();
  gm->g_ElementUITemplate = ElementRowTemplate::Get();
  gm->OuterCamera = outer;
  // A row gets at most 1% dearer per unit at its last units: the increase compounds over every purchase.
  gm->ExtraCostMultiplierCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.01f);
  gm->g_UnlockUITemplate = HouseTemplates::LockedRoomMarker();
  gm->g_UnlockUIParent = unlockParent;
  gm->g_ScrollViewElements = list;
  gm->g_FloorPlan = floorPlan;
  gm->gameObjectsListForHideDuringMinigames = {houseCanvas, house, floorPlan, unlockParent, modelParent};

  // ---------------------------------------------------------------- stand-ins for the HUD
  eng::RectTransform* bar = eng::CreateUiObject("StandInBar", houseCanvas->GetTransform());
  eng::StretchToParent(bar);
  eng::Ref<GameManager> coordinatorRef(gm);
  LabelledButton("RoomButton", bar->GetTransform(), glm::vec2(-20.0f, -40.0f), "ROOM")
      ->onClick.AddListener([coordinatorRef] {
        if (GameManager* g = coordinatorRef.Get()) g->GoBackToRoom();
      });
  eng::Button* quantity = LabelledButton("QuantityButton", bar->GetTransform(), glm::vec2(-280.0f, -40.0f),
                                         ("x" + std::to_string(GameData().CurrentMultiplier())).c_str());
  eng::Ref<eng::Text> quantityLabel(quantity->GetGameObject()->GetComponentInChildren<eng::Text>(true));
  quantity->onClick.AddListener([quantityLabel] {
    GameData data;
    const int next = data.CurrentMultiplier() == 10    ? 100
                     : data.CurrentMultiplier() == 100 ? 200
                     : data.CurrentMultiplier() == 200 ? 500
                                                       : 10;
    data.SetCurrentMultiplier(next);
    if (eng::Text* label = quantityLabel.Get()) label->SetText("x" + std::to_string(next));
  });
}

void Register(eng::SceneManager& scenes) { scenes.RegisterScene(kBuildIndex, kName, Build); }

}  // namespace HouseScene
