// ClockTime: the two value types of the local clock, a wall-clock moment and a span.
//
// Owns: LocalDateTime (a local date and time, millisecond resolution, proleptic Gregorian
// calendar, years 1 to 9999) and TimeSpan (a signed duration in milliseconds), their
// arithmetic and their calendar fields.
// Depends on: the standard library only (std::chrono's civil calendar).
// Never: knows a time zone or a culture. Text forms are Culture's; "now" is Clock's.
// Design decision: a LocalDateTime is the wall-clock reading itself, counted as if the wall
// were UTC, and the difference of two readings is the difference of the wall clocks. Daily
// rewards compare "now" with a stored local text, so this is the arithmetic the game expects;
// the cost is that a span across a daylight-saving change is off by that change's hour.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace platform {

class TimeSpan {
 public:
  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return TimeSpan(ms); }
  // Rounded to the nearest millisecond.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr std::int64_t TotalMilliseconds() const { return ms_; }
  double TotalSeconds() const { return static_cast<double>(ms_) / 1000.0; }
  double TotalHours() const { return static_cast<double>(ms_) / 3'600'000.0; }

  // Components carry the span's sign and are truncated toward zero, so -90 s is
  // Minutes() -1 and Seconds() -30. Hours() is 0 to 23 in size; whole days are in Days().
  constexpr std::int64_t Days() const { return ms_ / 86'400'000; }
  constexpr int Hours() const { return static_cast<int>(ms_ / 3'600'000 % 24); }
  constexpr int Minutes() const { return static_cast<int>(ms_ / 60'000 % 60); }
  constexpr int Seconds() const { return static_cast<int>(ms_ / 1000 % 60); }

  constexpr TimeSpan operator-() const { return TimeSpan(-ms_); }
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ms_ + b.ms_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ms_ - b.ms_); }
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  constexpr explicit TimeSpan(std::int64_t ms) : ms_(ms) {}
  std::int64_t ms_ = 0;
};

class LocalDateTime {
 public:
  // The earliest representable moment, 0001-01-01 00:00:00.000: what an unset date reads.
  constexpr LocalDateTime() = default;
  static constexpr LocalDateTime MinValue() { return LocalDateTime(); }

  // Throws std::out_of_range naming the field when a part is outside its calendar range
  // (month 1-12, a day the month has, hour 0-23, minute and second 0-59, ms 0-999,
  // year 1-9999).
  static LocalDateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                 int second = 0, int millisecond = 0);
  // Milliseconds of wall-clock time since 1970-01-01 00:00:00 (not checked against the
  // year range; arithmetic past 9999 is the caller's business).
  static constexpr LocalDateTime FromUnixMilliseconds(std::int64_t ms) {
    return LocalDateTime(ms - kUnixToMin);
  }
  constexpr std::int64_t UnixMilliseconds() const { return ms_ + kUnixToMin; }

  int Year() const;
  int Month() const;  // 1 to 12
  int Day() const;    // 1 to 31
  int Hour() const { return static_cast<int>(MsOfDay() / 3'600'000); }
  int Minute() const { return static_cast<int>(MsOfDay() / 60'000 % 60); }
  int Second() const { return static_cast<int>(MsOfDay() / 1000 % 60); }
  int Millisecond() const { return static_cast<int>(MsOfDay() % 1000); }
  int DayOfWeek() const;  // 0 Sunday to 6 Saturday

  // "2026-12-23T18:05:09.000", for logs and test messages; culture-free on purpose.
  std::string ToIsoText() const;

  friend constexpr LocalDateTime operator+(LocalDateTime t, TimeSpan s) {
    return LocalDateTime(t.ms_ + s.TotalMilliseconds());
  }
  friend constexpr LocalDateTime operator-(LocalDateTime t, TimeSpan s) {
    return LocalDateTime(t.ms_ - s.TotalMilliseconds());
  }
  friend constexpr TimeSpan operator-(LocalDateTime a, LocalDateTime b) {
    return TimeSpan::FromMilliseconds(a.ms_ - b.ms_);
  }
  friend constexpr auto operator<=>(LocalDateTime, LocalDateTime) = default;

 private:
  // Milliseconds from 0001-01-01 to 1970-01-01.
  static constexpr std::int64_t kUnixToMin = -62'135'596'800'000;
  constexpr explicit LocalDateTime(std::int64_t msSinceMin) : ms_(msSinceMin) {}
  std::int64_t MsOfDay() const;
  std::int64_t ms_ = 0;  // since 0001-01-01 00:00:00.000, so the default is MinValue
};

}  // namespace platform
