#pragma once
// The HUD of the house scene, open for as long as the player restores the house: side bar, bottom bar
// (time travel, wood shop, interior/exterior, chores, store), auto cash, whole-home progress, the key
// icon, the characters panel, the tutorial bubbles and the hint hands shown when the player runs out
// of cash. It switches between the whole-house and the room layout, releases the two launch buttons
// when the first-run tutorial is over and shows the cool-down popup for a launch button tapped early.
//
// Its start must subscribe to the coordinator before the house build raises onTutorialFinished, so
// the class starts ahead of the coordinator (kStartOrder); it also plugs its layout calls into the
// coordinator's HUD hooks while it lives.
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "core/util/circular_array.h"
#include "platform/routine/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "ui/hud/bottom_button_layout.h"
#include "ui/hud/cooling_down_popup.h"
#include "ui/hud/hand_tutorial_with_text.h"
#include "ui/hud/launch_button.h"
#include "ui/screens/base_screen_manager.h"

class ElementViewBaseController;

class GameplayScreen : public BaseScreenManager {
  DW_COMPONENT(GameplayScreen)

 public:
  // Start order of the class: ahead of the coordinator's default 0.
  static constexpr int kStartOrder = -100;

  static constexpr const char* kAutocashTutorialKey = "autocash_tutorial";
  static constexpr const char* kChoresTutorialKey = "ChoresTutorial";
  static constexpr const char* kFurnitureTutorialKey = "furnitureTutorial";
  static constexpr const char* kModelUnlockPanelVisibleKey = "modelUnlockPanelVisible";

  // One lockable character kind, as the characters module lists it for the panel.
  struct AnimatedModelEntry {
    // The kind's title, and its kind's enumerator name (sent lower-cased with the unlock event).
    std::string name;
    std::string kindName;
    eng::SpriteHandle sprite;
    // Lives inside the house (its button goes in the interior group).
    bool isInside = true;
    bool IsUnlocked = false;
    // Marks it unlocked (saved); then, after the reward events, spawns one where the player looks
    // (its transform, or null) and turns the camera that shows it to it.
    std::function<void()> setUnlocked;
    std::function<eng::Transform*()> spawn;
    std::function<void(eng::Transform*)> focus;
  };

  // The time-travel and whole-home progress popups made by the coordinator's factories answer
  // "Display" by name in the same way.
  // The screens and parts of the house that other modules own; each fills its slot while it lives.
  // An empty slot does nothing (the HUD button stays and only punches and clicks).
  struct Hooks {
    std::function<void()> displayStore;      // the store, opened on its diamonds at full black
    std::function<void()> displaySettings;   // the settings screen, at full black
    std::function<void()> displayDebugMenu;  // the developer menu
    std::function<void()> hideTutorialHand;  // the first-run tutorial's pointing hand
    // The character kinds, locked or not; empty: none.
    std::function<std::vector<AnimatedModelEntry>()> animatedModels;
  };

  // ------------------------------------------------------------ scene references
  eng::Ref<eng::GameObject> sidebar;
  eng::Ref<eng::GameObject> autoCash;
  // The drag and pinch sources of the room cameras (the gestures module's components).
  eng::Ref<eng::Component> panZoom;
  eng::Ref<eng::Component> pinchZoom;
  eng::Ref<eng::GameObject> gesturePanel;
  eng::Ref<eng::GameObject> homeBtnTutorialMessage;
  eng::Ref<eng::Button> autoCashBtn;
  eng::Ref<eng::Button> townBtn;
  eng::Ref<LaunchButton> choresButton;
  eng::Ref<LaunchButton> furnitureButton;
  eng::Ref<eng::GameObject> keyIcon;
  eng::Ref<BottomButtonLayout> bottomButtonLayout;
  // The bubbles' objects; a component on each answers "Enter" and "Exit" by name (RegisterMethod).
  eng::Ref<eng::GameObject> tutorial_1;
  eng::Ref<eng::GameObject> tutorial_2;
  eng::Ref<eng::GameObject> tutorial_3;
  // A template whose root carries a HandTutorialWithText.
  eng::Template handTutorialWithTextTemplate;
  eng::Ref<eng::GameObject> modelUnlockParent;
  eng::Ref<eng::Transform> modelParentForExterior;
  eng::Ref<eng::Transform> modelParentForInterior;
  // One unlock button: an image and a button on its root.
  eng::Template modelUnlockBtnTemplate;

  Hooks hooks;

  // ------------------------------------------------------------ state
  eng::Ref<HandTutorialWithText> autocashHand;
  int counter = 0;
  // Hint targets: 0 auto cash, 1 chores, 2 wood shop.
  CircularArray<int> order{std::vector<int>{0, 1, 2}};

  // ------------------------------------------------------------ called by others
  void DisplayAsHomeView();
  void DisplayAsRoomView();
  void HighLightKeyIcon();
  void DisplayTutorialStep(int step);
  void HideTutorialStep(int step);
  void DisableTutorialObject();
  void DestroyTutorialObj();
  HandTutorialWithText* GetHandTutorialWithTextInstance();

  // ------------------------------------------------------------ listeners
  void OnTutorialFinished();
  void LoopPerSec();
  void OnNotEnoughCashPopupDisplayed(ElementViewBaseController& controller);
  void OnClickCountUpdated(int click);

  // ------------------------------------------------------------ buttons
  void OnTimeTravelBtncClicked();
  void OnFurnitureBtnClicked();
  void OnInteriorExteriorBtnClicked();
  void OnChoresClicked();
  void OnStoreBtnClicked();
  void OnTownBtnClicked();
  void OnAutoCashClicked();
  void OnSettingBtnClicked();
  void DisplayDebugMenu();
  void OnModelUnlockedClicked(AnimatedModelEntry model);
  void RefreshModelUnlockSystem();

  // ------------------------------------------------------------ engine steps
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Routine StartRoutine();
  void InstallHooks();
  void OnLaunchClicked(bool furniture);
  void LaunchGame(bool furniture);
  void ShowHint(int target);
  void WireButton(eng::Button* button, void (GameplayScreen::*handler)());
  eng::GameObject* BubbleOf(int step) const;

  eng::Tween keyWiggle_;
};
