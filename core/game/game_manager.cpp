/*
 * Runs the house scene: it loads the saved game, builds rooms and element rows from the home list,
 * and moves the player between the outside view and the rooms. Awake loads the data, Start sets up
 * popups, hooks and views, and Initialize then builds the house. Room taps go through SelectRoom
 * to OnRoomSelect, which marks one room as selected and the others as not. Rows, dictionary
 * entries and tap handlers hold pointers into the home list, so its vectors must stay in place
 * between builds. Steps owned by other systems are optional hooks, tested before each call.
 */
#include "core/game/game_manager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "chores/host/chores_host_hooks.h"
#include "core/config/config_manager.h"
#include "core/data/data_manager.h"
#include "core/game/game_values.h"
#include "core/game/on_mouse_down_select_room.h"
#include "house/data/home_definition.h"
#include "platform/log/log.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/destroy.h"
#include "platform/services/services.h"
#include "platform/time/clock.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/popup_extensions.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/base_screen_manager.h"
#include "ui/screens/fade_screen.h"

using MyPopupUtility::PopupManager;

namespace {

// Does nothing for an unset or destroyed object, so callers can pass optional scene references
// unchecked.
void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// ================================================================== GameStateData

GameManager::GameStateData::GameStateData(std::vector<eng::Ref<eng::GameObject>> objects)
    : gameObjectsListForHideDuringMinigames(std::move(objects)) {}

// Must run before HideAll: a save made after it would record everything as hidden, and Restore
// would then bring nothing back.
void GameManager::GameStateData::SaveState() {
  stateList.clear();
  for (const eng::Ref<eng::GameObject>& o : gameObjectsListForHideDuringMinigames) {
    // A missing object still gets an entry (false), which keeps both lists in step by index.
    stateList.push_back(o && o->ActiveSelf());
  }
}

void GameManager::GameStateData::HideAll() {
  for (const eng::Ref<eng::GameObject>& o : gameObjectsListForHideDuringMinigames) SetActive(o, false);
}

void GameManager::GameStateData::Restore() {
  // Taking the shorter length means that without a saved state nothing is touched, and that
  // objects added after the save are left as they are.
  const std::size_t n = std::min(stateList.size(), gameObjectsListForHideDuringMinigames.size());
  for (std::size_t i = 0; i < n; ++i) SetActive(gameObjectsListForHideDuringMinigames[i], stateList[i]);
}

bool GameManager::GameStateData::Contain(const eng::GameObject* object) const {
  for (const eng::Ref<eng::GameObject>& o : gameObjectsListForHideDuringMinigames) {
    if (o.Get() == object) return true;
  }
  return false;
}

// False means either saved as inactive or not in the list; Contain tells the two apart.
bool GameManager::GameStateData::GetState(const eng::GameObject* object) const {
  for (std::size_t i = 0; i < gameObjectsListForHideDuringMinigames.size() && i < stateList.size(); ++i) {
    if (gameObjectsListForHideDuringMinigames[i].Get() == object) return stateList[i];
  }
  return false;
}

// ================================================================== creation and start

void GameManager::Awake() {
  // Start and Initialize use gameData without a null check, so it has to be created and loaded
  // here.
  if (!gameData) gameData = std::make_unique<GameData>();
  gameData->Load();
  // The rows talk to the coordinator of the scene they belong to.
  ElementRowHost::Set(this);
}

void GameManager::Start() {
  gameConfig = ConfigManager<GameConfigSystem::GameConfig>::GetConfig();
  if (!gameConfig) {
    // The loading scene registers the tuning; a house entered without it plays with the compiled one.
    eng::Log::Error("GameManager: no GameConfig registered; using the compiled defaults");
    ConfigManager<GameConfigSystem::GameConfig>::AddConfig(GameConfigSystem::GameConfig{});
    gameConfig = ConfigManager<GameConfigSystem::GameConfig>::GetConfig();
  }
  hapticSupported = eng::Services::Current().Haptics().IsSupported();

  PopupManager::Init(popupCanvasParent.Get());
  // The keys are what popups are later requested by; AskToUnlockRoom asks for
  // "room_unlock_using_key", so a key renamed here must be renamed there too.
  const std::pair<const char*, eng::Template*> kinds[] = {
      {"general", &generalPopupTemplate},
      {"keyPopup", &keyPopupTemplate},
      {"rv_time_travel", &rvPopupTimeTravel},
      {"rv_diamonds", &rvPopupDiamonds},
      {"rv_key", &rvPopupKey},
      {"room_unlock_using_key", &roomUnlockusingKeyTemplate},
      {"element_completed", &elementCompletedPopupTemplate},
  };
  for (const auto& [key, popupTemplate] : kinds) PopupManager::SetPopupTemplate(key, *popupTemplate);
  PopupExtensions::SetButtonClickedSound([] {
    if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
  });
  InstallChoresHostHooks();

  UpdateBGSound();
  // Each start of the house resets the remembered room, so GoBackToRoom leads to the bedroom until
  // another inner room has been selected.
  gameData->SetCurrentSelectedRoom(static_cast<int>(RoomID::BedRoom));
  PayPendingKeys();
  viewManager = std::make_unique<ViewManager>();
  viewManager->Init(viewParent.Get());
  // Views must exist before Initialize, because BuildRoom looks up room and element views and
  // copies homeView into each room and element.
  homeView = viewManager->GetHomeView(HomeID::Home_1);

  Initialize();

  if (AdsManager* ads = AdsManager::instance.Get()) ads->DistroyBannerAd();
  // OnDestroy removes this handler with an equal delegate, so the object and method have to match
  // in both places.
  BaseScreenManager::onScreenActive +=
      eng::Delegate<std::type_index, bool>(this, &GameManager::OnScreenActive);
  if (gameConfig->animatedModelConfig.enable) {
    Invoke("InitAnimatedModels", 1.0f, [this] { InitAnimatedModels(); });
  }
  InitWoodObjForGame();
}

void GameManager::InstallChoresHostHooks() {
  // The chores reach the house through these while it is loaded; each goes through the singleton so a
  // chore that outlives the house falls back to the hooks' own defaults once they are cleared.
  ChoresHostHooks& chores = ChoresHostHooks::Current();
  chores.miniGamesConfig = [] {
    GameManager* gm = GameManager::Instance();
    return gm && gm->gameConfig ? gm->gameConfig->miniGamesConfig : GameConfigSystem::MiniGamesConfig{};
  };
  chores.displayAd = [](std::function<void(bool)> result) {
    if (GameManager* gm = GameManager::Instance()) {
      gm->DisplayAd(std::move(result));
    } else if (result) {
      result(false);
    }
  };
  chores.playHaptic = [](int strength) {
    // The cast needs a value in range: a strength of 5 becomes 2 and -1 becomes 0.
    if (GameManager* gm = GameManager::Instance())
      gm->PlayHaptic(static_cast<HapticImpact>(std::clamp(strength, 0, 2)));
  };
  chores.playKeyCollectSound = [] {
    if (GameManager* gm = GameManager::Instance()) gm->PlayKeyCollectSound();
  };
  chores.playButtonClickedSound = [] {
    if (GameManager* gm = GameManager::Instance()) gm->PlayButtonClickedSound();
  };
  chores.showMessage = [](const std::string& message) { PopupExtensions::DisplayAutoDestroyPopup(message); };
  chores.askYesNo = [](const std::string& question, std::function<void(bool)> answer) {
    // If the question cannot be shown it counts as answered yes, so the chore is not left waiting.
    // `answer` is passed without a move because it may still be needed here.
    if (!PopupExtensions::DisplayAutoDestroyPopupYN(question, answer) && answer) answer(true);
  };
  chores.setPopupParent = [](eng::Transform* parent) {
    GameManager* gm = GameManager::Instance();
    // Null means going back to the house's own popup canvas, or to no parent at all when the house
    // is gone.
    PopupManager::UpdatePopupParent(parent ? parent : gm ? gm->popupCanvasParent.Get() : nullptr);
  };
}

void GameManager::InitWoodObjForGame() {
  if (hooks.initWoodObjForGame) hooks.initWoodObjForGame();
}

void GameManager::InitAnimatedModels() {
  if (hooks.initAnimatedModels) hooks.initAnimatedModels();
  if (hooks.changeCharacterScale) hooks.changeCharacterScale(2.0f);
}

// Both arguments are ignored: each screen change, on or off, requests whichever ad kind is not
// available and removes the banner.
void GameManager::OnScreenActive(std::type_index, bool) {
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads) return;
  if (!ads->HasInterstitialAvailable()) ads->RequestInterstitial();
  if (!ads->HasRewardAdAvailable()) ads->RequestRewardAd();
  ads->DistroyBannerAd();
}

