#pragma once
// The coordinator of the house scene: builds one element row per element of the live home list, ends on the
// whole-house view, selects rooms, runs the rows of the shown room every frame, answers the rows' events
// (purchases, completions, feedback), pays income once a second with the timed multipliers, decides when the
// welcome-back earnings are due, and is the gateway of rewarded advertisements, time travel and cash
// rewards. It also hands the house over to the chores and wood-shop hosts and back.
//
// Everyone reaches it as the scene singleton: `if (GameManager* gm = GameManager::Instance()) ...`.
//
// The scene sets the references below before the first frame (scenes/house builds them). The parts of the
// scene that other modules own (tutorial, HUD, cameras, reward screens, characters, wood shop in the house)
// are reached through `hooks`; an empty hook is that part's null behaviour. The 3D views are found under
// viewParent; an element without one is logged by its name and gets a row but no view.
//
// Member definitions are split by concern: game_manager.cpp (creation, start, house build, frame, rooms,
// lookups, destruction), game_manager_economy.cpp (income loop, pause, away earnings, advertisements, time
// travel, cash), game_manager_feedback.cpp (element events, clicks, haptics, sounds, popups) and
// game_manager_minigames.cpp (the hand-off to the mini-game hosts).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "chores/host/chores_game_type.h"
#include "core/config/game_config.h"
#include "core/currency/idle_currency.h"
#include "core/data/game_data.h"
#include "core/data/game_settings.h"
#include "core/game/haptic_impact.h"
#include "core/game/house_scene_hooks.h"
#include "core/util/singleton.h"
#include "house/data/element.h"
#include "house/data/home_element.h"
#include "house/data/room_element.h"
#include "house/rows/element_row_host.h"
#include "house/rows/element_view_base_controller.h"
#include "house/views/home_view.h"
#include "house/views/view_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/event/event.h"
#include "platform/render/animation_curve.h"
#include "platform/render/particle_system.h"
#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "ui/screens/effect_screen.h"

#include "woodshop/host/game_abstract_handler_events.h"

namespace MyPopupUtility {
class MyPopUP;
}
// The scene parts below are held by handle only: their modules build on this one, so the coordinator
// reaches their behaviour through `hooks` and keeps the handles for the modules that read them.
class PanZoom;
class HomeViewCameraRotation;
class LevelDataObject;
class WoodObjPlacementsData;
class DebugMenu;
class AnimatedModelDataWrpapper;
class NavMeshManager;
class VirusManager;

class GameManager : public Singleton<GameManager>, public IElementRowHost {
  DW_COMPONENT(GameManager)

 public:
  // The house objects hidden while a mini-game is on screen, with the active flags they had.
  class GameStateData {
   public:
    explicit GameStateData(std::vector<eng::Ref<eng::GameObject>> objects);

    std::vector<eng::Ref<eng::GameObject>> gameObjectsListForHideDuringMinigames;
    std::vector<bool> stateList;

    // Each object's own active flag, by index (a destroyed object counts as inactive).
    void SaveState();
    void HideAll();
    // Object i gets saved flag i; objects beyond the saved flags, and destroyed ones, are left alone.
    void Restore();
    bool Contain(const eng::GameObject* object) const;
    // The saved flag of the object; false when it is not listed or was never saved.
    bool GetState(const eng::GameObject* object) const;
  };

  // The preference key of keys earned by a completed element and not yet paid (the payment waits for the
  // completion popup to close; a game left in that window pays them at the next house start).
  static constexpr const char* kPendingKeysKey = "PendingKeysAwarded";
  static constexpr const char* kTotalClickPerSessionKey = "total-click-per-session";
  static constexpr const char* kElementCompletedInstanceKey = "element_completed_instance";

