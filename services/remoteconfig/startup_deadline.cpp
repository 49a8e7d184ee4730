#include "services/remoteconfig/startup_deadline.h"

#include "platform/time/time.h"

StartupDeadline::StartupDeadline(double seconds)
    : seconds_(seconds),
      frameStart_(eng::Time::UnscaledTimeAsDouble()),
      wallStart_(std::chrono::steady_clock::now()) {}

bool StartupDeadline::Passed() const {
  if (seconds_ <= 0.0) return true;
  const double frameElapsed = eng::Time::UnscaledTimeAsDouble() - frameStart_;
  const double wallElapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  return frameElapsed >= seconds_ && wallElapsed >= seconds_;
}
