#pragma once
// A span as the time-travel and welcome-back screens show it: two-digit hours, minutes and seconds
// joined by colons. Only the hours part of the span shows, so whole days drop out (26 h reads
// "02:00:00"); a negative span reads as zero.
#include <string>

#include "platform/time/date_time.h"

namespace ClockText {

std::string Format(eng::TimeSpan span);
// The span's default text form for log lines: "[-][d.]hh:mm:ss[.fffffff]".
std::string Default(eng::TimeSpan span);

}  // namespace ClockText