  // ------------------------------------------------------------ scene references
  // The one-finger drag source of the house views.
  eng::Ref<PanZoom> panZoom;
  // The house camera's controller (on OuterCamera).
  eng::Ref<HomeViewCameraRotation> homeViewCameraRotation;
  // The wood-shop level catalogue (the process-wide one) and the crafted pieces kept in the house.
  LevelDataObject* levelDataObject = nullptr;
  eng::Ref<WoodObjPlacementsData> woodObjPlacementsManager;
  eng::Ref<DebugMenu> debugMenu;
  // The wandering-character kinds and their spawner.
  eng::Ref<AnimatedModelDataWrpapper> animatedModelDataWrpapper;
  eng::Ref<NavMeshManager> navMeshManager;
  // The reward bubbles.
  eng::Ref<VirusManager> virusManager;
  // A crafted piece for the developer button TestModelPlacement (a full placement record may be given:
  // the wood shop's record extends this one).
  std::shared_ptr<GameAbstractHandlerEvents::WoodObjData> forTestOnly;
  // Factories of the popups and screens whose classes other modules build; empty until they do.
  eng::Template coolingDownPopup;
  eng::Template travelPopupTemplate;
  eng::Template triviaScreenTemplate;
  eng::Template townUnlockPopupTemplate;
  eng::Template catalogOptionsTemplate;
  // The seven popup kinds registered at start.
  eng::Template elementCompletedPopupTemplate;  // "element_completed"
  eng::Template generalPopupTemplate;           // "general"
  eng::Template keyPopupTemplate;               // "keyPopup"
  eng::Template rvPopupTimeTravel;              // "rv_time_travel"
  eng::Template rvPopupDiamonds;                // "rv_diamonds"
  eng::Template rvPopupKey;                     // "rv_key"
  eng::Template roomUnlockusingKeyTemplate;     // "room_unlock_using_key"

  // The active tuning, taken at scene start.
  std::shared_ptr<GameConfigSystem::GameConfig> gameConfig;
  eng::Ref<eng::ParticleSystem> cashCollectParticles;
  // The saved game; made on creation when the scene gave none.
  std::unique_ptr<GameData> gameData;
  // Parent of spawned characters and crafted pieces.
  eng::Ref<eng::GameObject> modelParent;
  eng::Ref<eng::AudioSource> coinCollectSound;  // the cash-collect sound
  eng::Ref<eng::AudioSource> m_coinCollect;     // the key-collect sound
  eng::Ref<eng::AudioSource> errorSound;
  eng::Ref<eng::AudioSource> bgAudioSource;
  eng::Ref<eng::AudioSource> m_btnClickedSound;
  // Coin particles the rows spawn under their add button.
  eng::Template coinParticleSystem;
  // Parent of every popup of the house scene.
  eng::Ref<eng::Transform> popupCanvasParent;
  eng::Ref<EffectScreen> effectScreen;
  // Root of the 3D house views.
  eng::Ref<eng::GameObject> viewParent;
  // The template list content inside the element-list scroll view (its parent carries the scroll view), and
  // the factory that made it: every room gets a copy of it as its list content.
  eng::Ref<eng::GameObject> uiElementParent;
  eng::Template uiElementParentTemplate;
  // One element's list item (ElementScrollViewItem).
  eng::Template g_ElementUITemplate;
  // The house camera object.
  eng::Ref<eng::GameObject> OuterCamera;
  // The extra cost factor of a row by its progress 0..1.
  eng::AnimationCurve ExtraCostMultiplierCurve;
  // The locked-room marker: child 0 -> "BG" (collider, OnMouseDownSelectRoom) -> "Keys" (3D text).
  eng::Template g_UnlockUITemplate;
  eng::Ref<eng::GameObject> g_UnlockUIParent;
  // The element-list panel.
  eng::Ref<eng::GameObject> g_ScrollViewElements;
  eng::Ref<eng::GameObject> g_FloorPlan;
  eng::Ref<eng::AudioSource> furnitureDrop;
  eng::Template dustPerticles;
  std::vector<eng::Ref<eng::GameObject>> gameObjectsListForHideDuringMinigames;

  // The parts of the scene other modules own.
  HouseSceneHooks hooks;

