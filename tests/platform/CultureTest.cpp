// Culture: the office clock's labels, the stored general form and its parse, culture choice.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/Culture.h"
#include "platform/Log.h"

namespace platform {
namespace {

// The time of day defaults to midnight, so At(2027, 1, 1) is the first moment of that year.
LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return LocalDateTime::FromParts(y, mo, d, h, mi, s);
}

struct LabelCase {
  const char* culture;
  LocalDateTime time;
  const char* day;
  const char* month;
  const char* weekday;
  const char* clock;
  const char* amPm;
};

// The hours around midnight and noon are where a 12-hour clock goes wrong: 0:05 is 12:05 AM and
// 12:00 is 12:00 PM. Seconds are cut off and not rounded, so 11:59:59 stays 11:59. German keeps
// the 12-hour form and AM or PM here, although its stored form uses 24 hours.
const LabelCase kLabelCases[] = {
    {"en-US", At(2026, 12, 23, 0, 5), "23", "Dec", "Wednesday", "12:05", "AM"},
    {"en-US", At(2026, 12, 23, 13, 7), "23", "Dec", "Wednesday", "01:07", "PM"},
    {"en-US", At(2026, 1, 5, 11, 59, 59), "05", "Jan", "Monday", "11:59", "AM"},
    {"en-US", At(2026, 1, 5, 12, 0), "05", "Jan", "Monday", "12:00", "PM"},
    {"en-US", At(2026, 3, 1, 23, 59), "01", "Mar", "Sunday", "11:59", "PM"},
    {"de-DE", At(2026, 12, 23, 0, 5), "23", "Dez", "Mittwoch", "12:05", "AM"},
    {"de-DE", At(2026, 12, 23, 13, 7), "23", "Dez", "Mittwoch", "01:07", "PM"},
    {"de-DE", At(2026, 3, 1, 9, 30), "01", "M\u00e4r", "Sonntag", "09:30", "AM"},
};

TEST(CultureTest, ClockLabels) {
  for (const auto& c : kLabelCases) {
    SCOPED_TRACE(std::string(c.culture) + " " + c.time.ToIsoText());
    const Culture culture = Culture::FromName(c.culture);
    EXPECT_EQ(culture.FormatDay(c.time), c.day);
    EXPECT_EQ(culture.FormatMonthAbbreviated(c.time), c.month);
    EXPECT_EQ(culture.FormatWeekday(c.time), c.weekday);
    EXPECT_EQ(culture.FormatHourMinute12(c.time), c.clock);
    EXPECT_EQ(culture.FormatAmPm(c.time), c.amPm);
  }
}

struct GeneralCase {
  const char* culture;
  LocalDateTime time;
  const char* text;
};

// The times carry no zone, so 2:30 on a spring changeover day is an ordinary time and must not
// move by an hour. Years are padded to four digits, as in 1/1/0001, and the first and last rows
// try the form from year 1 to year 9999.
const GeneralCase kGeneralCases[] = {
    {"en-US", At(2026, 12, 23, 18, 5, 9), "12/23/2026 6:05:09 PM"},
    {"en-US", At(2026, 1, 5, 0, 0, 0), "1/5/2026 12:00:00 AM"},
    {"en-US", At(2026, 3, 8, 2, 30, 0), "3/8/2026 2:30:00 AM"},  // a gap where clocks spring
    {"de-DE", At(2026, 12, 23, 18, 5, 9), "23.12.2026 18:05:09"},
    {"de-DE", At(2026, 1, 5, 0, 0, 0), "05.01.2026 00:00:00"},
    {"de-DE", At(2026, 3, 29, 2, 30, 0), "29.03.2026 02:30:00"},  // forward in their zones
    {"fr-FR", At(2026, 12, 23, 18, 5, 9), "23/12/2026 18:05:09"},
    {"en-US", At(1, 1, 1, 0, 0, 0), "1/1/0001 12:00:00 AM"},
    {"de-DE", At(9999, 12, 31, 23, 59, 59), "31.12.9999 23:59:59"},
};

TEST(CultureTest, GeneralFormWritesShortDateBlankLongTimeAndReadsItBack) {
  for (const auto& c : kGeneralCases) {
    SCOPED_TRACE(c.text);
    const Culture culture = Culture::FromName(c.culture);
    EXPECT_EQ(culture.FormatGeneral(c.time), c.text);
    const auto parsed = culture.ParseGeneral(c.text);
    // An ASSERT, since the next line reads the optional, and reading an empty one is undefined.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ToIsoText(), c.time.ToIsoText());
  }
  // Pins the patterns themselves: the daily calendar stores dates in this form, and a changed
  // pattern could leave earlier texts unreadable.
  EXPECT_EQ(Culture::FromName("en-US").generalPattern(), "M/d/yyyy h:mm:ss a");
  EXPECT_EQ(Culture::FromName("de-DE").generalPattern(), "dd.MM.yyyy HH:mm:ss");
}

TEST(CultureTest, GeneralFormRoundTripsThroughTheYear) {
  for (const char* name : {"en-US", "de-DE"}) {
    const Culture culture = Culture::FromName(name);
    // Steps of 7 h 13 min 17 s reach every hour of the day, both halves of it, and every
    // month; milliseconds are not part of the form.
    for (auto t = At(2026, 1, 1); t < At(2027, 1, 1); t = t + TimeSpan::FromSeconds(25997)) {
      // The step gives 1214 times for each culture. The ASSERTs below stop at the first failure,
      // so one broken rule does not fill the log.
      const auto text = culture.FormatGeneral(t);
      const auto back = culture.ParseGeneral(text);
      ASSERT_TRUE(back.has_value()) << name << " " << text;
      ASSERT_EQ(back->ToIsoText(), t.ToIsoText()) << name << " " << text;
    }
  }
}

// Parsing has to be strict: parts out of range are refused and not carried over, so 2/30 does not
// turn into 2 March. Each refusal gives an empty result and one log line, without an exception.
TEST(CultureTest, TextThatIsNotTheGeneralFormIsNoDate) {
  const struct {
    const char* culture;
    const char* text;
  } cases[] = {
      {"en-US", ""},
      {"en-US", "yesterday"},
      {"en-US", "23.12.2026 18:05:09"},     // another culture's form
      {"en-US", "12/23/26 6:05:09 PM"},     // two-digit year
      {"en-US", "13/23/2026 6:05:09 PM"},   // no month 13
      {"en-US", "2/30/2026 6:05:09 PM"},    // no 30 February
      {"en-US", "12/23/2026 6:05 PM"},      // no seconds
      {"en-US", "12/23/2026 18:05:09 PM"},  // 24-hour hours with a designator
      {"en-US", "12/23/2026 6:05:09 PM!"},  // trailing text
      {"en-US", " 12/23/2026 6:05:09 PM"},  // leading blank
      {"de-DE", "12/23/2026 6:05:09 PM"},
      {"de-DE", "32.12.2026 18:05:09"},
      {"de-DE", "23.12.2026 24:05:09"},
      {"de-DE", "23.12.2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " '" + c.text + "'");
    const Culture culture = Culture::FromName(c.culture);
    // A new capture for each case, so the count of one belongs to this parse alone.
    LogCapture log;
    const auto parsed = culture.ParseGeneral(c.text);
    // The streamed part is evaluated only when the check fails, which is when `parsed` holds a
    // date to show.
    EXPECT_FALSE(parsed.has_value()) << parsed->ToIsoText();
    EXPECT_EQ(log.Count("culture:"), 1);
  }
}

TEST(CultureTest, SpanShowsHoursMinutesSecondsWithoutDaysOrSign) {
  const struct {
    TimeSpan span;
    const char* text;
  } cases[] = {
      {TimeSpan{}, "00:00:00"},
      {TimeSpan::FromMilliseconds(999), "00:00:00"},
      {TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 59), "23:59:59"},
      {TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4), "02:03:04"},
      {-TimeSpan::FromSeconds(5 * 60 + 7), "00:05:07"},
      {-TimeSpan::FromHours(25), "01:00:00"},
      {At(2026, 5, 2, 10) - At(2026, 5, 2, 9, 0, 1), "00:59:59"},
      {LocalDateTime::MinValue() - At(2026, 5, 2, 9, 0, 1), "09:00:01"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Culture::FormatSpan(c.span), c.text) << c.span.TotalMilliseconds();
  }
}

