/*
 * Measures a wait on two clocks, unscaled frame time and the steady wall clock, and counts it as
 * passed only when both have run the given seconds; with the simulated clock set, frame time alone
 * decides.
 */
#include "services/remoteconfig/startup_deadline.h"

#include <atomic>

#include "platform/time/time.h"

namespace {
std::atomic<bool> gSimulated{false};
}

void StartupDeadline::SetSimulatedClock(bool simulated) { gSimulated.store(simulated); }
bool StartupDeadline::SimulatedClock() { return gSimulated.load(); }

StartupDeadline::StartupDeadline(double seconds)
    : seconds_(seconds),
      frameStart_(eng::Time::UnscaledTimeAsDouble()),
      wallStart_(std::chrono::steady_clock::now()) {}

bool StartupDeadline::Passed() const {
  // A limit of zero or less has passed at once, before either clock is read.
  if (seconds_ <= 0.0) return true;
  const double frameElapsed = eng::Time::UnscaledTimeAsDouble() - frameStart_;
  if (frameElapsed < seconds_) return false;
  if (gSimulated.load()) return true;
  const double wallElapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  return wallElapsed >= seconds_;
}