// ================================================================== the house build

std::vector<HomeElement>& GameManager::Homes() { return GameValues::finalHomeElements; }

// Returns null when the copy cannot be made or lacks the item component. BuildRoom accepts that
// and still makes the element's row, only without a list entry.
ElementScrollViewItem* GameManager::CreateUIElement(eng::Transform* parent) {
  eng::GameObject* object = eng::Instantiate(g_ElementUITemplate, parent);
  if (!object) return nullptr;
  object->GetTransform()->SetLocalScale(glm::vec3(1.0f));
  object->SetActive(true);
  auto* item = object->GetComponent<ElementScrollViewItem>();
  if (!item) eng::Log::Error("GameManager: the element list item template has no ElementScrollViewItem");
  return item;
}

// Places the marker over the room and, for a locked room, wires its tap and key price. It reads
// room.g_Selected, so BuildRoom has to set that first.
void GameManager::BuildLockedRoomMarker(RoomElement& room, int j) {
  eng::GameObject* marker =
      eng::Instantiate(g_UnlockUITemplate, g_UnlockUIParent ? g_UnlockUIParent->GetTransform() : nullptr);
  if (!marker) return;
  room.g_UnlockUI = marker;
  if (eng::GameObject* selected = room.g_Selected.Get()) {
    const glm::vec3 at = selected->GetTransform()->GetPosition();
    const glm::vec3 own = marker->GetTransform()->GetPosition();
    // Only x and z come from the room; the marker keeps its own height. A room at (4, 0, 7) and a
    // marker at height 3 give (4, 3, 7).
    marker->GetTransform()->SetPosition(glm::vec3(at.x, own.y, at.z));
  }
  // A room that is already open needs no tap or price, so its marker is hidden and the wiring
  // below is skipped.
  if (room.CheckForRoomUnlock()) {
    marker->SetActive(false);
    return;
  }
  marker->SetActive(true);
  eng::Transform* first =
      marker->GetTransform()->ChildCount() > 0 ? marker->GetTransform()->GetChild(0) : nullptr;
  eng::Transform* bg = first ? first->Find("BG") : nullptr;
  if (!bg) {
    eng::Log::Error("GameManager: the locked-room marker has no \"BG\" under its first child");
    return;
  }
  if (auto* tap = bg->GetGameObject()->GetComponent<OnMouseDownSelectRoom>()) {
    RoomElement* target = &room;
    eng::Ref<GameManager> self(this);
    // The reference guards against the manager being gone, but `target` is a plain pointer into
    // the home list and relies on that list staying in place.
    tap->MyAction = [self, target] {
      if (self) self->SelectRoom(*target);
    };
    tap->Index = j;
  }
  if (eng::Transform* keys = bg->Find("Keys")) {
    if (auto* text = keys->GetGameObject()->GetComponent<eng::TextMesh>()) {
      text->text = std::to_string(room.KeysRequiredToUnlock);
    }
  }
  for (eng::TextMesh* text : bg->GetGameObject()->GetComponentsInChildren<eng::TextMesh>(true)) {
    text->sortingOrder = 5;
  }
}

