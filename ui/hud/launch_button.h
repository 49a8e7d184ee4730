#pragma once
// The part of a mini-game launch button (chores, wood shop) that the HUD drives: the HUD reads and
// writes the three flags, asks the remaining cool-down when the button is tapped, and refreshes the
// timer once a second. The chores button derives from this class and the wood-shop button from the
// chores button; this base alone is a button without a cool-down (always ready once released), so a
// HUD built before either still plays.
#include "platform/scene/component.h"
#include "platform/time/date_time.h"

class LaunchButton : public eng::Component {
  DW_COMPONENT(LaunchButton)

 public:
  // The cool-down is over.
  bool isReadyToPlay = false;
  // Held off until the HUD releases the button after the first-run tutorial.
  bool isTempOff = true;
  // Switched off by tuning or tutorial state; a tap only logs.
  bool isDisable = false;

  // Time left before the next launch; negative or zero once the cool-down is over.
  virtual eng::TimeSpan GetRemainingTime();
  // Refreshes the flags and the cool-down display.
  virtual void UpdateTimer();
  // Puts the cool-down ring at its target at once.
  virtual void UpdateTimerInstant() {}
};
