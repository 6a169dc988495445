/*
 * Converts between calendar fields and a single count of milliseconds, using the standard
 * library's civil calendar for dates and plain arithmetic for the time of day. FromParts checks
 * the fields and builds the count; the getters split it again into a day number and a rest within
 * that day. Both directions count from 1970, and floor division keeps the split right for earlier
 * moments.
 */
#include "platform/ClockTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Halves round away from zero: 1.5 ms becomes 2 and -1.5 ms becomes -2.
TimeSpan RoundedMs(double ms) { return TimeSpan::FromMilliseconds(std::llround(ms)); }

// Floor division, so moments before 1970 land on the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  // Plain division truncates toward zero, so -1 ms would land on day 0; the correction gives day
  // -1, which is 1969-12-31.
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::chrono::year_month_day Civil(std::int64_t unixMs) {
  using namespace std::chrono;
  return year_month_day{sys_days{days{FloorDiv(unixMs, kMsPerDay)}}};
}

void Require(bool ok, const char* field, int value) {
  if (!ok) {
    throw std::out_of_range(
        fmt::format("LocalDateTime::FromParts: {} {} is out of range", field, value));
  }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return RoundedMs(seconds * 1000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return RoundedMs(hours * 3'600'000.0); }
TimeSpan TimeSpan::FromDays(double days) { return RoundedMs(days * 86'400'000.0); }

LocalDateTime LocalDateTime::FromParts(int year, int month, int day, int hour, int minute,
                                       int second, int millisecond) {
  using namespace std::chrono;
  Require(year >= 1 && year <= 9999, "year", year);
  Require(month >= 1 && month <= 12, "month", month);
  // A negative day would wrap when turned into unsigned, so it is replaced by 0, which no month
  // has. The year and month are checked before this because date.ok() covers them too, and a bad
  // month would otherwise be reported as a bad day.
  const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                            std::chrono::day{unsigned(day < 1 ? 0 : day)}};
  Require(day >= 1 && date.ok(), "day", day);
  Require(hour >= 0 && hour <= 23, "hour", hour);
  Require(minute >= 0 && minute <= 59, "minute", minute);
  Require(second >= 0 && second <= 59, "second", second);
  Require(millisecond >= 0 && millisecond <= 999, "millisecond", millisecond);
  const std::int64_t days = sys_days{date}.time_since_epoch().count();
  // The day count is negative before 1970. For 1970-01-02 01:00 the sum is 86,400,000 + 3,600,000
  // = 90,000,000.
  const std::int64_t ms =
      days * kMsPerDay + hour * 3'600'000LL + minute * 60'000LL + second * 1000LL + millisecond;
  return FromUnixMilliseconds(ms);
}

std::int64_t LocalDateTime::MsOfDay() const {
  const std::int64_t unix = UnixMilliseconds();
  // Stays within 0 to 86,399,999 even before 1970: -1 gives -1 + 86,400,000 = 86,399,999, read as
  // 23:59:59.999.
  return unix - FloorDiv(unix, kMsPerDay) * kMsPerDay;
}

int LocalDateTime::Year() const { return int(Civil(UnixMilliseconds()).year()); }
int LocalDateTime::Month() const { return int(unsigned(Civil(UnixMilliseconds()).month())); }
int LocalDateTime::Day() const { return int(unsigned(Civil(UnixMilliseconds()).day())); }

int LocalDateTime::DayOfWeek() const {
  using namespace std::chrono;
  const sys_days d{days{FloorDiv(UnixMilliseconds(), kMsPerDay)}};
  // c_encoding counts from Sunday as 0, so day 0, a Thursday, gives 4.
  return int(weekday{d}.c_encoding());
}

std::string LocalDateTime::ToIsoText() const {
  const auto date = Civil(UnixMilliseconds());
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", int(date.year()),
                     unsigned(date.month()), unsigned(date.day()), Hour(), Minute(), Second(),
                     Millisecond());
}

}  // namespace platform
