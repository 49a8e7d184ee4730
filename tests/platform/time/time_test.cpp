/*
 * Checks the engine's notion of time: scaled and unscaled frame time with fixed steps, the random
 * source, and dates with a replaceable clock. EngineHarness supplies frames of known length, so
 * step counts and sums can be worked out by hand. The random source and the clock are shared by
 * the whole program, so the tests that replace them also have to put them back.
 */
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/time/clock.h"
#include "platform/time/date_time.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "tests/support/engine_harness.h"

namespace eng::test {
namespace {

// Counts the fixed steps and keeps the delta seen inside the last one, where DeltaTime must give
// the fixed step and not the frame time.
class FixedCounter : public Component {
  DW_COMPONENT(FixedCounter)
 public:
  void FixedUpdate() override {
    ++steps;
    lastDelta = Time::DeltaTime();
  }
  int steps = 0;
  float lastDelta = 0.0f;
};

TEST(TimeTest, ScaledAndUnscaledTimeAndTheFixedStepAccumulator) {
  HarnessOptions opt;
  opt.frameDelta = 0.05;
  opt.engine.fixedDeltaTime = 0.02;
  opt.engine.maxFixedStepsPerFrame = 4;
  EngineHarness h(opt);
  auto* f = GameObject::Create("f")->AddComponent<FixedCounter>();
  // A frame of 0.05 s holds two steps of 0.02 and leaves 0.01; the next has 0.06 and holds three.
  // Four frames give 2 + 3 + 2 + 3 = 10.
  h.RunFrames(4);  // 0.2 s: ten fixed steps, carried over between frames
  EXPECT_EQ(f->steps, 10);
  EXPECT_FLOAT_EQ(f->lastDelta, 0.02f);
  EXPECT_EQ(Time::FrameCount(), 4);
  EXPECT_NEAR(Time::TimeSinceStart(), 0.2f, 1e-6f);

  Time::SetTimeScale(0.5f);
  // Each frame now adds 0.025 s of scaled time: one step with 0.005 left, then one more with 0.01
  // left, which makes 12 in all.
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.025f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.05f);
  EXPECT_NEAR(Time::TimeSinceStart(), 0.25f, 1e-6f);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.3f, 1e-6f);
  EXPECT_EQ(f->steps, 12);

  Time::SetTimeScale(0.0f);
  // At scale zero no fixed step runs, while unscaled time still grows by three frames, from 0.3 to
  // 0.45.
  h.RunFrames(3);
  EXPECT_EQ(f->steps, 12);
  EXPECT_NEAR(Time::UnscaledTime(), 0.45f, 1e-6f);

  Time::SetTimeScale(1.0f);
  h.GetEngine().Step(10.0);  // a long stall: capped step, capped fixed steps
  // The ten seconds are cut to a third of a second. Even that would hold 16 steps, but the limit
  // of 4 for one frame brings the count only from 12 to 16.
  EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f / 3.0f, 1e-6f);
  EXPECT_EQ(f->steps, 16);
}

TEST(TimeTest, RandomRangesAndSeeding) {
  Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
  Random::InitState(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);

  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    const int r = Random::Range(3, 6);
    ASSERT_GE(r, 3);
    ASSERT_LT(r, 6);  // the top is excluded
    sawMin |= r == 3;
  }
  EXPECT_TRUE(sawMin);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(9, 2), 9);

  // The extreme draws land exactly on the float ends and never on the integer top.
  struct Extreme {
    std::uint32_t bits;
    float value, range;
    int integer;
  } extremes[] = {{0u, 0.0f, -1.0f, 3}, {0xFFFFFFFFu, 1.0f, 1.0f, 5}};
  // The float range includes its top, so the largest draw gives exactly 1. The integer range
  // leaves its top out, so the same draw gives 5 and not 6.
  for (const Extreme& x : extremes) {
    Random::SetSource([b = x.bits] { return b; });
    EXPECT_EQ(Random::Value(), x.value);
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), x.range);
    EXPECT_EQ(Random::Range(3, 6), x.integer);
  }
  // Without this, later tests in the same program would keep drawing the last constant.
  Random::SetSource(nullptr);
}

TEST(TimeTest, DatesSpansAndTheFakeClock) {
  // Weekdays count from Sunday as 0, so the Thursday 1 January 1970 is 4. Days of the year start
  // at 1: 29 February is 31 + 29 = 60.
  struct Case {
    int y, mo, d, h, mi, s;
    int dayOfWeek, dayOfYear;
  } cases[] = {{1, 1, 1, 0, 0, 0, 1, 1},
               {2000, 2, 29, 23, 59, 59, 2, 60},
               {2024, 12, 31, 12, 30, 0, 2, 366},
               {1970, 1, 1, 0, 0, 0, 4, 1},
               {9999, 12, 31, 23, 59, 59, 5, 365}};
  for (const Case& c : cases) {
    DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << c.y;
    EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.y;
  }
  // A tick is 100 nanoseconds, counted from the start of year 1.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000LL);
  EXPECT_FALSE(DateTime::IsValidDate(2023, 2, 29));
  EXPECT_EQ(DateTime(2023, 2, 31).Day(), 28);  // clamped, never impossible

  const DateTime a(2024, 3, 1, 10, 0, 0);
  const TimeSpan away = DateTime(2024, 3, 2, 11, 30, 15) - a;
  // TotalHours covers the whole span, 25 hours and 30.25 minutes. Days, Hours and Minutes below
  // are its separate parts, so Hours is 1 and not 25.
  EXPECT_DOUBLE_EQ(away.TotalHours(), 25.50416666666666667);
  EXPECT_EQ(away.Days(), 1);
  EXPECT_EQ(away.Hours(), 1);
  EXPECT_EQ(away.Minutes(), 30);
  EXPECT_EQ(a.AddDays(-1).Day(), 29);  // leap year

  {
    // The block ends the harness before the last check, which needs the real clock again.
    EngineHarness h;  // installs a fake clock that follows the frames
    const DateTime start = Clock::Now();
    h.RunSeconds(2.0);
    EXPECT_NEAR((Clock::Now() - start).TotalSeconds(), 2.0, 1e-3);
    // Moves the clock without running frames, so the hour adds to the two seconds already passed.
    h.AdvanceClock(3600);
    EXPECT_NEAR((Clock::Now() - start).TotalSeconds(), 3602.0, 1e-3);
  }
  // The system clock is back.
  EXPECT_GT(Clock::Now().Year(), 2020);
}

}  // namespace
}  // namespace eng::test
