#pragma once
// What the house coordinator asks of the parts of the house scene that live elsewhere: the tutorial, the
// HUD and its view switch, the house and room cameras, the rooms' own selection, the reward
// screens, the wandering characters, the reward bubbles and the wood shop in the house. Each is a slot that
// its owner fills while it lives (and empties when it goes); an empty slot is the documented null
// behaviour, so the coordinator never tests for a part and a house without it still plays.
//
//   if (GameManager* gm = GameManager::Instance()) {
//     gm->hooks.isTutorialFinished = [this] { return IsTutorialFinished(); };
//   }
#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "platform/time/date_time.h"

class ElementViewBaseController;
class RoomElement;
class RoomView;
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

struct HouseSceneHooks {
  // ---- the first-run tutorial
  // Empty: true (a house without a tutorial has nothing to wait for).
  std::function<bool()> isTutorialFinished;
  // The tutorial state starts (end of the house build).
  std::function<void()> initializeTutorial;
  // The tutorial's current step; empty: 0.
  std::function<int()> currentTutorialStep;

  // ---- the HUD
  // Shows the HUD screen when it is not active.
  std::function<void()> displayGameplayScreen;
  std::function<void()> displayAsHomeView;
  std::function<void()> displayAsRoomView;
  // The key icon wiggles after a key reward.
  std::function<void()> highLightKeyIcon;
  // The floating text of a purchase at a world position.
  std::function<void(const std::string& message, const glm::vec3& worldPosition)> spawnAddEffect;

  // ---- the view switch (whole house or one room)
  // Told whenever the coordinator changes between the whole-house view (false) and a room (true).
  std::function<void(bool inside)> setInsideView;
  // The house camera becomes the one that renders.
  std::function<void()> enableOutsideCamera;

  // ---- cameras
  // The house camera stops following drags (first start, tutorial unfinished).
  std::function<void()> deregisterHouseCameraDrag;
  // The house camera flies to an exterior element that was just bought.
  std::function<void(ElementViewBaseController& row)> moveHouseCamera;
  // The room camera rig looks at `lookAt`, zooms out and moves under `position` (an interior element that
  // asks for it, with the points its 3D view gives for the new progress).
  std::function<void(ElementViewBaseController& row, eng::Transform* lookAt, eng::Transform* position)>
      moveRoomCamera;
  // The object of a room view's camera rig (its ScrollCamera), which becomes the room's InnerCamera.
  std::function<eng::GameObject*(RoomView& view)> roomCameraRig;
  // The ground tiles for the whole-house view or a room view.
  std::function<void()> groundAsHomeView;
  std::function<void()> groundAsRoomView;

  // ---- rooms and catalogue
  // The tap on a room (or its locked-room marker). Empty: the coordinator's own selection (see
  // GameManager::SelectRoom).
  std::function<void(RoomElement& room)> selectRoom;
  // The row's catalogue button.
  std::function<void(ElementViewBaseController& row)> openCatalog;

  // ---- screens
  // The welcome-back screen with the time away; it computes and pays the away earnings.
  std::function<void(eng::TimeSpan away)> displayWelcomeBack;
  // Empty: false.
  std::function<bool()> isWelcomeBackActive;
  // The time-travel screen showing `amount` for `seconds`; `confirm` pays (the coordinator hides the screen
  // through hideTimeTravel).
  std::function<void(const std::string& amount, int seconds, std::function<void()> confirm)>
      displayTimeTravel;
  std::function<void()> hideTimeTravel;
  // A trivia question (loader and screen).
  std::function<void()> displayTrivia;

  // ---- characters, bubbles, wood shop and chores in the house
  std::function<void()> initAnimatedModels;
  // Scale 2 in the whole-house view, 1 in a room.
  std::function<void(float scale)> changeCharacterScale;
  std::function<void()> initRewardBubbles;
  std::function<void()> destroyAllFlyingObjects;
  // The level catalogue and the crafted pieces are loaded and shown.
  std::function<void()> initWoodObjForGame;
  // Some wood-shop level is still unfinished; empty: true.
  std::function<bool()> isAnyWoodLevelRemaining;
  // The wood-shop button is disabled (true) once no level remains.
  std::function<void(bool disabled)> setWoodButtonDisabled;
  // The chores button counts its cool-down from the new stamp at once.
  std::function<void()> refreshChoresButton;
  // Places the crafted piece that the wood shop handed over, with its cut-scene.
  std::function<void()> placeCraftedPiece;
};
