#pragma once
// What the reward bubbles, the store, the settings screen and the developer menu ask of the house
// coordinator and of the start-up code. The default answers through the house scene's GameManager when
// there is one (and through the loader and the reset scene); with no coordinator each call is its null
// behaviour: no sound, no advertisement (the result is false at once), no time travel. Tests install
// their own subclass:
//
//   struct FakeActions : HouseActions { void DisplayAd(std::function<void(bool)> r) override { r(true); } };
//   auto previous = HouseActions::Set(std::make_unique<FakeActions>());
#include <functional>
#include <memory>

#include "core/config/game_config.h"

enum class ElementID;

class HouseActions {
 public:
  virtual ~HouseActions() = default;

  virtual void PlayButtonClickedSound();
  // `result` gets false when no rewarded advertisement is ready, true once one granted its reward.
  virtual void DisplayAd(std::function<void(bool)> result);
  // The time travel of `sec` seconds with its result screen.
  virtual void DoTimeTravel(int sec);
  virtual void DisplayTriviaPopup();
  virtual void UpdateBGSound();
  // The live tuning: the coordinator's, else the registered one, else the compiled defaults.
  virtual const GameConfigSystem::GameConfig& Config();

  // The mediation service reported that consent applies.
  virtual bool ConsentApplies();
  virtual bool CanShowGDPR();
  virtual void ShowGDPRForSettingScreen();
  virtual void LoadResetScene();

  // The first-run tutorial's step (stored under "CurrentTutorialStep").
  virtual void SetTutorialStep(int step);
  // The element's row shows its saved progress again.
  virtual void RefreshElementRow(ElementID id);
  // Every 3D view jumps to its element's saved progress.
  virtual void ForceUpdateView();

  static HouseActions& Current();
  // Installs `actions` (null: the default) and hands back the previous one.
  static std::unique_ptr<HouseActions> Set(std::unique_ptr<HouseActions> actions);
};
