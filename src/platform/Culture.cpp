#include "platform/Culture.h"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr const char* kFallbackName = "en-US";

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// "C", "POSIX" and their codeset forms ("C.UTF-8") name no language: the game then reads
// like its texts were written, in US English.
bool NamesNoLanguage(std::string_view name) {
  const std::string_view base = name.substr(0, name.find('.'));
  return base.empty() || base == "C" || base == "POSIX";
}

// "de_DE.UTF-8@euro" -> "de-DE": the codeset and modifier say nothing about dates.
std::string ToLanguageTag(std::string_view name) {
  std::string tag(name.substr(0, name.find_first_of(".@")));
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  return tag;
}

// ICU's short date writes two-digit years in some cultures and an unpadded one in others;
// stored dates need the full year, so every run of 'y' outside quotes becomes "yyyy".
// ICU 72 and later put U+202F (narrow no-break space) before the day period and some
// cultures use U+00A0; a plain blank keeps stored texts the same across ICU versions.
icu::UnicodeString NormalisePattern(const icu::UnicodeString& pattern) {
  icu::UnicodeString out;
  bool quoted = false;
  for (int32_t i = 0; i < pattern.length();) {
    char16_t c = pattern[i];
    if (c == u'\'') {
      quoted = !quoted;
    } else if (!quoted && c == u'y') {
      while (i < pattern.length() && pattern[i] == u'y') ++i;
      out.append(u"yyyy", 4);
      continue;
    } else if (c == u'\u202F' || c == u'\u00A0') {
      c = u' ';
    }
    out.append(c);
    ++i;
  }
  return out;
}

icu::UnicodeString PatternOf(icu::DateFormat* format, const char16_t* fallback) {
  icu::UnicodeString pattern;
  if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format)) {
    simple->toPattern(pattern);
  } else {
    pattern = fallback;
  }
  return NormalisePattern(pattern);
}

std::string TwoDigits(int value) {
  const char text[2] = {char('0' + value / 10 % 10), char('0' + value % 10)};
  return std::string(text, 2);
}

struct CultureData {
  std::string name;
  std::string generalPattern;
  std::array<std::string, 12> months;   // standalone abbreviated: a label on its own
  std::array<std::string, 7> weekdays;  // standalone wide, Sunday first
  std::string am;
  std::string pm;
  std::unique_ptr<icu::SimpleDateFormat> general;
  LocalDateTime earliest = LocalDateTime::FromParts(1, 1, 1);
  LocalDateTime latest = LocalDateTime::FromParts(9999, 12, 31, 23, 59, 59, 999);
};

// Gregorian with Latin digits in every culture (see the header), on a zone-free clock.
icu::Locale FormattingLocale(const icu::Locale& base) {
  icu::Locale locale(base);
  UErrorCode status = U_ZERO_ERROR;
  locale.setKeywordValue("calendar", "gregorian", status);
  locale.setKeywordValue("numbers", "latn", status);
  return locale;
}

// The wall clock is counted as UTC (ClockTime.h), so the formatter must not shift it, and
// the calendar is proleptic so early dates do not turn Julian.
void UseWallClock(icu::SimpleDateFormat& format) {
  format.adoptTimeZone(icu::TimeZone::getGMT()->clone());
  if (const auto* gregorian = dynamic_cast<const icu::GregorianCalendar*>(format.getCalendar())) {
    auto* proleptic = static_cast<icu::GregorianCalendar*>(gregorian->clone());
    UErrorCode status = U_ZERO_ERROR;
    proleptic->setGregorianChange(-DBL_MAX, status);
    format.adoptCalendar(proleptic);
  }
  format.setLenient(false);
}

// Null when ICU has no date data for the locale's language (it would quietly fall back to
// the process default locale).
std::unique_ptr<CultureData> BuildData(const icu::Locale& base, const std::string& name) {
  const icu::Locale locale = FormattingLocale(base);
  UErrorCode status = U_ZERO_ERROR;
  icu::DateFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return nullptr;
  const icu::Locale valid = symbols.getLocale(ULOC_VALID_LOCALE, status);
  if (U_FAILURE(status) || std::string_view(valid.getLanguage()) != base.getLanguage()) {
    return nullptr;
  }

  auto data = std::make_unique<CultureData>();
  data->name = name;
  int32_t count = 0;
  const icu::UnicodeString* months = symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE,
                                                       icu::DateFormatSymbols::ABBREVIATED);
  for (int32_t i = 0; i < 12 && i < count; ++i) data->months[i] = Utf8(months[i]);
  // ICU's weekday arrays start at index 1 (UCAL_SUNDAY).
  const icu::UnicodeString* weekdays =
      symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE);
  for (int32_t i = 0; i < 7 && i + 1 < count; ++i) data->weekdays[i] = Utf8(weekdays[i + 1]);
  const icu::UnicodeString* amPm = symbols.getAmPmStrings(count);
  if (count >= 2) {
    data->am = Utf8(amPm[0]);
    data->pm = Utf8(amPm[1]);
  }

  std::unique_ptr<icu::DateFormat> shortDate(
      icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
  std::unique_ptr<icu::DateFormat> longTime(
      icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
  if (!shortDate || !longTime) return nullptr;
  const icu::UnicodeString pattern =
      PatternOf(shortDate.get(), u"M/d/yyyy") + u" " + PatternOf(longTime.get(), u"h:mm:ss a");
  status = U_ZERO_ERROR;
  data->general = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
  if (U_FAILURE(status)) return nullptr;
  UseWallClock(*data->general);
  data->generalPattern = Utf8(pattern);
  return data;
}

}  // namespace

