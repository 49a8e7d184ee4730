/*
 * Both types wrap one signed 64-bit tick count, so comparison and arithmetic are integer
 * operations and the clock parts are worked out on demand by dividing and taking remainders.
 * Factories and the Add helpers that take doubles all pass through TimeSpan::FromSeconds. Every
 * shift of a DateTime ends in its tick constructor, whose clamping keeps results within
 * 0..MaxTicks, while a TimeSpan may be negative and has no such limit.
 */
#pragma once
// A local calendar date and time with 100 ns ticks counted from 0001-01-01 00:00:00, and the
// span between two of them. Plain values: no time zone is attached (Now() is local time).
#include <compare>
#include <cstdint>

namespace eng {

struct TimeSpan {
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  std::int64_t ticks = 0;

  static TimeSpan FromSeconds(double s);
  // Minutes, hours and days are turned into seconds first, so the conversion to ticks happens in
  // one place: FromMinutes(1.5) passes 90.0.
  static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
  static TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }

  // The cast comes before the division to keep the fraction: 15'000'000 ticks give 1.5 here but 1
  // from Seconds(). A double holds whole ticks exactly up to 2^53, about 28 years; longer spans
  // may lose single ticks.
  double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
  // Components, truncated toward zero like the totals they come from.
  int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  // Whole hours first, then the remainder drops full days: 25 hours read as Days() 1 and Hours()
  // 1. In a negative span the parts are zero or negative, so -90 seconds read as Minutes() -1 and
  // Seconds() -30.
  int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
  int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
  int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
  int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }

  // Plain 64-bit arithmetic without clamping; the caller must keep the result in range, since
  // signed overflow is undefined.
  TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
 public:
  // The last tick before year 10000: 3'652'059 days of TicksPerDay, minus one.
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  // Ticks outside 0..MaxTicks are clamped.
  explicit DateTime(std::int64_t ticks);
  // Out-of-range parts are clamped into range so a bad value never makes an impossible date;
  // check IsValidDate first where a bad value must be reported.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static bool IsValidDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                          int millisecond = 0);
  static int DaysInMonth(int year, int month);
  static bool IsLeapYear(int year);
  // Same value as a default-constructed DateTime, so an unset date cannot be told apart from
  // MinValue().
  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }

  std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  // Tick 0 is a midnight, so whole days drop out in the remainder. For 13:45, 495'000'000'000
  // ticks into the day, this gives 13, and Minute() gives 825 % 60 = 45.
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  // 0 = Sunday ... 6 = Saturday.
  int DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }

  // The sum is clamped by the constructor, so MaxValue().AddDays(1) stays at MaxValue(). The
  // addition itself comes before the clamp and must fit in 64 bits.
  DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.ticks); }
  DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
  DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
  DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
  DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }

  // Negative when o is later. Both operands lie in 0..MaxTicks, so the difference cannot overflow.
  TimeSpan operator-(const DateTime& o) const { return {ticks_ - o.ticks_}; }
  DateTime operator+(TimeSpan s) const { return Add(s); }
  DateTime operator-(TimeSpan s) const { return Add(-s); }
  auto operator<=>(const DateTime&) const = default;

 private:
  void Civil(int& y, int& m, int& d) const;
  std::int64_t ticks_ = 0;
};

}  // namespace eng
