#include "scenes/house/house_scene.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "chores/button/chores_button.h"
#include "chores/button/launch_slot.h"
#include "chores/presets/camera_frustum_gizmo.h"
#include "core/config/constants.h"
#include "core/data/game_data.h"
#include "core/devtools/draw_gizmo_bb.h"
#include "core/game/game_manager.h"
#include "core/game/game_values.h"
#include "core/game/on_mouse_down_select_room.h"
#include "core/util/common_behaviour.h"
#include "core/util/event_pass.h"
#include "core/videorecord/game_video_record.h"
#include "house/cameras/home_view_camera_rotation.h"
#include "house/cameras/inner_view_direction.h"
#include "house/cameras/scroll_camera.h"
#include "house/catalog/catalog_options_template.h"
#include "house/catalog/catalog_selection.h"
#include "house/characters/animated_model_data_wrpapper.h"
#include "house/characters/animated_model_type.h"
#include "house/characters/character_templates.h"
#include "house/characters/nav_mesh_manager.h"
#include "house/characters/waypoint_graph.h"
#include "house/content/house_content.h"
#include "house/content/house_layout.h"
#include "house/gestures/gesture_sources.h"
#include "house/gestures/pan_zoom.h"
#include "house/gestures/pinch_zoom.h"
#include "house/rooms/plane_grass_controller.h"
#include "house/rooms/room_selection.h"
#include "house/rooms/rooms_host.h"
#include "house/rooms/rooms_templates.h"
#include "house/rows/element_row_template.h"
#include "house/views/room_view.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/backends/generated_sounds.h"
#include "platform/physics/world_pointer.h"
#include "platform/render/camera.h"
#include "platform/render/gizmos.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/destroy.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_build.h"
#include "platform/ui/ui_object.h"
#include "scenes/art/game_pictures.h"
#include "scenes/house/house_props.h"
#include "scenes/house/house_scene_links.h"
#include "scenes/house/house_templates.h"
#include "scenes/inspector/inspector_buttons.h"
#include "scenes/woodshop/screwin_templates.h"
#include "ui/bubbles/bubble_templates.h"
#include "ui/bubbles/virus_manager.h"
#include "ui/debugmenu/debug_menu.h"
#include "ui/debugmenu/inspector_panel.h"
#include "ui/hud/bottom_button_layout.h"
#include "ui/hud/gameplay_screen.h"
#include "ui/hud/gameplay_screen_template.h"
#include "ui/hud/ui_manager.h"
#include "ui/order/draw_order.h"
#include "ui/popups/popup_templates.h"
#include "ui/screens/effect_screen.h"
#include "ui/screens/screen_templates.h"
#include "ui/settings/setting_screen.h"
#include "ui/store/store_screen.h"
#include "ui/timetravel/time_travel_hooks.h"
#include "ui/timetravel/time_travel_templates.h"
#include "ui/trivia/trivia_screen.h"
#include "ui/trivia/trivia_templates.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/tutorial/tutorial_templates.h"
#include "woodshop/button/wood_shop_button.h"
#include "woodshop/catalog/level_data_object.h"
#include "woodshop/catalog/wood_obj_placements_data.h"
#include "woodshop/house/wood_shop_in_house.h"

