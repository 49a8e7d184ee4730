#pragma once
// The HUD's UI tree built in code for a 1080 x 1920 portrait canvas, and the small templates it and
// the coordinator instantiate. Scene 1 makes the HUD under its HUD canvas and hands the cool-down
// popup template to the coordinator:
//
//   GameplayScreenTemplate::Built hud = GameplayScreenTemplate::Build(*hudCanvas);
//   gameManager->coolingDownPopup = GameplayScreenTemplate::CoolingDownPopup();
//
// The tree (names under the canvas): "GameplayScreen" with "GesturePanel", "TopBar" (cash, income,
// diamonds, keys with "KeyIcon"), "Sidebar" ("AutoCash", "Multiplier", "Town", "Settings", "Debug",
// "InsideViewClose"), "BottomBar" (slots "TimeTravel", "WoodShop", "InteriorExterior", "Chores",
// "Store", each a button with "Icon" and "Label"), "Characters" ("Inside"/"Interior",
// "Outside"/"Exterior"), "Tutorial1".."Tutorial3", "HomeBtnTutorialMessage" and "Effects" (the
// floating texts' parent). The launch buttons' own components (chores, wood shop) go on the
// "WoodShop" and "Chores" slot objects, and the HUD's choresButton and furnitureButton are pointed at
// them by their builders.
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"

class AutoTextUpdate;
class GameplayScreen;
class UIManager;

class GameplayScreenTemplate {
 public:
  struct Built {
    GameplayScreen* screen = nullptr;
    UIManager* uiManager = nullptr;
    AutoTextUpdate* texts = nullptr;
  };

  // Builds the HUD under `canvas` (a root canvas object) with every reference wired.
  static Built Build(eng::GameObject& canvas);

  // "CoolingDownPopup": a centred panel with picture, seconds, skip and close buttons.
  static eng::Template CoolingDownPopup();
  // "HintHand": the pointing hand of the not-enough-cash hints.
  static eng::Template HintHand();
  // "AddEffect": one floating "+amount" text.
  static eng::Template AddEffectText();
  // "ModelUnlockButton": a character picture that is a button.
  static eng::Template ModelUnlockButton();
};