struct Culture::Impl : CultureData {};

Culture::Culture(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Culture::~Culture() = default;
Culture::Culture(Culture&&) noexcept = default;
Culture& Culture::operator=(Culture&&) noexcept = default;

Culture Culture::FromName(std::string_view name) {
  if (!NamesNoLanguage(name)) {
    const std::string tag = ToLanguageTag(name);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    if (U_SUCCESS(status) && !locale.isBogus() && *locale.getLanguage() != '\0') {
      status = U_ZERO_ERROR;
      const std::string canonical = locale.toLanguageTag<std::string>(status);
      if (U_SUCCESS(status)) {
        if (auto data = BuildData(locale, canonical)) {
          return Culture(std::make_unique<Impl>(Impl{std::move(*data)}));
        }
      }
    }
    Log::Warningf("culture: no date and time data for '{}'; using {}", name, kFallbackName);
  }
  UErrorCode status = U_ZERO_ERROR;
  auto data = BuildData(icu::Locale::forLanguageTag(kFallbackName, status), kFallbackName);
  if (!data) {
    // Without en-US the ICU data itself is missing: no date text could ever be written.
    Log::Error("culture: ICU has no data for en-US; the ICU data library is not installed");
    std::abort();
  }
  return Culture(std::make_unique<Impl>(Impl{std::move(*data)}));
}

std::string Culture::ChooseName(std::string_view configured, const EnvironmentLookup& lookup) {
  if (!configured.empty()) return std::string(configured);
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = lookup(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

Culture Culture::FromConfigOrEnvironment(std::string_view configured) {
  return FromName(ChooseName(configured, [](const char* name) { return std::getenv(name); }));
}

std::vector<std::string> Culture::AvailableNames() {
  int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    UErrorCode status = U_ZERO_ERROR;
    std::string tag = locales[i].toLanguageTag<std::string>(status);
    if (U_SUCCESS(status)) names.push_back(std::move(tag));
  }
  return names;
}

const std::string& Culture::name() const { return impl_->name; }
const std::string& Culture::generalPattern() const { return impl_->generalPattern; }

std::string Culture::FormatDay(LocalDateTime t) const { return TwoDigits(t.Day()); }

std::string Culture::FormatMonthAbbreviated(LocalDateTime t) const {
  return impl_->months[t.Month() - 1];
}

std::string Culture::FormatWeekday(LocalDateTime t) const { return impl_->weekdays[t.DayOfWeek()]; }

std::string Culture::FormatHourMinute12(LocalDateTime t) const {
  const int hour12 = t.Hour() % 12 == 0 ? 12 : t.Hour() % 12;
  return TwoDigits(hour12) + ':' + TwoDigits(t.Minute());
}

std::string Culture::FormatAmPm(LocalDateTime t) const {
  return t.Hour() < 12 ? impl_->am : impl_->pm;
}

std::string Culture::FormatGeneral(LocalDateTime t) const {
  icu::UnicodeString text;
  impl_->general->format(static_cast<UDate>(t.UnixMilliseconds()), text);
  return Utf8(text);
}

std::optional<LocalDateTime> Culture::ParseGeneral(std::string_view text) const {
  const icu::UnicodeString input =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
  icu::ParsePosition position(0);
  const UDate parsed = impl_->general->parse(input, position);
  std::optional<LocalDateTime> result;
  if (position.getErrorIndex() < 0 && position.getIndex() == input.length()) {
    const auto moment = LocalDateTime::FromUnixMilliseconds(std::llround(parsed));
    // Strict ICU still reads "26" as the year 26 or "01" where "1" is written; only the
    // exact text this culture writes for a moment stands for it.
    if (moment >= impl_->earliest && moment <= impl_->latest && FormatGeneral(moment) == text) {
      result = moment;
    }
  }
  if (!result) {
    Log::Warningf("culture: '{}' is not a {} date and time ({})", text, impl_->name,
                  impl_->generalPattern);
  }
  return result;
}

std::string Culture::FormatSpan(TimeSpan span) {
  const std::int64_t ms = span.TotalMilliseconds();
  const std::uint64_t size = ms < 0 ? 0 - std::uint64_t(ms) : std::uint64_t(ms);
  const auto seconds = size / 1000;
  return TwoDigits(int(seconds / 3600 % 24)) + ':' + TwoDigits(int(seconds / 60 % 60)) + ':' +
         TwoDigits(int(seconds % 60));
}

}  // namespace platform