// Gives one room its list content, view, tap and marker, then one row per element. Pairs of
// element and 3D view are added to `mappings`, which Initialize hands to the view manager once all
// rooms are done.
void GameManager::BuildRoom(HomeElement&, RoomElement& room, int j,
                            std::vector<ViewManager::Mapping>& mappings) {
  // The room's list content: a copy of the template content beside it, placed the same.
  eng::GameObject* templateContent = uiElementParent.Get();
  eng::Transform* listParent = templateContent ? templateContent->GetTransform()->GetParent() : nullptr;
  if (eng::GameObject* content = eng::Instantiate(uiElementParentTemplate, listParent)) {
    content->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    if (templateContent) {
      eng::RectTransform* from = eng::RectTransform::Of(templateContent);
      eng::RectTransform* to = eng::RectTransform::Of(content);
      to->SetAnchoredPosition(from->GetAnchoredPosition());
      to->SetSizeDelta(from->GetSizeDelta());
    }
    room.UIParent = content;
  } else {
    eng::Log::Error("GameManager: no list content for room {0}", ToName(room.roomID));
  }
  room.Index = j;
  RoomView* roomView = viewManager ? viewManager->GetRoomView(room.roomID) : nullptr;
  room.roomView = roomView;
  room.homeView = homeView;

  // The exterior is the view the player selects rooms from, so it gets no tap, inner camera or
  // locked marker.
  if (room.roomID != RoomID::Exterior) {
    if (roomView) {
      if (OnMouseDownSelectRoom* tap = roomView->onMouseDownSelectRoom.Get()) {
        RoomElement* target = &room;
        eng::Ref<GameManager> self(this);
        tap->MyAction = [self, target] {
          if (self) self->SelectRoom(*target);
        };
      }
      if (hooks.roomCameraRig) room.InnerCamera = hooks.roomCameraRig(*roomView);
      // Has to come before BuildLockedRoomMarker, which takes the marker's position from this
      // object.
      room.g_Selected = roomView->GetGameObject();
    }
    BuildLockedRoomMarker(room, j);
  }

  eng::Transform* content = room.UIParent ? room.UIParent->GetTransform() : nullptr;
  for (Element& element : room.Elements) {
    element.roomView = roomView;
    element.roomElement = &room;
    element.homeView = homeView;
    elementdsDict[element.elementID] = &element;
    ElementScrollViewItem* item = content ? CreateUIElement(content) : nullptr;
    auto row = std::make_unique<ElementViewBaseController>(item, &element);
    // The element points at the row while `controllers` owns it. Moving the unique_ptr into the
    // vector below does not move the row itself, so this pointer and the one in `mappings` stay
    // valid.
    element.controller = row.get();
    row->Initialize();
    for (Element::VersionData& v : element.versionDatas) v.element = &element;
    // An out-of-range saved version reads as version 0 (logged, its key kept).
    if (const Element::VersionData* shown = element.DisplayedVersion())
      element.ElementTexture = shown->sprite;
    if (auto* icon = item ? item->icon.Get() : nullptr) icon->SetSprite(element.ElementTexture);
    // An element without a 3D view is logged by name and left out of the mappings, but its row is
    // still kept.
    if (BaseElementView* view = viewManager ? viewManager->GetElementView(element.elementID) : nullptr) {
      row->view3d = view;
      view->SetVersion(element.ChosenVersionIndex());
      mappings.push_back({&element, view, row.get()});
    } else {
      eng::Log::Error("{0}", ToName(element.elementID));
    }
    controllers.push_back(std::move(row));
  }
  // Lists start hidden; DisplayRoomAsSelected shows the one that is needed.
  if (room.UIParent) room.UIParent->SetActive(false);
}

