// Culture: how dates and times read in the player's language, written and parsed with ICU.
//
// Owns: the culture's name and its month, weekday and AM/PM names; the office clock's labels
// (day "dd", month "MMM", weekday "dddd", 12-hour "hh:mm", the AM/PM designator); the general
// date-time form (short date, a blank, long time) and its strict parse; spans as "hh:mm:ss".
// Depends on: ICU (only in Culture.cpp; no ICU type in this header), Log, ClockTime.
// Never: guesses a date. A text that is not exactly the general form of this culture parses
// to nothing (with a warning line), never to a nearby date. Not thread-safe: ICU formatters
// keep state, so one Culture serves the main loop.
// Design decision: the general form is ICU's short date pattern with its year widened to four
// digits ("M/d/yy" -> "M/d/yyyy", "dd.MM.yy" -> "dd.MM.yyyy"), a blank, and ICU's medium time
// pattern (hours, minutes, seconds, no zone), with no-break spaces made plain; digits are
// always Latin and the calendar always Gregorian. Stored dates so stay readable across ICU
// versions and locales' digit choices; the cost is that a culture's own digits and calendar
// never show in these texts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ClockTime.h"

namespace platform {

class Culture {
 public:
  // Looks a variable up (std::getenv in the game); nullptr when it is not set.
  using EnvironmentLookup = std::function<const char*(const char*)>;

  // A culture by BCP 47 tag ("de-DE") or POSIX locale name ("de_DE.UTF-8@euro"). "C",
  // "POSIX", an empty name and a language ICU has no date data for give en-US; the last
  // with a warning line naming the name.
  static Culture FromName(std::string_view name);
  // The configured name when it is not empty, else the first set and non-empty of LC_ALL,
  // LC_TIME and LANG (the order the C library reads them in), else "".
  static std::string ChooseName(std::string_view configured, const EnvironmentLookup& lookup);
  // FromName(ChooseName(configured, std::getenv)).
  static Culture FromConfigOrEnvironment(std::string_view configured);
  // Every locale ICU has data for, as BCP 47 names (for tests that go through them all).
  static std::vector<std::string> AvailableNames();

  ~Culture();
  Culture(Culture&&) noexcept;
  Culture& operator=(Culture&&) noexcept;

  const std::string& name() const;            // BCP 47, "en-US"
  const std::string& generalPattern() const;  // ICU pattern of the general form, UTF-8

  std::string FormatDay(LocalDateTime t) const;               // "dd": 01 to 31
  std::string FormatMonthAbbreviated(LocalDateTime t) const;  // "MMM": "Dec", "Dez"
  std::string FormatWeekday(LocalDateTime t) const;           // "dddd": "Wednesday"
  std::string FormatHourMinute12(LocalDateTime t) const;      // "hh:mm": 01:00 to 12:59
  std::string FormatAmPm(LocalDateTime t) const;              // "tt": "AM" before noon
  std::string FormatGeneral(LocalDateTime t) const;           // "12/23/2026 6:05:09 PM"
  std::optional<LocalDateTime> ParseGeneral(std::string_view text) const;

  // "hh:mm:ss" of a span: its hours part (0 to 23, whole days dropped), minutes and seconds,
  // two digits each, no sign. The same in every culture.
  static std::string FormatSpan(TimeSpan span);

 private:
  struct Impl;
  explicit Culture(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