  // ------------------------------------------------------------ state
  // The registry of the 3D house, made at scene start.
  std::unique_ptr<ViewManager> viewManager;
  // The 3D view of home Home_1 (empty when the house has none).
  eng::Ref<HomeView> homeView;
  bool isGameInitialized = false;
  // One row per element, in home, room, element order.
  std::vector<std::unique_ptr<ElementViewBaseController>> controllers;
  std::map<ElementID, Element*> elementdsDict;
  // Last pinch and swipe values of the room camera; nothing reads them.
  std::pair<float, float> zoomValue{0.0f, 0.0f};
  std::pair<float, float> swipeValue{0.0f, 0.0f};
  // A mini-game is starting, running or being left.
  static inline bool IsMiniGameActive = false;
  HomeElement* currentSelectedHome = nullptr;
  RoomElement* currentSelectRoom = nullptr;
  ElementViewBaseController* lastAccessElement = nullptr;
  std::optional<GameSettings> m_gameSettings;
  int totalClickPerSession = 0;
  bool hapticSupported = false;
  ChoresGameType finalminiGame = ChoresGameType::Chore_MatchSocks;
  std::unique_ptr<GameStateData> gameStateData;

  // ------------------------------------------------------------ notifications
  eng::Event<> onTutorialFinished;
  eng::Event<ElementViewBaseController&> onNotEnoughCashPopupDisplayed;
  // Every click, with the new click total.
  eng::Event<int> onClicked;
  // Run every frame; the rows of the shown room sit on it.
  eng::Event<> customUpdate;
  eng::Event<ElementViewBaseController&> onElementMade;
  // After every income tick.
  eng::Event<> gameloopPerSec;

  // ------------------------------------------------------------ engine steps
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // ------------------------------------------------------------ the house (game_manager.cpp)
  // Builds the rows of every element and ends on the whole-house view.
  void Initialize();
  void OnRoomSelect(RoomElement& roomElement);
  void DisplayRoomAsSelected(RoomElement& roomElement, bool selected);
  // The HUD's interior button: the saved room, or the bedroom when the saved one is not an interior room.
  void GoBackToRoom();
  // The tap on a room: the rooms module's selection when it is installed, else the coordinator's own: the
  // click sound; nothing while a room is shown; a locked room asks to spend its keys ("Not Enough Keys"
  // when they do not reach); an open room is selected and shown behind a short fade.
  void SelectRoom(RoomElement& roomElement);
  void DisplayScrollBar(bool display);
  bool IsRoomViewActive() const;
  // True between a room's selection and the return to the whole-house view.
  bool IsInsideView() const { return insideView_; }
  ElementViewBaseController* GetController(ElementID elementID) const;
  Element* GetElement(ElementID elementID) override;
  // (sum of MaxLimit, sum of units made) over every element of every home.
  std::pair<int, int> GetHomeProgress() const;
  float GetExtraCostMultiplier(int Count, int MaxLimit) override;
  ElementScrollViewItem* CreateUIElement(eng::Transform* parent);
  std::vector<HomeElement>& Homes();
  void onPinchZoomStart(float angle) { zoomValue.first = angle; }
  void onPinchZoomEnd(float angle) { zoomValue.second = angle; }
  void OnCameraSwipeStart(float angle) { swipeValue.first = angle; }
  void OnCameraSwipeEnd(float angle) { swipeValue.second = angle; }
  void InitWoodObjForGame();
  void InitAnimatedModels();
  void OnScreenActive(std::type_index type, bool active);
  // Developer buttons.
  void DoFull();
  void AddKeyForTest();
  void AddUnitsForTest();
  void DeleteSavedPreferences();
  // The room list content of a room (its rows' parent).
  static eng::GameObject* ListContent(const RoomElement& room) { return room.UIParent.Get(); }

  // ------------------------------------------------------------ economy (game_manager_economy.cpp)
  void AddCoin(const MyCurrency::IdleCurrency& coin);
  MyCurrency::IdleCurrency GetCoinOfTime(float sec) const;
  void DoTimeTravel(int sec, std::function<void()> onDone);
  // `result` gets false at once when no rewarded advertisement is ready, true when one granted its reward.
  void DisplayAd(std::function<void(bool)> result);
  eng::Routine GameLoop();
  // One second of income: the timed multipliers summed (x1 below 1), expired records removed and saved.
  void IncomeTick();
  eng::Routine OfflineScreenConditionCheck();
  bool ShouldINeedToDisplayOfflineCellGeneration();
  void DisplayOfflineScreen();
  void TestOffline();