namespace {

// The list sits on the HUD's bottom bar and stops below the side bar and the characters panel.
constexpr float kListHeight = 540.0f;
constexpr float kBottomBarHeight = 230.0f;

eng::AudioSource* Sound(eng::Transform* parent, const char* name, bool loop = false) {
  return eng::GeneratedSounds::AddSource(*eng::GameObject::Create(name, parent), name, loop);
}

// The element-list panel: a scroll view over the bottom of the screen whose viewport holds the template
// list content (inactive; every room gets a copy of it).
eng::GameObject* ElementList(eng::Transform* canvas, eng::GameObject*& templateContent) {
  eng::RectTransform* panel = eng::CreateUiObject("ElementList", canvas);
  panel->Set(glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, kBottomBarHeight),
             glm::vec2(0.0f, kListHeight));
  auto* back = panel->GetGameObject()->AddComponent<eng::Image>();
  back->SetColor(glm::vec4(0.93f, 0.95f, 0.98f, 0.95f));
  auto* scroll = panel->GetGameObject()->AddComponent<eng::ScrollRect>();
  scroll->horizontal = false;
  scroll->vertical = true;
  // A notch of the mouse wheel moves the list by one row.
  scroll->scrollSensitivity = ElementRowTemplate::kHeight + HouseTemplates::kListSpacing;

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

// With --gizmos, the developer lines over the house: the bounding box of every drawn piece and the view
// volume of every camera. Without it nothing is added.
void AttachDeveloperGizmos(eng::Scene& scene) {
  eng::Gizmos* gizmos = eng::Gizmos::Existing();
  if (!gizmos || !gizmos->IsEnabled()) return;
  for (eng::GameObject* root : scene.GetRootGameObjects()) {
    for (eng::MeshRenderer* r : root->GetComponentsInChildren<eng::MeshRenderer>(true)) {
      if (!r->GetGameObject()->GetComponent<DrawGizmoBB>()) r->GetGameObject()->AddComponent<DrawGizmoBB>();
    }
    for (eng::Camera* c : root->GetComponentsInChildren<eng::Camera>(true)) {
      if (!c->GetGameObject()->GetComponent<CameraFrustumGizmo>())
        c->GetGameObject()->AddComponent<CameraFrustumGizmo>()->color = glm::vec4(1.0f, 0.85f, 0.2f, 1.0f);
    }
  }
}

}  // namespace

namespace {

// The waypoint network of the characters: every room's character points joined within the room, and a
// doorway waypoint on the shared wall of each pair of interior rooms that stand side by side on the grid.
std::shared_ptr<const WaypointGraph> AuthorWaypoints(const std::vector<RoomView*>& rooms) {
  auto graph = std::make_shared<WaypointGraph>();
  std::vector<std::vector<int>> members(rooms.size());
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    for (const glm::vec3& p : rooms[i]->NavMeshPoints()) members[i].push_back(graph->AddPoint(p));
  }
  const float step = 2.0f * HouseLayout::kRoomHalf;
  for (std::size_t a = 0; a < rooms.size(); ++a) {
    if (rooms[a]->roomID == RoomID::Exterior) continue;
    for (std::size_t b = a + 1; b < rooms.size(); ++b) {
      if (rooms[b]->roomID == RoomID::Exterior) continue;
      const glm::vec3 pa = rooms[a]->GetTransform()->GetPosition();
      const glm::vec3 pb = rooms[b]->GetTransform()->GetPosition();
      const glm::vec3 d = glm::abs(pb - pa);
      const bool besideX = std::abs(d.x - step) < 0.01f && d.z < 0.01f;
      const bool besideZ = std::abs(d.z - step) < 0.01f && d.x < 0.01f;
      if (!besideX && !besideZ) continue;
      const int door = graph->AddPoint((pa + pb) * 0.5f);
      members[a].push_back(door);
      members[b].push_back(door);
    }
  }
  for (const std::vector<int>& room : members) graph->ConnectAll(room);
  return graph;
}

std::vector<RoomView*> RoomViewsUnder(eng::GameObject* house) {
  std::vector<RoomView*> rooms;
  if (house) {
    for (RoomView* view : house->GetComponentsInChildren<RoomView>(true)) rooms.push_back(view);
  }
  return rooms;
}

