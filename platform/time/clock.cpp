/*
 * Routes date and time queries through one replaceable clock, the system clock until another is
 * installed. The shared slot has no lock.
 */
#include "platform/time/clock.h"

#include <chrono>
#include <ctime>

namespace eng {
namespace {

std::shared_ptr<Clock>& Installed() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

// Ticks between 0001-01-01 and 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

// Microseconds become 100 ns ticks by the factor 10. With an offset of 3600, the Unix epoch gives
// 1970-01-01 01:00.
DateTime FromUnix(std::chrono::system_clock::time_point tp, long offsetSeconds) {
  auto us = std::chrono::duration_cast<std::chrono::microseconds>(tp.time_since_epoch()).count();
  return DateTime(kUnixEpochTicks + us * 10 +
                  static_cast<std::int64_t>(offsetSeconds) * TimeSpan::TicksPerSecond);
}

}  // namespace

DateTime Clock::Now() { return Current().LocalNow(); }
DateTime Clock::NowUtc() { return Current().UtcNow(); }

std::shared_ptr<Clock> Clock::Install(std::shared_ptr<Clock> clock) {
  std::shared_ptr<Clock> previous = Installed();
  // The slot never becomes null, so Current() can dereference it unchecked.
  Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
  return previous;
}

Clock& Clock::Current() { return *Installed(); }

DateTime SystemClock::LocalNow() const {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The offset belongs to this very instant, so daylight saving is included.
  return FromUnix(now, local.tm_gmtoff);
}

DateTime SystemClock::UtcNow() const { return FromUnix(std::chrono::system_clock::now(), 0); }

}  // namespace eng