// Looks in the first home only; null when there are no homes or that home has no exterior.
RoomElement* GameManager::FindExterior() {
  if (Homes().empty()) return nullptr;
  return Homes().front().FindRoom(RoomID::Exterior);
}

// Builds the house from the home list and opens it on the exterior. It can run again: the old
// rows, dictionary and game loop are dropped on the way. The order matters, since rows need the
// new list, PostInit needs all rows, and selecting a room needs its rows and view.
void GameManager::Initialize() {
  IsMiniGameActive = false;
  isGameInitialized = false;
  currentSelectRoom = nullptr;
  // The old rows point at elements of the current list, so they stop updating and are destroyed
  // before that list is replaced below.
  for (auto& row : controllers) row->RegisterUpdate(false);
  controllers.clear();
  elementdsDict.clear();

  // Without homes the build ends here, leaving no rows and isGameInitialized false.
  if (!GameValues::EnsureHomes()) return;
  GameValues::finalHomeElements = GameValues::GetCopy();
  for (const HomeElement& home : Homes()) {
    // Problems in the definition are only logged; the build goes on with the home as it is.
    for (const std::string& problem : HomeDefinition::Check(home)) {
      eng::Log::Error("GameManager: home definition: {0}", problem);
    }
  }

  if (!viewManager) viewManager = std::make_unique<ViewManager>();
  std::vector<ViewManager::Mapping> mappings;
  for (HomeElement& home : Homes()) {
    for (std::size_t j = 0; j < home.Rooms.size(); ++j) {
      BuildRoom(home, home.Rooms[j], static_cast<int>(j), mappings);
    }
  }
  // The dictionary is generated from the mappings, so the complete set is handed over first and
  // the views refreshed last.
  viewManager->mappings = std::move(mappings);
  viewManager->GenerateDict();
  viewManager->ForceUpdateView();

  int selectedHome = gameData->CurrentSelectedHome();
  if (selectedHome < 0 || selectedHome >= static_cast<int>(Homes().size())) {
    eng::Log::Error("GameManager: the saved home {0} is not in the home list; using the first", selectedHome);
    selectedHome = 0;
  }
  Homes()[static_cast<std::size_t>(selectedHome)].IsSelected = true;
  currentSelectedHome = &Homes().front();

  // A second pass, so that each row runs its PostInit when all rows and the view dictionary exist.
  for (auto& row : controllers) row->PostInit();

  FadeOut(nullptr, 0.5f);
  if (hooks.displayGameplayScreen) hooks.displayGameplayScreen();

  for (auto& row : controllers) {
    if (row->IsCompleted()) viewManager->OnElementCompleted(row->elementID);
  }

  SetActive(g_UnlockUIParent, true);
  SetActive(g_FloorPlan, true);
  if (hooks.displayAsHomeView) hooks.displayAsHomeView();
  // Selecting the exterior below sets this back to false. Without an exterior it stays true, and
  // SelectRoomFallback then ignores taps.
  SetInsideView(true);
  if (hooks.groundAsHomeView) hooks.groundAsHomeView();

  for (HomeElement& home : Homes()) {
    for (RoomElement& room : home.Rooms) ShowListContent(room, false);
  }

  RoomElement* exterior = FindExterior();
  if (!exterior) {
    eng::Log::Error("GameManager: the first home has no Exterior room; the house starts without a view");
  } else {
    if (hooks.enableOutsideCamera) hooks.enableOutsideCamera();
    DisplayRoomAsSelected(*exterior, true);
    SetScrollContent(*exterior);
    CheckRoomRequirements(*exterior);
  }

  // With no tutorial hook installed the tutorial counts as finished.
  const bool tutorialFinished = !hooks.isTutorialFinished || hooks.isTutorialFinished();
  // DisplayRoomAsSelected has just shown this list; it is hidden again while the tutorial is still
  // running.
  if (exterior) ShowListContent(*exterior, tutorialFinished);
  if (!tutorialFinished && hooks.deregisterHouseCameraDrag) hooks.deregisterHouseCameraDrag();

  // A repeated Initialize would otherwise leave two game loops running side by side.
  if (gameLoop_) StopCoroutine(gameLoop_);
  gameLoop_ = StartCoroutine("GameLoop", GameLoop());
  if (hooks.initializeTutorial) hooks.initializeTutorial();
  isGameInitialized = true;

  if (ShouldINeedToDisplayOfflineCellGeneration() && tutorialFinished) DisplayOfflineScreen();
}