// The characters: their kinds with the saved unlocks, the manager that walks them, and the HUD's panel of
// kinds still to unlock.
void BuildCharacters(GameManager& gm, GameplayScreen& hud, const std::vector<RoomView*>& rooms,
                     HomeViewCameraRotation* outerRig) {
  eng::GameObject* object = eng::GameObject::Create("AnimatedModels");
  auto* kinds = object->AddComponent<AnimatedModelDataWrpapper>();
  auto* walker = object->AddComponent<NavMeshManager>();
  CharacterTemplates::FillDefinitions(*kinds);
  walker->animatedModelDataWrpapper = kinds;
  walker->graph = AuthorWaypoints(rooms);
  gm.animatedModelDataWrpapper = kinds;
  gm.navMeshManager = walker;

  eng::Ref<NavMeshManager> m(walker);
  eng::Ref<AnimatedModelDataWrpapper> w(kinds);
  eng::Ref<GameManager> self(&gm);
  eng::Ref<HomeViewCameraRotation> outside(outerRig);
  gm.hooks.initAnimatedModels = [m] {
    if (m) m->GenerateUnlockedAgents();
  };
  gm.hooks.changeCharacterScale = [m](float s) {
    if (m) m->ChangeScale(s);
  };
  hud.hooks.animatedModels = [m, w, self, outside] {
    std::vector<GameplayScreen::AnimatedModelEntry> entries;
    if (!w) return entries;
    for (const AnimatedModelDataWrpapper::AnimatedModelDataModel& d : w->animatedModelDataModels) {
      GameplayScreen::AnimatedModelEntry e;
      e.name = d.title;
      e.sprite = d.sprite;
      e.isInside = d.isInside;
      e.IsUnlocked = d.IsUnlocked();
      const AnimatedModelType type = d.modelType;
      e.setUnlocked = [w, type] {
        if (!w) return;
        if (const auto* found = w->Find(type)) found->SetIsUnlocked(true);
      };
      e.kindName = ToName(type);
      auto shownRoom = [self]() -> RoomView* {
        if (self && self->IsInsideView() && self->currentSelectRoom)
          return self->currentSelectRoom->roomView.Get();
        return nullptr;
      };
      e.spawn = [m, type, shownRoom]() -> eng::Transform* {
        return m ? m->GenerateAgentInCurrentArea(type, shownRoom()) : nullptr;
      };
      // An outside kind: the house camera turns to it; an inside one: the shown room's camera
      // follows it.
      e.focus = [outside, inside = d.isInside, shownRoom](eng::Transform* agent) {
        if (!inside) {
          if (outside) outside->SetTarget(agent->GetPosition());
        } else if (RoomView* room = shownRoom()) {
          if (ScrollCamera* rig = room->scrollCamera.Get()) rig->targetTransform = agent;
        }
      };
      entries.push_back(std::move(e));
    }
    return entries;
  };
}

