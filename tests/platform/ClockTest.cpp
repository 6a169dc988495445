// LocalDateTime and TimeSpan arithmetic, and SystemClock's local time zone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Clock.h"
#include "platform/ClockTime.h"

namespace platform {
namespace {

// The parts to build a time from, with the weekday and ISO text that must be read back.
struct PartsCase {
  int year, month, day, hour, minute, second, ms;
  int weekday;  // 0 Sunday
  const char* iso;
};

// The first and last rows are the ends of the supported range. The 1969 row is one millisecond
// before the Unix epoch, at -1, where division that rounds towards zero would give the wrong day;
// the 2024 row is a leap day.
const PartsCase kPartsCases[] = {
    {1, 1, 1, 0, 0, 0, 0, 1, "0001-01-01T00:00:00.000"},
    {1969, 12, 31, 23, 59, 59, 999, 3, "1969-12-31T23:59:59.999"},
    {1970, 1, 1, 0, 0, 0, 0, 4, "1970-01-01T00:00:00.000"},
    {2024, 2, 29, 12, 30, 0, 5, 4, "2024-02-29T12:30:00.005"},
    {2026, 12, 23, 18, 5, 9, 0, 3, "2026-12-23T18:05:09.000"},
    {9999, 12, 31, 23, 59, 59, 999, 5, "9999-12-31T23:59:59.999"},
};

TEST(LocalDateTimeTest, FieldsReadBackWhatWasBuilt) {
  for (const auto& c : kPartsCases) {
    SCOPED_TRACE(c.iso);
    const auto t =
        LocalDateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms);
    EXPECT_EQ(t.Year(), c.year);
    EXPECT_EQ(t.Month(), c.month);
    EXPECT_EQ(t.Day(), c.day);
    EXPECT_EQ(t.Hour(), c.hour);
    EXPECT_EQ(t.Minute(), c.minute);
    EXPECT_EQ(t.Second(), c.second);
    EXPECT_EQ(t.Millisecond(), c.ms);
    EXPECT_EQ(t.DayOfWeek(), c.weekday);
    EXPECT_EQ(t.ToIsoText(), c.iso);
    // Going through Unix milliseconds and back must lose nothing, for times before 1970 too.
    EXPECT_EQ(LocalDateTime::FromUnixMilliseconds(t.UnixMilliseconds()), t);
  }
  EXPECT_EQ(LocalDateTime::FromParts(1970, 1, 1).UnixMilliseconds(), 0);
  // A default value is the first day of year 1, not the Unix epoch.
  EXPECT_EQ(LocalDateTime(), LocalDateTime::FromParts(1, 1, 1));
}

TEST(LocalDateTimeTest, PartsOutsideTheCalendarAreRefused) {
  struct Bad {
    int year, month, day, hour, minute, second, ms;
  };
  // Each row has a single part out of range, mostly by one, so a missing check on that part shows
  // up alone. 2023 has no 29 February, years run from 1 to 9999, and second 60 is refused.
  const Bad cases[] = {
      {2023, 2, 29, 0, 0, 0, 0}, {2026, 4, 31, 0, 0, 0, 0}, {2026, 1, 0, 0, 0, 0, 0},
      {2026, 0, 1, 0, 0, 0, 0},  {2026, 13, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},
      {10000, 1, 1, 0, 0, 0, 0}, {2026, 1, 1, 24, 0, 0, 0}, {2026, 1, 1, -1, 0, 0, 0},
      {2026, 1, 1, 0, 60, 0, 0}, {2026, 1, 1, 0, 0, 60, 0}, {2026, 1, 1, 0, 0, 0, 1000},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(LocalDateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms),
                 std::out_of_range)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
        << c.second << "." << c.ms;
  }
}

