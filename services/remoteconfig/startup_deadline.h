#pragma once
// A deadline for one start-up wait, `seconds` after it was made.
//
// Where the game's clock is simulated (a headless run, whose frames advance time at a fixed step
// however fast they run), the deadline counts in that clock alone: the run then reaches the house at
// the same game time whatever the thread scheduler does to the service workers. Where the clock is
// the wall's (a windowed run), the deadline has passed once `seconds` have gone by both in unscaled
// frame time and on the steady wall clock, so a debugger holding the process does not expire it.
// A deadline of 0 or less has passed at once.
#include <chrono>

class StartupDeadline {
 public:
  explicit StartupDeadline(double seconds);

  bool Passed() const;
  double Seconds() const { return seconds_; }

  // Whether the game's clock is simulated; set once by the process before the start-up (default: no).
  static void SetSimulatedClock(bool simulated);
  static bool SimulatedClock();

 private:
  double seconds_;
  double frameStart_;
  std::chrono::steady_clock::time_point wallStart_;
};
