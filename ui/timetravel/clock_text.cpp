/*
 * Turns a time span into text in two ways, one clamped for players and one complete for logs.
 */
#include "ui/timetravel/clock_text.h"

#include <fmt/format.h>

#include <cstdlib>

namespace ClockText {

std::string Format(eng::TimeSpan span) {
  if (span.ticks < 0) span.ticks = 0;
  return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

// The sign is taken off first so that every part is non-negative: minus 90.5 seconds gives
// "-00:01:30.5000000".
std::string Default(eng::TimeSpan span) {
  const bool negative = span.ticks < 0;
  if (negative) span.ticks = -span.ticks;
  std::string out = negative ? "-" : "";
  if (span.Days() > 0) out += fmt::format("{0}.", span.Days());
  out += fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
  const long long fraction = span.ticks % eng::TimeSpan::TicksPerSecond;
  if (fraction != 0) out += fmt::format(".{:07}", fraction);
  return out;
}

}  // namespace ClockText