// ================================================================== per frame

void GameManager::Update() {
  // viewManager is null until Start creates it, so a frame before that must skip it.
  if (viewManager && !viewManager->onUpdate.Empty()) viewManager->onUpdate.Invoke();
  if (!customUpdate.Empty()) customUpdate.Invoke();
}

// ================================================================== rooms

void GameManager::ShowListContent(RoomElement& room, bool shown) { SetActive(room.UIParent, shown); }

// Points the scroll view at this room's list. The scroll view is found from the parent of the
// template content, the same parent BuildRoom puts the copies under. Nothing changes when either
// is missing.
void GameManager::SetScrollContent(RoomElement& room) {
  eng::GameObject* templateContent = uiElementParent.Get();
  eng::Transform* listParent = templateContent ? templateContent->GetTransform()->GetParent() : nullptr;
  auto* scroll =
      listParent ? listParent->GetGameObject()->GetComponentInParent<eng::ScrollRect>(true) : nullptr;
  if (scroll && room.UIParent) scroll->SetContent(eng::RectTransform::Of(room.UIParent.Get()));
}

void GameManager::SetInsideView(bool inside) {
  insideView_ = inside;
  if (hooks.setInsideView) hooks.setInsideView(inside);
}

void GameManager::CheckRoomRequirements(RoomElement& room) {
  for (Element& element : room.Elements) {
    if (ElementViewBaseController* row = element.controller.Get()) row->CheckRequirements1();
  }
}

