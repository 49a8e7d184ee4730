/*
 * Keeps the engine's clock in a single TimeState and hands it out to game code, mostly narrowed to
 * float. Nothing here advances time: the values change through the reference from State(). While
 * inFixedStep is set, the delta and scaled-time readers switch to the fixed-step values, so the
 * same game code works in both phases.
 */
#include "platform/time/time.h"

#include "platform/log/log.h"

namespace eng {

// Built on the first call, so it can be used even while other globals are being constructed.
TimeState& Time::State() {
  static TimeState state;
  return state;
}

// Also discards a time scale, fixed step or maximum step set earlier, not just the clocks.
void Time::Reset() { State() = TimeState{}; }

float Time::DeltaTime() {
  const TimeState& s = State();
  return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::UnscaledDeltaTime() {
  const TimeState& s = State();
  return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.unscaledDeltaTime);
}
float Time::FixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN is refused too; seconds <= 0 would let it through.
  if (!(seconds > 0.0f)) {
    Log::Warning("Time: fixed step {0} refused, it must be positive", seconds);
    return;
  }
  State().fixedDeltaTime = seconds;
}
float Time::MaximumDeltaTime() { return static_cast<float>(State().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    Log::Warning("Time: maximum step {0} refused, it must be positive", seconds);
    return;
  }
  State().maximumDeltaTime = seconds;
}
float Time::TimeScale() { return static_cast<float>(State().timeScale); }
void Time::SetTimeScale(float scale) {
  if (!(scale >= 0.0f)) {
    Log::Warning("Time: time scale {0} refused, it must be zero or more", scale);
    return;
  }
  State().timeScale = scale;
}
float Time::TimeSinceStart() {
  const TimeState& s = State();
  return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
double Time::TimeSinceStartAsDouble() {
  const TimeState& s = State();
  // Past 65'536 seconds a float moves in steps of about 0.008 s, so long sessions need this double
  // version.
  return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return State().unscaledTime; }
float Time::FixedTime() { return static_cast<float>(State().fixedTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
double Time::RealtimeSinceStartupAsDouble() { return State().realtimeSinceStartup; }
long long Time::FrameCount() { return State().frameCount; }
bool Time::InFixedTimeStep() { return State().inFixedStep; }

}  // namespace eng
