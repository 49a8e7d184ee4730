#pragma once
// A deadline for one start-up wait. It has passed once `seconds` have gone by both in unscaled frame
// time and on the steady wall clock since it was made. Frame time alone would expire at once in a
// headless run whose frames take microseconds while a worker thread still sleeps; wall time alone
// would expire while a debugger holds the process. A deadline of 0 or less has passed at once.
#include <chrono>

class StartupDeadline {
 public:
  explicit StartupDeadline(double seconds);

  bool Passed() const;
  double Seconds() const { return seconds_; }

 private:
  double seconds_;
  double frameStart_;
  std::chrono::steady_clock::time_point wallStart_;
};
