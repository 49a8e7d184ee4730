/*
 * Formats the system clock as local time with milliseconds and without a zone offset.
 */
#include "platform/services/service_clock.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace eng {

std::string LocalTimeText() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t secs = system_clock::to_time_t(now);
  // The remainder within the current second: 1714571109120 ms since the epoch gives 120.
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  // Fills the local tm, so concurrent callers share no static buffer.
  localtime_r(&secs, &tm);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", tm.tm_year + 1900, tm.tm_mon + 1,
                     tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(millis));
}

}  // namespace eng