// Switches everything to the given room: list, requirements, saved choice and selection flags. It
// does not check whether the room is unlocked; SelectRoomFallback does that before calling it.
void GameManager::OnRoomSelect(RoomElement& roomElement) {
  SetActive(g_UnlockUIParent, false);
  SetActive(g_FloorPlan, false);
  currentSelectRoom = &roomElement;
  SetScrollContent(roomElement);
  CheckRoomRequirements(roomElement);
  PlayButtonClickedSound();
  if (hooks.displayAsRoomView) hooks.displayAsRoomView();
  if (hooks.groundAsRoomView) hooks.groundAsRoomView();
  // The exterior is not saved, so GoBackToRoom can still find the last inner room after a visit
  // outside.
  if (roomElement.roomID != RoomID::Exterior)
    gameData->SetCurrentSelectedRoom(static_cast<int>(roomElement.roomID));
  for (HomeElement& home : Homes()) {
    // Rooms are compared by address, so exactly this one ends up selected even if another home has
    // a room with the same id. The argument must therefore be a room of the home list, not a copy.
    for (RoomElement& room : home.Rooms) DisplayRoomAsSelected(room, &room == &roomElement);
  }
}

// Turns one room's rows, list, flag and view on or off together. Only the selecting branch changes
// the inside view and character scale, so the order in which OnRoomSelect visits the rooms does
// not matter for them.
void GameManager::DisplayRoomAsSelected(RoomElement& roomElement, bool selected) {
  if (selected) {
    const bool exterior = roomElement.roomID == RoomID::Exterior;
    SetInsideView(!exterior);
    if (hooks.changeCharacterScale) hooks.changeCharacterScale(exterior ? 2.0f : 1.0f);
    roomElement.IsSelected = true;
    ShowListContent(roomElement, true);
    for (Element& element : roomElement.Elements) {
      if (ElementViewBaseController* row = element.controller.Get()) {
        row->RegisterUpdate(true);
        row->OnActive(true);
      }
    }
  } else {
    for (Element& element : roomElement.Elements) {
      if (ElementViewBaseController* row = element.controller.Get()) {
        // Rows of a room that is not selected stop their updates, which leaves only the selected
        // room's rows registered.
        row->RegisterUpdate(false);
        row->OnActive(false);
      }
    }
    ShowListContent(roomElement, false);
    roomElement.IsSelected = false;
  }
  if (RoomView* view = roomElement.roomView.Get()) view->OnRoomActive(selected);
}

void GameManager::GoBackToRoom() {
  if (Homes().empty()) return;
  HomeElement& home = Homes().front();
  int id = gameData->CurrentSelectedRoom();
  bool known = false;
  for (const RoomElement& room : home.Rooms) {
    if (room.roomID != RoomID::Exterior && static_cast<int>(room.roomID) == id) known = true;
  }
  // An id that is not an inner room of the first home, the exterior included, becomes the bedroom.
  // If that is missing too, nothing is selected.
  if (!known) id = static_cast<int>(RoomID::BedRoom);
  for (RoomElement& room : home.Rooms) {
    if (static_cast<int>(room.roomID) == id) {
      SelectRoom(room);
      return;
    }
  }
}