// The first-run tutorial over the HUD: its hand on its own canvas above the element list, the bubbles
// of its three steps, and the calls room selection and the developer menu make into it.
void BuildTutorial(GameManager& gm, GameplayScreenTemplate::Built& hud, eng::GameObject& tutorialCanvas,
                   HouseSceneLinks& links, const std::vector<RoomView*>& rooms, eng::Camera* houseCamera) {
  eng::GameObject* object = eng::GameObject::Create("TutorialManager");
  auto* tutorial = object->AddComponent<TutorialManager>();
  tutorial->g_Hand = eng::Instantiate(TutorialTemplates::TutorialHand(), tutorialCanvas.GetTransform());
  // The hand shows the bedroom itself, as the house camera sees it.
  for (RoomView* view : rooms)
    if (view->roomID == RoomID::BedRoom) tutorial->tr_Tutorial1 = view->GetTransform();
  tutorial->worldCamera = houseCamera;
  GameplayScreen& screen = *hud.screen;
  tutorial->sideBar = screen.sidebar;
  if (BottomButtonLayout* bar = screen.bottomButtonLayout.Get()) tutorial->bottomBar = bar->GetGameObject();
  tutorial->FirstTutorialOffObjects = {screen.modelUnlockParent};

  eng::Ref<GameplayScreen> s(hud.screen);
  eng::Ref<UIManager> ui(hud.uiManager);
  tutorial->hud.displayTutorialStep = [s](int step) {
    if (s) s->DisplayTutorialStep(step);
  };
  tutorial->hud.hideTutorialStep = [s](int step) {
    if (s) s->HideTutorialStep(step);
  };
  tutorial->hud.disableTutorialObject = [s] {
    if (s) s->DisableTutorialObject();
  };
  tutorial->hud.updateMultiplierText = [ui] {
    if (ui) ui->UpdateMultiplierText();
  };
  eng::Ref<eng::GameObject> hand(tutorial->g_Hand);
  screen.hooks.hideTutorialHand = [hand] {
    if (hand) hand->SetActive(false);
  };

  // The HUD's own placeholder bubbles give way to the tutorial's animated ones.
  const char* texts[3] = {TutorialTemplates::kStep1Text, TutorialTemplates::kStep2Text,
                          TutorialTemplates::kStep3Text};
  eng::Ref<eng::GameObject>* bubbles[3] = {&screen.tutorial_1, &screen.tutorial_2, &screen.tutorial_3};
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* old = bubbles[i]->Get();
    eng::Transform* parent = old ? old->GetTransform()->GetParent() : screen.GetTransform();
    eng::GameObject* bubble = eng::Instantiate(TutorialTemplates::TutorialBubble(texts[i]), parent);
    if (old) {
      eng::RectTransform::Of(bubble)->SetAnchoredPosition(eng::RectTransform::Of(old)->GetAnchoredPosition());
      eng::Destroy(old);
    }
    bubble->SetName("Tutorial" + std::to_string(i + 1));
    *bubbles[i] = bubble;
  }

  RoomsHost::Tutorial().finishCurrentStepTutorial = [] {
    if (TutorialManager* t = TutorialManager::Instance()) t->FinishCurrentStepTutorial();
  };
  RoomsHost::Tutorial().setCurrentTutorialStep = [](int step) {
    TutorialManager::SetCurrentTutorialStep(static_cast<TutorialManager::TutorialSteps>(step));
  };
  links.onRelease.push_back([] { RoomsHost::Tutorial() = RoomsHost::TutorialHooks{}; });
  (void)gm;
}

// The chores button on its bottom-bar slot, greyed with its ring while the cool-down runs.
void BuildChoresButton(GameplayScreen& screen) {
  if (auto* button = LaunchSlot::Attach<ChoresButton>(screen.bottomButtonLayout.Get(), "Chores",
                                                      BottomButtonLayout::ButtonType::Chores))
    screen.choresButton = button;
}

}  // namespace