  // ------------------------------------------------------------ feedback (game_manager_feedback.cpp)
  void OnElementMade(ElementViewBaseController& row) override;
  void OnElementCompleted(ElementViewBaseController& row) override;
  void NoCoinAvailableForAddElement(ElementViewBaseController& row) override;
  void PlayButtonClickedSound() override;
  void PlayHaptic() override;
  void PlayHaptic(HapticImpact strength);
  void PlayKeyCollectSound();
  void PlayErroSound();
  void UpdateBGSound();
  void DisplayCashCollectionParticles();
  GameSettings& gameSettings();
  eng::GameObject* GetCoolingDownPopupInstance();
  eng::GameObject* GetTimeTravelPopupInstance();
  eng::GameObject* GetCatalogPopupInstance();
  eng::GameObject* GetTownUnlockPopupInstance();
  eng::GameObject* GeTriviaPopupInstance();
  void DisplayTriviaPopup();
  void OnTutorialFinished();
  MyPopupUtility::MyPopUP* DisplayElementCompletedPopup(ElementViewBaseController& row);
  static void DisplayKeyRewardPopup(ElementViewBaseController& row);
  void OptimizeMaterials(ElementViewBaseController& row);
  // Keys earned and not paid yet (see kPendingKeysKey); an unreadable stored value reads as 0, logged.
  static float PendingKeys();
  static void SetPendingKeys(float keys);
  // Pays what an earlier session left pending, without a popup.
  static void PayPendingKeys();

  // ---- the rest of the row host
  void SpawnCoinParticles(eng::Transform* parent) override;
  void SpawnAddEffect(const std::string& message, const glm::vec3& worldPosition) override;
  void OnCatalogSelectBtnClicked(ElementViewBaseController& row) override;
  bool AreOtherElementViewsOfRoomComplete(const ElementViewBaseController& row) override;
  eng::Event<>* CustomUpdate() override { return &customUpdate; }

  // ------------------------------------------------------------ mini-games (game_manager_minigames.cpp)
  void SwitchToChoresGame();
  void OnMiniGameLoad();
  void OnMiniGameUnload();
  void LoadWoodGame();
  void OnWoodGameLoad();
  void OnWoodGameUnload();
  void OnChoresGameBtnClicked();
  // Developer button: hands forTestOnly over as if a wood-shop level had just made it, then runs the
  // placement cut-scene. Logged and nothing else without a piece or without the placement.
  void TestModelPlacement();
  // The chore of the next launch: the configured order at totalChorseClickedCount, or a random chore
  // (with a crash-reporter line) when the order names none.
  ChoresGameType PickChore() const;

 private:
  // Blacks the screen out over `time` and runs `then`; at once when the scene has no fade.
  void FadeIn(std::function<void()> then, float time);
  void FadeOut(std::function<void()> then, float time);
  void ShowListContent(RoomElement& room, bool shown);
  void SetScrollContent(RoomElement& room);
  void SetInsideView(bool inside);
  RoomElement* FindExterior();
  void BuildRoom(HomeElement& home, RoomElement& room, int j, std::vector<ViewManager::Mapping>& mappings);
  void BuildLockedRoomMarker(RoomElement& room, int j);
  void CheckRoomRequirements(RoomElement& room);
  void RemoveHostHandlers();
  // The chores' calls into the house (config, advertisements, haptics, sounds, popups); cleared at the end.
  void InstallChoresHostHooks();
  // The coordinator's own room selection (SelectRoom without the rooms module).
  void SelectRoomFallback(RoomElement& room);
  void AskToUnlockRoom(RoomElement& room);
  void ComeHere(RoomElement& room);
  // A launch marks a mini-game active and counts itself; the return of launch `launch` clears the mark a
  // second after its fade, unless another launch has come since.
  void BeginMiniGame();
  void EndMiniGameLater(unsigned launch);

  bool insideView_ = false;
  unsigned miniGameLaunches_ = 0;
  eng::RoutineHandle gameLoop_;
};
