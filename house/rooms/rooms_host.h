#pragma once
// What room selection and the home progress popup need of the house coordinator, the tutorial and the
// HUD. Until a host is installed the coordinator of the loaded house scene serves, null-safe: without
// one a room tap only changes the saved keys and flags. Tests install their own.
#include <functional>
#include <string>
#include <utility>

class RoomElement;

class IRoomsHost {
 public:
  virtual ~IRoomsHost() = default;
  virtual void PlayButtonClickedSound() = 0;
  // The tutorial's current step (0 without a tutorial) and whether it is over (true without one).
  virtual int CurrentTutorialStep() = 0;
  virtual bool IsTutorialFinished() = 0;
  // The tutorial finishes the visuals of its current step.
  virtual void FinishCurrentStepTutorial() = 0;
  virtual void SetCurrentTutorialStep(int step) = 0;
  // A room's interior is on screen.
  virtual bool IsInsideView() = 0;
  // The coordinator's half of opening a room (markers hidden, list switched, cameras and ground to the
  // room view, the saved selected room).
  virtual void OnRoomSelect(RoomElement& room) = 0;
  // The element list panel is shown.
  virtual void ShowElementList() = 0;
  // The whole-house camera is hidden.
  virtual void HideOuterCamera() = 0;
  // A short rising notice.
  virtual void DisplayNotification(const std::string& message) = 0;
  // (sum of MaxLimit, sum of units made) over every element of every home.
  virtual std::pair<int, int> GetHomeProgress() = 0;
};

namespace RoomsHost {

// The tutorial's two operations that the coordinator does not relay; its owner fills them while it
// lives. Empty: nothing happens.
struct TutorialHooks {
  std::function<void()> finishCurrentStepTutorial;
  std::function<void(int step)> setCurrentTutorialStep;
};
TutorialHooks& Tutorial();

IRoomsHost& Get();
// nullptr: back to the coordinator of the loaded scene.
void Set(IRoomsHost* host);

}  // namespace RoomsHost