namespace HouseScene {

void Build(eng::Scene& scene) {
  // ---------------------------------------------------------------- the 3D house
  GameValues::EnsureHomes();
  eng::GameObject* house = eng::GameObject::Create("House");
  if (!GameValues::finalHomeElements.empty()) {
    HomeView* home = HouseContent::Build(house->GetTransform(), GameValues::finalHomeElements.front());
    HouseProps::Build(*home->GetGameObject());
  }
  HomeViewCameraRotation* outerRig = HouseContent::BuildOuterCamera(nullptr);
  eng::GameObject* outer = outerRig->GetGameObject();
  eng::Camera* houseCamera = outerRig->outerCam.Get();
  if (houseCamera) houseCamera->backgroundColor = glm::vec4(0.62f, 0.8f, 0.95f, 1.0f);
  if (eng::EventSystem* events = eng::EventSystem::Current()) eng::InstallWorldPointerEvents(*events);

  // Shown with the whole-house view only; the grass under it is the ground's, which tiles per view.
  eng::GameObject* floorPlan = eng::GameObject::Create("FloorPlan");
  eng::GameObject* ground = RoomsTemplates::BuildGround(nullptr);
  eng::GameObject* unlockParent = eng::GameObject::Create("UnlockUIParent");
  eng::GameObject* modelParent = eng::GameObject::Create("ModelParent");

  // ---------------------------------------------------------------- sounds and effects
  eng::GameObject* sounds = eng::GameObject::Create("Sounds");
  eng::Transform* st = sounds->GetTransform();
  eng::AudioSource* music = Sound(st, "BackgroundMusic", true);
  eng::AudioSource* click = Sound(st, "ButtonClick");
  eng::AudioSource* keyCollect = Sound(st, "KeyCollect");
  eng::AudioSource* error = Sound(st, "Error");
  eng::AudioSource* cash = Sound(st, "CashCollect");
  eng::AudioSource* drop = Sound(st, "FurnitureDrop");

  eng::GameObject* cashObject = eng::Instantiate(HouseTemplates::CoinParticles(), nullptr);
  cashObject->SetName("CashCollectParticles");
  auto* cashParticles = cashObject->GetComponent<eng::ParticleSystem>();
  cashParticles->playOnAwake = false;
  cashObject->SetActive(false);

  // ---------------------------------------------------------------- the coordinator
  // Made ahead of the HUD, the tutorial and the screens, which plug themselves into it as they wake.
  eng::GameObject* coordinator = eng::GameObject::Create("GameManager");
  auto* gm = coordinator->AddComponent<GameManager>();
  auto* links = coordinator->AddComponent<HouseSceneLinks>();

  // ---------------------------------------------------------------- interface
  // The HUD under everything: its gesture panel spans the screen, so the list and screens sit above it.
  eng::GameObject* hudCanvas = eng::CreateCanvas("HudCanvas", DrawOrder::kHud);
  GameplayScreenTemplate::Built hud = GameplayScreenTemplate::Build(*hudCanvas);
  GameplayScreen& screen = *hud.screen;
  if (eng::GameObject* panel = screen.gesturePanel.Get()) {
    // The developer menu's interface hide keeps this panel, so the room can still be turned.
    panel->AddComponent<eng::Canvas>();
    // Taps on it are taps on the house under it.
    panel->AddComponent<eng::WorldViewPanel>();
    panel->AddComponent<SceneObjectID>()->id = SceneObjectIDS::SWIPE_PANEL;
    auto* panZoom = panel->AddComponent<PanZoom>();
    auto* pinchZoom = panel->AddComponent<PinchZoom>();
    screen.panZoom = panZoom;
    gm->panZoom = panZoom;
    screen.pinchZoom = pinchZoom;
    GestureSources::Set(panZoom, pinchZoom);
    outerRig->SetPanZoom(panZoom);
    eng::Ref<PanZoom> relay(panZoom);
    EventPass::SetReceiverLookup([relay]() -> EventPass::IDragReceiver* { return relay.Get(); });
    links->onRelease.push_back([] {
      EventPass::SetReceiverLookup(nullptr);
      GestureSources::Set(nullptr, nullptr);
    });
  }
  BuildChoresButton(screen);
  WoodShopButton* woodButton = WoodShopButton::Attach(screen);

  eng::GameObject* houseCanvas = eng::CreateCanvas("HouseCanvas", DrawOrder::kHouseList);
  eng::GameObject* templateContent = nullptr;
  eng::GameObject* list = ElementList(houseCanvas->GetTransform(), templateContent);

  eng::RectTransform* notices = eng::CreateUiObject("EffectScreen", houseCanvas->GetTransform());
  eng::StretchToParent(notices);
  auto* noticeCanvas = notices->GetGameObject()->AddComponent<eng::Canvas>();
  noticeCanvas->overrideSorting = true;
  noticeCanvas->sortingOrder = DrawOrder::kNotices;
  auto* effectScreen = notices->GetGameObject()->AddComponent<EffectScreen>();
  effectScreen->notificationTemplate = ScreenTemplates::Notification();

  eng::GameObject* screensCanvas = eng::CreateCanvas("ScreensCanvas", DrawOrder::kScreens);
  eng::Transform* screens = screensCanvas->GetTransform();
  eng::Instantiate(TimeTravelTemplates::TimeTravelScreen(), screens);
  eng::Instantiate(TimeTravelTemplates::WellcomeScreen(), screens);
  eng::Instantiate(StoreScreen::Template(), screens);
  eng::Instantiate(SettingScreen::Template(), screens);
  DebugMenu* debugMenu = eng::InstantiateAs<DebugMenu>(DebugMenu::Template(), screens);
  // The inspector serves every loaded scene, so it stays up while a mini-game is played over the house.
  eng::GameObject* developerCanvas = eng::CreateCanvas("DeveloperCanvas", DrawOrder::kDeveloper);
  debugMenu->inspectorPanel =
      eng::InstantiateAs<InspectorPanel>(InspectorPanel::Template(), developerCanvas->GetTransform());

  eng::GameObject* tutorialCanvas = eng::CreateCanvas("TutorialCanvas", DrawOrder::kTutorial);
  eng::GameObject* popupCanvas = eng::CreateCanvas("PopupCanvas", DrawOrder::kPopups);
  eng::Instantiate(ScreenTemplates::FadeScreen(), nullptr);
  eng::GameObject::Create("CommonBehaviour")->AddComponent<CommonBehaviour>();
  // The filming aid idles until one of its developer buttons is pressed; the buttons of every class are
  // registered here so that the developer menu finds them.
  InspectorButtons::RegisterAll();
  auto* recorder = eng::GameObject::Create("GameVideoRecord")->AddComponent<GameVideoRecord>();
  recorder->UI = hudCanvas;
  recorder->setCamera = true;
  recorder->axis = glm::vec3(0.0f, 12.0f, 0.0f);

  // ---------------------------------------------------------------- the coordinator's references
  gm->generalPopupTemplate = PopupTemplates::General();
  gm->keyPopupTemplate = PopupTemplates::KeyPopup();
  gm->rvPopupTimeTravel = PopupTemplates::RvTimeTravel();
  gm->rvPopupDiamonds = PopupTemplates::RvDiamonds();
  gm->rvPopupKey = PopupTemplates::RvKey();
  gm->roomUnlockusingKeyTemplate = PopupTemplates::RoomUnlockUsingKey();
  gm->elementCompletedPopupTemplate = PopupTemplates::ElementCompleted();
  gm->coolingDownPopup = GameplayScreenTemplate::CoolingDownPopup();
  gm->travelPopupTemplate = TimeTravelTemplates::TimeTravelPopup();
  gm->triviaScreenTemplate = TriviaTemplates::TriviaScreen();
  gm->townUnlockPopupTemplate = RoomsTemplates::TownUnlockPopup();
  gm->catalogOptionsTemplate = CatalogOptionsTemplate::Get();
  gm->cashCollectParticles = cashParticles;
  gm->modelParent = modelParent;
  gm->coinCollectSound = cash;
  gm->m_coinCollect = keyCollect;
  gm->errorSound = error;
  gm->bgAudioSource = music;
  gm->m_btnClickedSound = click;
  gm->furnitureDrop = drop;
  gm->coinParticleSystem = HouseTemplates::CoinBurst();
  gm->dustPerticles = HouseTemplates::DustParticles();
  gm->popupCanvasParent = popupCanvas->GetTransform();
  gm->effectScreen = effectScreen;
  gm->viewParent = house;
  gm->uiElementParent = templateContent;
  gm->uiElementParentTemplate = HouseTemplates::ListContent();
  gm->g_ElementUITemplate = ElementRowTemplate::Get();
  gm->OuterCamera = outer;
  gm->homeViewCameraRotation = outerRig;
  gm->debugMenu = debugMenu;
  // A row gets at most 1% dearer per unit at its last units: the increase compounds over every purchase.
  gm->ExtraCostMultiplierCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.01f);
  gm->g_UnlockUITemplate = HouseTemplates::LockedRoomMarker();
  gm->g_UnlockUIParent = unlockParent;
  gm->g_ScrollViewElements = list;
  // A first start teaches the room tap before any list: the tutorial shows it with the taught row.
  list->SetActive(TutorialManager::IsTutorialFinished());
  gm->g_FloorPlan = floorPlan;