// An installed hook replaces the fallback entirely, including its key check and camera change.
void GameManager::SelectRoom(RoomElement& roomElement) {
  if (hooks.selectRoom) {
    hooks.selectRoom(roomElement);
  } else {
    SelectRoomFallback(roomElement);
  }
}

// Only works from outside. A locked room leads to a notice or a question, an open one is selected
// and then entered behind a fade.
void GameManager::SelectRoomFallback(RoomElement& room) {
  PlayButtonClickedSound();
  if (insideView_) return;
  if (!room.CheckForRoomUnlock()) {
    // Holding exactly the price is enough: with a price of 3, 3 keys lead to the question and 2 to
    // the notice.
    if (gameData->CurrentKeys() < static_cast<float>(room.KeysRequiredToUnlock)) {
      eng::Log::Info("Not Enough Keys");
      if (EffectScreen* notices = effectScreen.Get()) notices->DisplayNotification("Not Enough Keys");
      return;
    }
    AskToUnlockRoom(room);
    return;
  }
  OnRoomSelect(room);
  eng::Ref<GameManager> self(this);
  RoomElement* target = &room;
  // The cameras are swapped in the fade's callback, and ComeHere fades out again afterwards.
  // Without a fade screen both happen at once.
  FadeIn(
      [self, target] {
        if (self) self->ComeHere(*target);
      },
      0.2f);
  SetActive(g_ScrollViewElements, true);
}

// Offers the unlock for keys and returns straight away; the payment happens in the button's
// callback, so the caller must not treat the room as open.
void GameManager::AskToUnlockRoom(RoomElement& room) {
  auto* popup = PopupManager::GetInstance("room_unlock_using_key", "room_unlock_using_key-key");
  if (!popup) return;
  std::string title;
  // Makes the title readable: "BED_ROOM" becomes "bed room". The cast to unsigned char is needed
  // because tolower is undefined for negative char values.
  for (char c : room.title)
    title += c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  eng::Ref<GameManager> self(this);
  RoomElement* target = &room;
  popup->autoDestroy = true;
  popup->Display(
      "Do you want to unlock " + title + " ?",
      {{std::to_string(room.KeysRequiredToUnlock),
        [self, target](MyPopupUtility::MyPopUP* p) {
          if (!self) return;
          GameData& data = *self->gameData;
          data.SetCurrentKeys(data.CurrentKeys() - static_cast<float>(target->KeysRequiredToUnlock));
          target->SetUnlock();
          AnalyticsManager::LogCustomEvent("room_unlocked_by_key", "room", ToName(target->roomID));
          AnalyticsManager::LogCustomEvent("room_unlocked", "room", ToName(target->roomID));
          // Comes after SetUnlock because the fallback checks the lock again and would otherwise
          // ask a second time.
          self->SelectRoom(*target);
          if (p) p->Hide();
        }},
       {"No", [](MyPopupUtility::MyPopUP* p) {
          if (p) p->Hide();
        }}});
}

// A room without an inner camera still switches the outer one off, and IsRoomViewActive reports a
// room view from that alone.
void GameManager::ComeHere(RoomElement& room) {
  SetActive(OuterCamera, false);
  SetActive(room.InnerCamera, true);
  FadeOut(nullptr, 0.2f);
}

// Hiding covers the lists of all rooms, while showing brings back only those of selected rooms, so
// a hide and show pair does not open other lists.
void GameManager::DisplayScrollBar(bool display) {
  for (HomeElement& home : Homes()) {
    for (RoomElement& room : home.Rooms) {
      if (!display) {
        ShowListContent(room, false);
      } else if (room.IsSelected) {
        ShowListContent(room, true);
      }
    }
  }
}

// Derived from the outer camera rather than insideView_; a missing camera reads as not in a room.
bool GameManager::IsRoomViewActive() const {
  eng::GameObject* camera = OuterCamera.Get();
  return camera && !camera->ActiveSelf();
}

