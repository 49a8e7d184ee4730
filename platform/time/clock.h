#pragma once
// The wall clock as a replaceable service: Clock::Now() is the local date and time.
// Tests install a FakeClock and set or advance it; nothing else in the engine reads the system
// clock for dates.
#include "platform/time/date_time.h"

#include <memory>

namespace eng {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime LocalNow() const = 0;
  virtual DateTime UtcNow() const = 0;

  // The installed clock's local time.
  static DateTime Now();
  static DateTime NowUtc();
  // Installs a clock (nullptr restores the system clock) and returns the previous one.
  static std::shared_ptr<Clock> Install(std::shared_ptr<Clock> clock);
  static Clock& Current();
};

class SystemClock final : public Clock {
 public:
  DateTime LocalNow() const override;
  DateTime UtcNow() const override;
};

// A clock that moves only when told to. UtcNow() is LocalNow() minus the configured offset.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(DateTime start = DateTime(2024, 1, 1, 12, 0, 0), TimeSpan utcOffset = {})
      : now_(start), utcOffset_(utcOffset) {}
  DateTime LocalNow() const override { return now_; }
  DateTime UtcNow() const override { return now_ - utcOffset_; }
  void Set(DateTime now) { now_ = now; }
  void Advance(TimeSpan span) { now_ = now_ + span; }
  void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

 private:
  DateTime now_;
  TimeSpan utcOffset_;
};

// Installs a clock for the lifetime of the scope and restores the previous one after.
class ScopedClock {
 public:
  explicit ScopedClock(std::shared_ptr<Clock> clock) : previous_(Clock::Install(std::move(clock))) {}
  ~ScopedClock() { Clock::Install(previous_); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  std::shared_ptr<Clock> previous_;
};

}  // namespace eng
