#pragma once
// What the chores host may ask of a chore game.
class ChoreInterface {
 public:
  virtual ~ChoreInterface() = default;
  virtual void Initialize() = 0;
  virtual void StartGame() = 0;
  virtual void SetProgress(float progress) = 0;
  virtual void EndGame() = 0;
  virtual void SetEndCam() = 0;
  virtual void SetUpgradedItem() = 0;
};