TEST(CultureTest, NameComesFromConfigurationThenLcAllLcTimeLang) {
  // The first name that is not empty wins, so an empty LC_ALL gives way to LC_TIME. The encoding
  // and the part after @ are removed and the underscore becomes a hyphen: de_DE.UTF-8@euro gives
  // de-DE. C and POSIX mean en-US without a warning, while an unknown name gives en-US with one.
  const struct {
    const char* configured;
    std::map<std::string, std::string> environment;
    const char* culture;
    bool warns;
  } cases[] = {
      {"de-DE", {{"LC_ALL", "fr_FR.UTF-8"}}, "de-DE", false},
      {"",
       {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}, {"LANG", "en_GB"}},
       "fr-FR",
       false},
      {"", {{"LC_ALL", ""}, {"LC_TIME", "de_DE.UTF-8@euro"}, {"LANG", "fr_FR"}}, "de-DE", false},
      {"", {{"LANG", "de_AT.UTF-8"}}, "de-AT", false},
      {"", {}, "en-US", false},
      {"", {{"LANG", "C"}}, "en-US", false},
      {"", {{"LC_ALL", "C.UTF-8"}}, "en-US", false},
      {"", {{"LANG", "POSIX"}}, "en-US", false},
      {"C", {{"LANG", "de_DE.UTF-8"}}, "en-US", false},
      {"", {{"LANG", "xx_YY.UTF-8"}}, "en-US", true},
      {"not a culture!", {}, "en-US", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("configured '") + c.configured + "' -> " + c.culture);
    // Takes the place of getenv, so the process environment stays untouched. Like getenv it
    // returns null for a variable that is not set; the pointer leads into the case's own map,
    // which outlives the call.
    const auto lookup = [&](const char* variable) -> const char* {
      const auto found = c.environment.find(variable);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    LogCapture log;
    const Culture culture = Culture::FromName(Culture::ChooseName(c.configured, lookup));
    EXPECT_EQ(culture.name(), c.culture);
    EXPECT_EQ(log.Count("culture:"), c.warns ? 1 : 0);
  }
}