  // The bubbles fly across the house camera's view, in front of the house.
  VirusManager* bubbles = BubbleTemplates::BuildManager(nullptr, houseCamera);
  gm->virusManager = bubbles;
  // The house camera goes with the house: left on, it would stay the main camera, and presses meant for a
  // mini-game's objects would be cast through it.
  gm->gameObjectsListForHideDuringMinigames = {houseCanvas,  hudCanvas,   house,
                                               outer,        floorPlan,   ground,
                                               unlockParent, modelParent, bubbles->GetGameObject()};

  // ---------------------------------------------------------------- the parts the coordinator calls
  HouseSceneHooks& hooks = gm->hooks;
  eng::Ref<HomeViewCameraRotation> outside(outerRig);
  hooks.moveHouseCamera = [outside](ElementViewBaseController& row) {
    if (outside) outside->SetTarget(row);
  };
  hooks.moveRoomCamera = [](ElementViewBaseController& row, eng::Transform* lookAt,
                            eng::Transform* position) {
    RoomView* view = row.data ? row.data->roomView.Get() : nullptr;
    if (ScrollCamera* rig = view ? view->scrollCamera.Get() : nullptr) rig->StartFlight(lookAt, position);
  };
  hooks.roomCameraRig = [](RoomView& view) -> eng::GameObject* {
    ScrollCamera* rig = view.scrollCamera.Get();
    return rig ? rig->GetGameObject() : nullptr;
  };
  hooks.deregisterHouseCameraDrag = [outside] {
    if (outside) outside->Deregister(outside->panZoom.Get());
  };
  eng::Ref<PlaneGrassController> grass(ground ? ground->GetComponent<PlaneGrassController>() : nullptr);
  hooks.groundAsHomeView = [grass] {
    if (grass) grass->DisplayAsHomeView();
  };
  hud.uiManager->planeGrassController = grass;
  hooks.groundAsRoomView = [grass] {
    if (grass) grass->DisplayAsRoomView();
  };
  hooks.openCatalog = [](ElementViewBaseController& row) {
    CatalogSelection::OnCatalogSelectBtnClicked(row);
  };
  hooks.selectRoom = [](RoomElement& room) { RoomSelection::SelectRoom(room); };
  hooks.displayTrivia = [] { TriviaScreen::OpenNew(); };
  TimeTravelHooks::Install(hooks);
  // The catalogue and the crafted pieces; the button is switched off once every level is finished. The
  // pieces' models are needed here before the wood shop has ever been opened: saved pieces stand in the
  // house from the first frame.
  ScrewinTemplates::RegisterPieces();
  WoodShopInHouse* woodInHouse = WoodShopInHouse::Install(*gm);
  gm->levelDataObject = &LevelDataObject::Shared();
  gm->woodObjPlacementsManager = woodInHouse->woodObjPlacementsManager;
  // The developer's test piece: what the first level makes.
  for (const Level& level : LevelDataObject::Shared().levelData.levels) {
    if (level.activityList.empty()) continue;
    gm->forTestOnly =
        std::make_shared<WoodObjPlacementsData::WoodObjData>(WoodObjPlacementsData::MakeRecord(level));
    break;
  }
  eng::Ref<WoodShopButton> wood(woodButton);
  hooks.setWoodButtonDisabled = [wood](bool disabled) {
    if (wood) wood->isDisable = disabled;
  };
  eng::Ref<LaunchButton> chores(screen.choresButton);
  hooks.refreshChoresButton = [chores] {
    if (!chores) return;
    chores->UpdateTimer();
    chores->UpdateTimerInstant();
  };

