#pragma once
// An analog wall clock: three hands stepped once per (rate-scaled) second, and the time as text.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

class AnalogClockScript : public eng::Component {
  DW_COMPONENT(AnalogClockScript)

 public:
  static constexpr int MAX_DEGREE_ANGLE = 360;
  static constexpr int SECONDS_PER_MINUTE = 60;
  static constexpr int MINUTES_PER_HOUR = 60;
  static constexpr int HOURS_PER_WHOLEDAY = 24;
  static constexpr int HOURS_PER_HALFDAY = 12;
  static constexpr int NORMAL_TIMERATE = 1;
  static constexpr int VECTOR_NOCHANGE = 0;

  eng::Ref<eng::GameObject> secondHand;
  eng::Ref<eng::GameObject> minuteHand;
  eng::Ref<eng::GameObject> hourHand;
  int currentHour = 0;
  int currentMinutes = 0;
  int currentSeconds = 0;
  std::string currentTime;
  float currentTimeRate = 1.0f;
  bool use24HourFormat = false;
  float updateTimeElapsed = 0.0f;

  // A missing hand stops the clock with an error naming it. A clock set to 0:00:00 takes the device time.
  void Start() override;
  // At most one step per frame: time beyond a whole second is dropped.
  void Update() override;
  // "hh:mm:ss"; in 12-hour form the hour runs 12, 1 .. 11 with " AM" or " PM".
  std::string TimeText() const;
};