// The calendar stores the name of the culture that wrote its dates and reads them back with
// FromName(that name): for every culture ICU has, that culture is the writer again.
// SHELTER_CULTURE_PAIRS=1 also counts, over every pair of cultures, the pairs that misread
// one another's dates (the figure of docs/RELIABILITY.md).
TEST(CultureTest, EveryCultureIsRemadeFromItsStoredNameAndReadsItsOwnDates) {
  LogCapture quiet;
  const platform::LocalDateTime claim = platform::LocalDateTime::FromParts(2027, 1, 2, 10, 0, 0);
  const std::vector<std::string> names = Culture::AvailableNames();
  // Keeps the test from passing on an empty or nearly empty list, where the loop would check
  // little or nothing.
  ASSERT_GT(names.size(), 300u);
  std::vector<std::string> texts;
  std::vector<Culture> cultures;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Culture writer = Culture::FromName(name);
    // Made from writer.name() and not from the listed name, because that is the text the calendar
    // stores.
    const Culture remade = Culture::FromName(writer.name());
    EXPECT_EQ(remade.name(), writer.name());
    EXPECT_EQ(remade.generalPattern(), writer.generalPattern());
    const std::string text = writer.FormatGeneral(claim);
    // An empty result also differs from the date, so this covers both a failed parse and a wrong
    // one.
    EXPECT_EQ(remade.ParseGeneral(text), claim) << text;
    texts.push_back(text);
    cultures.push_back(std::move(writer));
  }
  // Setting the variable to any value turns the count on. It parses every text with every culture,
  // more than 90,000 reads for 300 cultures, so an ordinary run ends here.
  if (std::getenv("SHELTER_CULTURE_PAIRS") == nullptr) return;
  long absent = 0;
  long wrong = 0;
  for (std::size_t w = 0; w < cultures.size(); ++w) {
    for (std::size_t r = 0; r < cultures.size(); ++r) {
      const auto read = cultures[r].ParseGeneral(texts[w]);
      absent += read ? 0 : 1;
      // The conditional binds more loosely than &&, so the date is read only if there is one. A
      // culture paired with itself adds to neither count as long as the checks above held.
      wrong += read && *read != claim ? 1 : 0;
    }
  }
  std::printf("%zu cultures, %zu ordered pairs: read as absent %ld, read as another date %ld\n",
              cultures.size(), cultures.size() * cultures.size(), absent, wrong);
}

}  // namespace
}  // namespace platform
