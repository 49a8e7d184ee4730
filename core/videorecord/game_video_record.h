#pragma once
// A filming aid placed in the house scene. Its developer buttons (run time only) fill the saved game
// with cash and keys and mark the tutorial done, empty or fill every element, and turn a room camera
// slowly about its own axes; AnimationLoop builds a room up element by element at a chosen pace.
// Nothing else in the game calls it, so an object carrying it does nothing until a button is pressed.
//
//   recorder->CameraSetup(room);           // hide the interface, take the room's camera
//   recorder->Camera360Animation();        // the camera turns by `axis` degrees per second from now on
//   recorder->StartCoroutine(recorder->AnimationLoop(&room, 0.3f, 1.0f));
#include <glm/vec3.hpp>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class RoomElement;

class GameVideoRecord : public eng::Component {
  DW_COMPONENT(GameVideoRecord)

 public:
  static constexpr float kKeys = 1000.0f;
  static constexpr double kCashMantissa = 100.0;
  static constexpr int kCashExponent = 125;
  static constexpr int kFilmingMultiplier = 10;
  static constexpr float kFilmingZoom = 70.0f;

  // Set in the scene; nothing reads them.
  bool changeTheme = false;
  int themeIndex = 0;
  // The room camera rig taken by CameraSetup.
  eng::Ref<eng::Transform> cameraRig;
  // Turned every frame by `axis`; nothing turns while it is empty.
  eng::Ref<eng::Transform> rotatingRig;
  // Whether CameraSetup takes the room's camera.
  bool setCamera = false;
  // Degrees per second about the rig's own x, y and z axes.
  glm::vec3 axis{0.0f};
  // The house interface, hidden by CameraSetup.
  eng::Ref<eng::GameObject> UI;

  // ------------------------------------------------------------ developer buttons
  // Tutorial over, 1000 keys, and cash of 100 x 10^125 (kept as given, not normalised).
  void FinishTutorial();
  // Every element of every room of every home back to 0 units.
  void DoClear();
  // Every room unlocked and every element at its limit.
  void DoFull();
  // Stops AnimationLoop (every routine of this component).
  void StopAnimation();
  // Every element of the first home back to 0 units, its row redrawn.
  void ResetData();
  // The room camera's own controllers on cameraRig are switched off and the rig starts turning.
  void Camera360Animation();

  // ------------------------------------------------------------ no caller in the game
  // Per-tap quantity 10, then every element of the room in turn: its add button pressed (with no key
  // reward) every `delay` seconds until it is complete, then `delayElement` seconds before the next;
  // "Finish" is logged at the end. The room is one of the live home list's, which outlives the house
  // scene's components.
  eng::Routine AnimationLoop(RoomElement* roomElement, float delay, float delayElement);
  // Hides UI; with setCamera, takes the room's camera rig and sets its zoom to 70.
  void CameraSetup(RoomElement& room);

  void LateUpdate() override;

  // Declares the class, its fields and its buttons with InspectorRegistry.
  static void RegisterInspector();
};
