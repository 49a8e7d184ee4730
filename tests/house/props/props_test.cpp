// Scene props: the wall clock and the swinging rake.
#include <gtest/gtest.h>

#include <string>

#include "house/props/analog_clock_script.h"
#include "house/props/animate_rake.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_harness.h"

namespace {

// Checks the clock's text, start, stepping and missing hand, and the swing of the rake. The clock
// cases set the time fields before a frame runs, and the rake is set going by AnimateMe; the
// harness then advances frames or seconds and the components change themselves. Its fixed start
// time makes the device time predictable.
class PropsTest : public ::testing::Test {
 protected:
  // The time is set before the first frame because the script looks at it when it starts.
  AnalogClockScript* MakeClock(int h, int m, int s) {
    auto* object = eng::GameObject::Create("Clock");
    auto* clock = object->AddComponent<AnalogClockScript>();
    clock->secondHand = eng::GameObject::Create("S", object->GetTransform());
    clock->minuteHand = eng::GameObject::Create("M", object->GetTransform());
    clock->hourHand = eng::GameObject::Create("H", object->GetTransform());
    clock->currentHour = h;
    clock->currentMinutes = m;
    clock->currentSeconds = s;
    return clock;
  }

  // The harness clock starts at 12:00:00 local time.
  eng::test::EngineHarness harness;
};

TEST_F(PropsTest, ClockTextIn12And24HourForm) {
  struct Case {
    int h, m, s;
    bool h24;
    const char* text;
  };
  // Hour 13 becomes 1 PM, 12 stays 12 and is PM, and 0 shows as 12 AM. No frame runs, so the text
  // comes straight from the fields.
  const Case cases[] = {{13, 5, 9, false, "01:05:09 PM"},
                        {13, 5, 9, true, "13:05:09"},
                        {12, 0, 0, false, "12:00:00 PM"},
                        {0, 0, 5, false, "12:00:05 AM"},
                        {9, 30, 59, false, "09:30:59 AM"}};
  for (const Case& c : cases) {
    AnalogClockScript* clock = MakeClock(c.h, c.m, c.s);
    clock->use24HourFormat = c.h24;
    EXPECT_EQ(clock->TimeText(), c.text);
  }
}

TEST_F(PropsTest, ClockTakesTheDeviceTimeOnlyWhenStartedAtMidnight) {
  // A time of 0:00:00 counts as not set, so this clock takes the device's 12 o'clock, while the
  // one preset to 7:15 keeps its time.
  AnalogClockScript* fromDevice = MakeClock(0, 0, 0);
  AnalogClockScript* preset = MakeClock(7, 15, 0);
  harness.RunFrames(1);
  EXPECT_EQ(fromDevice->currentHour, 12);
  EXPECT_EQ(preset->currentHour, 7);
  EXPECT_EQ(preset->currentMinutes, 15);
}

TEST_F(PropsTest, ClockStepsOncePerScaledSecondAndRollsOver) {
  AnalogClockScript* clock = MakeClock(23, 59, 58);
  clock->currentTimeRate = 2.0f;
  harness.RunSeconds(1.0);
  // Rate 2 from 23:59:58: two steps reach midnight, the hands follow.
  EXPECT_EQ(clock->currentSeconds, 0);
  EXPECT_EQ(clock->currentMinutes, 0);
  EXPECT_EQ(clock->currentHour, 0);
  EXPECT_NEAR(clock->minuteHand->GetTransform()->GetLocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(PropsTest, ClockWithoutAHandStopsWithAnError) {
  AnalogClockScript* clock = MakeClock(1, 2, 3);
  // The script disables itself after the error, so later frames no longer reach the missing hand
  // and the time stays as set.
  clock->minuteHand.Reset();
  eng::LogCapture cap;
  harness.RunFrames(2);
  EXPECT_TRUE(cap.Contains("minuteHand"));
  EXPECT_FALSE(clock->IsEnabled());
  EXPECT_EQ(clock->currentSeconds, 3);
}

TEST_F(PropsTest, RakeSwingsTwiceAndIgnoresCallsWhileSwinging) {
  auto* rake = eng::GameObject::Create("Rake")->AddComponent<AnimateRake>();
  rake->RotateZ = 40.0f;
  rake->AnimateMe();
  EXPECT_TRUE(rake->IsAnimating);
  harness.RunSeconds(0.5);
  EXPECT_NEAR(rake->GetTransform()->GetLocalEulerAngles().z, 40.0f, 0.5f);
  rake->AnimateMe();  // ignored: the swing in progress goes on to its end
  // Counted from the first call, 0.5 + 2.35 = 2.85 seconds cover the whole animation. Had the
  // second call restarted it, just 2.35 seconds would have been left to finish.
  harness.RunSeconds(2.35);
  EXPECT_FALSE(rake->IsAnimating);
  EXPECT_NEAR(rake->GetTransform()->GetLocalEulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
