#pragma once
// The first-run tutorial: select the bedroom, finish its wall, then buy its floor three times. The step
// lives in the preference store ("CurrentTutorialStep"), a poll twice a second places the pointing hand
// and shows the HUD's bubbles, only the taught row accepts taps, and the per-tap quantity is forced
// (100 for the wall, 10 for the floor). Purchases advance it through the house coordinator's
// onElementMade. At the end the HUD's bottom bar comes back, "IsTutorialFinished" is set and the
// coordinator's tutorial-finished path runs.
//
// It plugs itself into the coordinator's tutorial hooks while it lives, so the house build starts it
// (Initialize) and room selection reads and advances its step. The HUD parts it drives are reached
// through `hud` (GameplayScreen and UIManager fill it; an empty slot does nothing).
//
// The hand points at the target of the step and follows it every frame: the room to select (a world
// object, seen through `worldCamera`, so a slide or zoom of the house camera carries the hand along) or
// the taught row's anchor (a UI rectangle, so scrolling the list carries it along).
//
// A poll that finds the taught row already complete moves on, so a tutorial whose step write was lost,
// or whose floor completes in fewer than three purchases, never blocks the house.
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "core/util/singleton.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class ElementViewBaseController;
class RoomElement;
enum class ElementID;

class TutorialManager : public Singleton<TutorialManager> {
  DW_COMPONENT(TutorialManager)

 public:
  enum class TutorialSteps : int { SELECT_ROOM_0 = 0, TAP_ON_WALL = 1, TAP_ON_FLOOR = 2, END_6 = 3 };

  static constexpr const char* kIsTutorialFinishedKey = "IsTutorialFinished";
  static constexpr const char* kCurrentTutorialStepKey = "CurrentTutorialStep";
  static constexpr const char* kTimeTravelHandCounterKey = "TimeTravelHandCounter";
  static constexpr const char* kIsTimeTravelTutorialShownKey = "IsTimeTravelTutorialShown";
  static constexpr const char* kIsAutoCoinTutorialShownKey = "IsAutoCoinTutorialShown";
  static constexpr float kPollPeriod = 0.5f;
  static constexpr int kWallQuantity = 100;
  static constexpr int kFloorQuantity = 10;
  static constexpr int kFloorPurchases = 3;

  // What the tutorial asks of the HUD.
  struct HudHooks {
    std::function<void(int step)> displayTutorialStep;  // GameplayScreen::DisplayTutorialStep
    std::function<void(int step)> hideTutorialStep;     // GameplayScreen::HideTutorialStep
    std::function<void()> disableTutorialObject;        // GameplayScreen::DisableTutorialObject
    std::function<void()> updateMultiplierText;         // UIManager::UpdateMultiplierText
  };

  // ------------------------------------------------------------ scene references
  // What the hand shows in the room step: the room to select in the 3D house (or a UI rectangle).
  eng::Ref<eng::Transform> tr_Tutorial1;
  // The camera a world target of the hand is seen through (the house camera); empty: the main camera.
  eng::Ref<eng::Camera> worldCamera;
  // Hidden during the wall and floor steps, shown again at the end.
  std::vector<eng::Ref<eng::GameObject>> FirstTutorialOffObjects;
  eng::Ref<eng::GameObject> g_Hand;
  // The HUD's side bar and bottom bar (GameplayScreen::sidebar and its bottom button layout's object).
  eng::Ref<eng::GameObject> sideBar;
  eng::Ref<eng::GameObject> bottomBar;
  HudHooks hud;

  // ------------------------------------------------------------ state
  // The row being taught; owned by the coordinator, which outlives the tutorial in the house scene.
  ElementViewBaseController* controller = nullptr;
  int clickCount = 0;
  int previousCount = 0;
  TutorialSteps previousStep = TutorialSteps::END_6;

  // ------------------------------------------------------------ saved state
  static bool IsTutorialFinished();
  static void SetIsTutorialFinished(bool finished);
  static TutorialSteps CurrentTutorialStep();
  static void SetCurrentTutorialStep(TutorialSteps step);
  static int TimeTravelHandCounter();
  static void SetTimeTravelHandCounter(int value);
  static bool IsTimeTravelTutorialShown();
  static void SetIsTimeTravelTutorialShown(bool shown);
  static bool IsAutoCoinTutorialShown();
  static void SetIsAutoCoinTutorialShown(bool shown);

  TutorialManager();

  // The end of the house build.
  void Initialize();
  void InitializeAftertDelay(float delay);
  // One poll (also the name the repeating poll runs under).
  void InitializeTutorial();
  void OnElementMade(ElementViewBaseController& element);
  void FinishCurrentStepTutorial();

  // Points the shown hand at `target` from now on: a UI rectangle plus `offset` in screen pixels, or a
  // world object plus `offset` in world units seen through worldCamera. The hand follows it every frame.
  void PointHandAt(eng::Transform* target, const glm::vec3& offset);
  // Where the hand belongs on the screen now; false when it has no target, the target is gone, or a
  // world target stands behind the camera (the hand is then hidden).
  bool HandTargetPosition(glm::vec3& screenPosition) const;
  void LateUpdate() override;

  // Fills the coordinator's tutorial hooks (done on creation when the coordinator is already there).
  void InstallHooks();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void TeachRow(ElementID id, int bubble, int quantity);
  void EndTutorial();
  void MoveToFloorStep();
  void MoveToEnd();
  void EnableBedroomInput(ElementID only, bool onlyThatOne);
  void Subscribe();
  void Unsubscribe();
  RoomElement* Bedroom() const;
  // Moves the hand to its target and shows it, or hides it when there is nothing to point at.
  void PlaceHand(eng::GameObject& hand) const;

  bool hooksInstalled_ = false;
  eng::Ref<eng::Transform> handTarget_;
  glm::vec3 handOffset_{0.0f};
};