  eng::Ref<GameManager> self(gm);
  hud.uiManager->hideRoomCameraRigs = [self] {
    if (!self) return;
    for (HomeElement& home : self->Homes()) {
      for (RoomElement& room : home.Rooms) {
        if (eng::GameObject* rig = room.InnerCamera.Get()) rig->SetActive(false);
      }
    }
  };
  hud.uiManager->setCameraPreviousPosInstant = [outside] {
    if (outside) outside->SetCameraPreviousPosInstant();
  };

  // The room cameras report their gestures to the coordinator while the scene lives.
  RoomCameraGestures::CameraSwipeStart() += eng::Delegate<float>(gm, &GameManager::OnCameraSwipeStart);
  RoomCameraGestures::CameraSwipeEnd() += eng::Delegate<float>(gm, &GameManager::OnCameraSwipeEnd);
  RoomCameraGestures::PinchZoomStart() += eng::Delegate<float>(gm, &GameManager::onPinchZoomStart);
  RoomCameraGestures::PinchZoomEnd() += eng::Delegate<float>(gm, &GameManager::onPinchZoomEnd);
  links->onRelease.push_back([gm] {
    RoomCameraGestures::CameraSwipeStart() -= eng::Delegate<float>(gm, &GameManager::OnCameraSwipeStart);
    RoomCameraGestures::CameraSwipeEnd() -= eng::Delegate<float>(gm, &GameManager::OnCameraSwipeEnd);
    RoomCameraGestures::PinchZoomStart() -= eng::Delegate<float>(gm, &GameManager::onPinchZoomStart);
    RoomCameraGestures::PinchZoomEnd() -= eng::Delegate<float>(gm, &GameManager::onPinchZoomEnd);
  });