void GameManager::FadeIn(std::function<void()> then, float time) {
  if (FadeScreen* fade = BaseScreenManager::GetScreen<FadeScreen>()) {
    fade->FadeIn(std::move(then), time);
  } else if (then) {
    // Without a fade screen the callback has to run here, or the camera change it carries would be
    // lost.
    then();
  }
}

void GameManager::FadeOut(std::function<void()> then, float time) {
  if (FadeScreen* fade = BaseScreenManager::GetScreen<FadeScreen>()) {
    fade->FadeOut(std::move(then), time);
  } else if (then) {
    then();
  }
}

// ================================================================== lookups

ElementViewBaseController* GameManager::GetController(ElementID elementID) const {
  // Searches the rows in build order and returns null without a log line when none matches, unlike
  // GetElement.
  for (const auto& row : controllers) {
    if (row->data && row->data->elementID == elementID) return row.get();
  }
  return nullptr;
}

// The returned pointer leads into the home list and is valid until the next Initialize replaces
// that list.
Element* GameManager::GetElement(ElementID elementID) {
  auto it = elementdsDict.find(elementID);
  if (it == elementdsDict.end()) {
    eng::Log::Error("The given key was not present in the dictionary. {0}", ToName(elementID));
    return nullptr;
  }
  return it->second;
}

// Sums over all homes and returns the total first. Two elements with limits 3 and 5, of which 1
// and 5 are made, give {8, 6}.
std::pair<int, int> GameManager::GetHomeProgress() const {
  int total = 0;
  int made = 0;
  for (const HomeElement& home : GameValues::finalHomeElements) {
    for (const RoomElement& room : home.Rooms) {
      for (const Element& element : room.Elements) {
        total += element.MaxLimit;
        made += element.CurrentElementsMade();
      }
    }
  }
  return {total, made};
}

float GameManager::GetExtraCostMultiplier(int Count, int MaxLimit) {
  // A limit below 1 never reaches here from a checked definition; read it as 1 rather than divide by it.
  const int limit = MaxLimit < 1 ? 1 : MaxLimit;
  // Both values are cast first because integer division would drop the fraction: 3 of 4 reads the
  // curve at 0.75, not at 0.
  return ExtraCostMultiplierCurve.Evaluate(static_cast<float>(Count) / static_cast<float>(limit));
}

// ================================================================== developer buttons

void GameManager::DoFull() {
  for (HomeElement& home : Homes()) {
    for (RoomElement& room : home.Rooms) {
      for (Element& element : room.Elements) element.SetCurrentElementsMade(element.MaxLimit);
    }
  }
}

void GameManager::AddKeyForTest() { gameData->SetCurrentKeys(gameData->CurrentKeys() + 1.0f); }

void GameManager::AddUnitsForTest() {
  gameData->SetCurrentUnits(gameData->CurrentUnits() + MyCurrency::IdleCurrency(900000000.0, 10));
}

void GameManager::DeleteSavedPreferences() { DataManager::DeleteAllData(); }

// ================================================================== destruction

void GameManager::OnDestroy() {
  // The screen event is not owned by this object, so the handler is removed before the object goes
  // away.
  BaseScreenManager::onScreenActive -=
      eng::Delegate<std::type_index, bool>(this, &GameManager::OnScreenActive);
  RemoveHostHandlers();
  if (!gameData) gameData = std::make_unique<GameData>();
  gameData->Save();
  gameData->SetOfflineTime(eng::Clock::Now());
  Singleton<GameManager>::OnDestroy();
  PopupManager::ReleaseResources();
  BaseScreenManager::ReleaseResources();
  PopupExtensions::SetButtonClickedSound(nullptr);
  // Assigning a fresh set drops all hooks from InstallChoresHostHooks at once, including ones
  // added there later.
  ChoresHostHooks::Current() = ChoresHostHooks{};
  // The rows leave the per-frame list while this is still their host.
  controllers.clear();
  // The host is cleared only if it is still this manager; another one may have registered itself
  // in its Awake in the meantime and must stay.
  if (ElementRowHost::IsSet() && &ElementRowHost::Get() == static_cast<IElementRowHost*>(this)) {
    ElementRowHost::Set(nullptr);
  }
}
