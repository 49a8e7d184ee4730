#pragma once
// The developer menu: a panel of the house scene whose buttons put the game into a given state (cash,
// diamonds and keys, the tutorial, an empty or full house, a hidden interface, the advertisement
// formats, a reset). The HUD's debug button opens it with Display; wire that button to an
// ActionBasedOnDebugBuild so that release builds hide it.
//
// ToggleUI hides every active canvas of the loaded scenes until exactly five fingers touch the screen;
// the swipe panel (tagged with SceneObjectID SWIPE_PANEL) stays, also where it sits inside another
// canvas.
#include <functional>
#include <memory>

#include "core/game/game_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/ui/event_list.h"
#include "ui/debugmenu/inspector_panel.h"
#include "ui/touch/detech_touch.h"

enum class SceneObjectIDS { SWIPE_PANEL = 0 };

// Tags a scene object for the developer menu.
class SceneObjectID : public eng::Component {
  DW_COMPONENT(SceneObjectID)

 public:
  SceneObjectIDS id = SceneObjectIDS::SWIPE_PANEL;
};

// Raises onTestModeOn on each activation in a test build (Constants::TEST_MODE), else onTestMoveOff.
class ActionBasedOnDebugBuild : public eng::Component {
  DW_COMPONENT(ActionBasedOnDebugBuild)

 public:
  eng::EventList<> onTestModeOn;
  eng::EventList<> onTestMoveOff;
  void OnEnable() override;
};

class DebugMenu : public eng::Component {
  DW_COMPONENT(DebugMenu)

 public:
  std::unique_ptr<GameManager::GameStateData> gameStateData;
  eng::Ref<eng::GameObject> touchDetector;
  // The developer's inspector panel, opened by the menu's "Inspector" button.
  eng::Ref<InspectorPanel> inspectorPanel;

  void Display();
  void Close();
  void AddCoin();
  void RemoveCoin();
  void AddDiamonds();
  void RemoveDiamonds();
  void AddKey();
  void RemoveKey();
  void FinishTutorial();
  void DoClear();
  void DoFull();
  void UnlockAllRooms() {}
  void ToggleUI();
  void RestoreUI(DetechTouch* detechTouch);
  void DisplayFS();
  void DisplayRv();
  void DisplayBanner(bool display);
  void ResetGame();
  void DisplayInspector();

  // "DebugMenu": the panel, inactive, one labelled button per command.
  static eng::Template Template();
};