// Covers a month end, a year end, a leap day and a step back across the Unix epoch.
TEST(LocalDateTimeTest, SpansMoveAcrossDayMonthAndYearEnds) {
  struct Case {
    LocalDateTime from;
    TimeSpan by;
    LocalDateTime to;
  };
  const Case cases[] = {
      {LocalDateTime::FromParts(2026, 3, 31, 10), TimeSpan::FromDays(1),
       LocalDateTime::FromParts(2026, 4, 1, 10)},
      {LocalDateTime::FromParts(2026, 12, 31, 23, 30), TimeSpan::FromHours(1),
       LocalDateTime::FromParts(2027, 1, 1, 0, 30)},
      {LocalDateTime::FromParts(2024, 2, 28, 12), TimeSpan::FromDays(1),
       LocalDateTime::FromParts(2024, 2, 29, 12)},
      {LocalDateTime::FromParts(1970, 1, 1), -TimeSpan::FromMilliseconds(1),
       LocalDateTime::FromParts(1969, 12, 31, 23, 59, 59, 999)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from.ToIsoText());
    // Compared as text so that a failure prints readable dates; the next two checks then run the
    // same sum backwards.
    EXPECT_EQ((c.from + c.by).ToIsoText(), c.to.ToIsoText());
    EXPECT_EQ(c.to - c.from, c.by);
    EXPECT_EQ(c.to - c.by, c.from);
  }
  // A claim at 10:00 seen at 09:00 the next day: 23 hours, the reward delay exactly.
  const auto claim = LocalDateTime::FromParts(2026, 5, 1, 10);
  const auto nextMorning = LocalDateTime::FromParts(2026, 5, 2, 9);
  EXPECT_DOUBLE_EQ((nextMorning - claim).TotalHours(), 23.0);
  // Differences are signed, so a clock set behind the claim gives negative hours rather than a
  // large positive number.
  EXPECT_DOUBLE_EQ((claim - nextMorning).TotalHours(), -23.0);
  EXPECT_LT(claim, nextMorning);
}

TEST(TimeSpanTest, ComponentsKeepTheSignAndTruncate) {
  struct Case {
    TimeSpan span;
    std::int64_t days;
    int hours, minutes, seconds;
  };
  // Each component is what remains after the larger units, and all carry the sign of the span: -90
  // seconds is -1 minute and -30 seconds, -2.25 days is -2 days and -6 hours. The third row is a
  // millisecond short of a day and its last 999 milliseconds are dropped, not rounded up.
  const Case cases[] = {
      {TimeSpan::FromHours(25.5), 1, 1, 30, 0},
      {TimeSpan::FromSeconds(-90), 0, 0, -1, -30},
      {TimeSpan::FromMilliseconds(86'399'999), 0, 23, 59, 59},
      {-TimeSpan::FromDays(2.25), -2, -6, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span.TotalMilliseconds());
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
  }
  // Building from fractional seconds rounds to the nearest millisecond: 1.0004 gives 1000, while
  // 1.0006 gives 1001, where truncation would give 1000.
  EXPECT_EQ(TimeSpan::FromSeconds(1.0004).TotalMilliseconds(), 1000);
  EXPECT_EQ(TimeSpan::FromSeconds(1.0006).TotalMilliseconds(), 1001);
}

// Puts TZ back as it was, so the rest of the program keeps the machine's zone.
class ZoneOverride {
 public:
  explicit ZoneOverride(const char* zone) {
    // Copied into a string before setenv runs, because changing the environment may invalidate the
    // pointer from getenv.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // The C library keeps the zone it has already read, so it is told to read TZ again, here and
    // after restoring. The setting is shared by the whole process.
    tzset();
  }
  ~ZoneOverride() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      // A machine without TZ must end up without it again; an empty TZ would mean UTC instead of
      // the system's zone.
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which differs from TZ being set to an empty string.
  std::optional<std::string> old_;
};

TEST(SystemClockTest, ReadsTheWallClockOfTheLocalZone) {
  // POSIX zone strings need no zone database: "UTC+3" is written "XYZ-3".
  const struct {
    const char* zone;
    int offsetHours;
  } cases[] = {{"XYZ-3", 3}, {"XYZ+5", -5}, {"UTC0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    // Lives for one pass of the loop, so the old zone is back before the next row sets its own.
    ZoneOverride zone(c.zone);
    const auto utcMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const auto now = SystemClock().Now();
    // The UTC milliseconds are read as if they were local time, so the difference is the zone's
    // offset: about 3 hours for "XYZ-3", since POSIX counts zones east of Greenwich as negative.
    const auto offset = now - LocalDateTime::FromUnixMilliseconds(utcMs);
    // The two reads are moments apart; a wrong sign or unit would be hours off.
    EXPECT_NEAR(offset.TotalHours(), c.offsetHours, 0.01);
  }
}

}  // namespace
}  // namespace platform
