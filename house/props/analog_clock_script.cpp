/*
 * Runs a wall clock on its own three counters, which are seeded once and then advanced by frame
 * time. Start checks the hands and sets the counters; Update then refreshes the text, gathers
 * rate-scaled time and, once a full second is gathered, moves the clock one step. In that step
 * seconds carry into minutes and minutes into hours, and each hand is turned before its own
 * counter wraps.
 */
#include "house/props/analog_clock_script.h"

#include <fmt/format.h>

#include "platform/log/log.h"
#include "platform/time/clock.h"
#include "platform/time/time.h"

namespace {

void Turn(const eng::Ref<eng::GameObject>& hand, float degrees) {
  if (eng::GameObject* h = hand.Get()) {
    h->GetTransform()->SetLocalEulerAngles(
        glm::vec3(AnalogClockScript::VECTOR_NOCHANGE, AnalogClockScript::VECTOR_NOCHANGE, degrees));
  }
}

// Two digits; a larger number keeps its last two.
std::string TwoDigits(int v) { return fmt::format("{:02d}", ((v % 100) + 100) % 100); }

}  // namespace

void AnalogClockScript::Start() {
  const std::pair<const char*, const eng::Ref<eng::GameObject>*> hands[] = {
      {"secondHand", &secondHand}, {"minuteHand", &minuteHand}, {"hourHand", &hourHand}};
  for (const auto& [name, hand] : hands) {
    if (!*hand) {
      eng::Log::Error("AnalogClockScript on {0}: {1} is missing; the clock stops", GetName(), name);
      SetEnabled(false);
      return;
    }
  }
  if (currentHour == 0 && currentMinutes == 0 && currentSeconds == 0) {
    const eng::DateTime now = eng::Clock::Now();
    currentHour = now.Hour();
    currentMinutes = now.Minute();
    currentSeconds = now.Second();
  }
}

std::string AnalogClockScript::TimeText() const {
  int hour = currentHour;
  std::string suffix;
  if (!use24HourFormat) {
    // Noon is 12 PM and midnight 12 AM, as a 12-hour clock reads them.
    suffix = currentHour >= HOURS_PER_HALFDAY ? " PM" : " AM";
    // The suffix is already chosen from the unfolded hour. 13 folds to 1, while 0 and 12 both fold
    // to 0 and are then shown as 12.
    hour %= HOURS_PER_HALFDAY;
    if (hour == 0) hour = HOURS_PER_HALFDAY;
  }
  return fmt::format("{0}:{1}:{2}{3}", TwoDigits(hour), TwoDigits(currentMinutes), TwoDigits(currentSeconds),
                     suffix);
}

void AnalogClockScript::Update() {
  currentTime = TimeText();
  updateTimeElapsed += eng::Time::DeltaTime() * currentTimeRate;
  if (updateTimeElapsed < 1.0f) return;
  updateTimeElapsed = 0.0f;

  ++currentSeconds;
  // The integer division is exact at 6 degrees a second. A count of 60 turns the hand to 360
  // degrees, the same place as 0, before the counter wraps.
  Turn(secondHand, static_cast<float>(currentSeconds * (MAX_DEGREE_ANGLE / SECONDS_PER_MINUTE)));
  if (currentSeconds >= SECONDS_PER_MINUTE) {
    ++currentMinutes;
    currentSeconds = 0;
  }
  Turn(minuteHand, static_cast<float>(currentMinutes * (MAX_DEGREE_ANGLE / MINUTES_PER_HOUR)));
  if (currentMinutes >= MINUTES_PER_HOUR) {
    ++currentHour;
    currentMinutes = 0;
  }
  // Each hour is 30 degrees, so 15 gives 450, a full turn plus 90, which points at 3. Minutes
  // don't enter into it, so the hand jumps on the hour.
  Turn(hourHand, static_cast<float>(currentHour * (MAX_DEGREE_ANGLE / HOURS_PER_HALFDAY)));
  if (currentHour > HOURS_PER_WHOLEDAY - 1) currentHour = 0;
}