  // The rooms' 3D tap targets select them.
  const std::vector<RoomView*> rooms = RoomViewsUnder(house);
  for (RoomView* view : rooms) {
    if (view->roomID == RoomID::Exterior) continue;
    eng::Transform* target = view->GetTransform()->Find("TapTarget");
    if (!target) continue;
    auto* tap = target->GetGameObject()->GetComponent<OnMouseDownSelectRoom>();
    if (!tap) tap = target->GetGameObject()->AddComponent<OnMouseDownSelectRoom>();
    view->onMouseDownSelectRoom = tap;
  }

  // ---------------------------------------------------------------- HUD screens and the rest
  screen.hooks.displayStore = [] {
    if (StoreScreen* store = BaseScreenManager::GetScreen<StoreScreen>()) store->DisplayAsDiamonds();
  };
  screen.hooks.displaySettings = [] {
    if (SettingScreen* settings = BaseScreenManager::GetScreen<SettingScreen>()) settings->Display();
  };
  eng::Ref<DebugMenu> menu(debugMenu);
  screen.hooks.displayDebugMenu = [menu] {
    if (menu) menu->Display();
  };
  // The developer buttons show only in developer mode: the HUD's, and one in the corner of the developer
  // canvas that stays up through the tutorial and the mini-games.
  auto showInDeveloperMode = [](eng::GameObject* object) {
    auto* onlyInTests = object->AddComponent<ActionBasedOnDebugBuild>();
    eng::Ref<eng::GameObject> button(object);
    onlyInTests->onTestModeOn.AddListener([button] {
      if (button) button->SetActive(true);
    });
    onlyInTests->onTestMoveOff.AddListener([button] {
      if (button) button->SetActive(false);
    });
    object->SetActive(Constants::TEST_MODE);
  };
  if (eng::Transform* debug = screen.sidebar ? screen.sidebar->GetTransform()->Find("Debug") : nullptr)
    showInDeveloperMode(debug->GetGameObject());
  eng::RectTransform* corner =
      eng::UiBuild::Place("DeveloperButton", developerCanvas->GetTransform(), glm::vec2(0.0f, 1.0f),
                          glm::vec2(0.0f, 1.0f), glm::vec2(20.0f, -45.0f), glm::vec2(130.0f, 80.0f));
  eng::UiBuild::AddLabel(eng::UiBuild::Stretch("Label", corner->GetTransform()), "DEV", 34,
                         glm::vec4(0.1f, 0.1f, 0.12f, 1.0f));
  eng::UiBuild::AddButton(corner, nullptr, glm::vec4(1.0f, 0.55f, 0.85f, 1.0f))
      ->onClick.AddAuthoredListener([menu] {
        if (menu) menu->Display();
      });
  showInDeveloperMode(corner->GetGameObject());

  BuildCharacters(*gm, screen, rooms, outerRig);
  BuildTutorial(*gm, hud, *tutorialCanvas, *links, rooms, houseCamera);
  AttachDeveloperGizmos(scene);
}

void Register(eng::SceneManager& scenes) {
  scenes.RegisterScene(kBuildIndex, kName, Build);
  GamePictures::Register();
}

}  // namespace HouseScene
