/*
 * Converts between calendar fields and a count of ticks since 0001-01-01, the only state a
 * DateTime keeps. Construction clamps out-of-range input rather than failing, and the field
 * getters recompute the date from the ticks on each call.
 */
#include "platform/time/date_time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls last. For 0001-01-01, y becomes 0 and doy 306, which the final subtraction turns
  // into day 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t daysFrom0000_03_01 = era * 146097 + doe;
  // 0001-01-01 is 306 days after 0000-03-01.
  return daysFrom0000_03_01 - 306;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) {
  // Infinities saturate and NaN gives zero.
  if (!std::isfinite(s)) return {s > 0 ? INT64_MAX : (s < 0 ? INT64_MIN : 0)};
  const double t = std::round(s * static_cast<double>(TicksPerSecond));
  // The limit lies just below the int64 maximum of about 9.223e18, so the cast below cannot
  // overflow.
  if (t >= 9.2e18) return {INT64_MAX};
  if (t <= -9.2e18) return {INT64_MIN};
  return {static_cast<std::int64_t>(t)};
}

DateTime::DateTime(std::int64_t ticks) : ticks_(std::clamp<std::int64_t>(ticks, 0, MaxTicks)) {}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Returning 0 makes every day invalid for a bad month and guards the array index.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Year and month must be clamped first, as they set the last day: 2023-02-31 becomes 2023-02-28.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  hour = std::clamp(hour, 0, 23);
  minute = std::clamp(minute, 0, 59);
  second = std::clamp(second, 0, 59);
  millisecond = std::clamp(millisecond, 0, 999);
  ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

// Inverse of DaysFromCivil, using the same March-based years and 400-year eras of 146097 days.
void DateTime::Civil(int& y, int& m, int& d) const {
  const std::int64_t z = ticks_ / TimeSpan::TicksPerDay + 306;  // days from 0000-03-01
  const std::int64_t era = z / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections keep leap days in their own year: doe 1460, a 29 February, gives 1459 / 365 =
  // 3, not 4.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}
// Sunday is 0 and Saturday 6; day 0 gives 1.
int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}
// Counts from 1, so 1 March is 61 in a leap year and 60 otherwise.
int DateTime::DayOfYear() const {
  int y, m, d;
  Civil(y, m, d);
  return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

}  // namespace eng
