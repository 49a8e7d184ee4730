#pragma once
// Frame time as the game reads it. The engine advances it once per frame; every reader sees the
// same values for the whole frame (inside a fixed step, DeltaTime() is the fixed step).
// Times are kept in double internally so that long sessions do not drift.

namespace eng {

struct TimeState {
  double unscaledDeltaTime = 0.0;  // real seconds since the previous frame (capped)
  double deltaTime = 0.0;          // unscaledDeltaTime * timeScale
  double timeScale = 1.0;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;  // cap on a frame's step (and on the fixed steps it runs)
  double time = 0.0;                    // scaled seconds since the engine started
  double unscaledTime = 0.0;            // unscaled seconds since the engine started
  double fixedTime = 0.0;               // scaled time of the last fixed step
  double realtimeSinceStartup = 0.0;
  long long frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static float TimeScale();
  // Negative scales are refused (logged) and leave the scale unchanged.
  static void SetTimeScale(float scale);
  // Scaled seconds since start ("time since start").
  static float TimeSinceStart();
  static double TimeSinceStartAsDouble();
  static float UnscaledTime();
  static double UnscaledTimeAsDouble();
  static float FixedTime();
  static float RealtimeSinceStartup();
  static double RealtimeSinceStartupAsDouble();
  static long long FrameCount();
  static bool InFixedTimeStep();

  // The engine's own access; game code uses the readers above.
  static TimeState& State();
  static void Reset();
};

}  // namespace eng
