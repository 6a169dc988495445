// The stored date parser on any text, in cultures with different orders, digits and day
// periods: a text parses to nothing or to the one moment it is the text of.
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "platform/ClockTime.h"
#include "platform/Culture.h"
#include "platform/Log.h"

namespace fuzz {
namespace {

// Month-first with a day period, day-first with dots, year-first, a 24-hour clock with
// non-Latin native digits, a right-to-left script.
constexpr std::array kCultures = {"en-US", "de-DE", "ja-JP", "fr-FR",
                                  "ar-EG", "hi-IN", "ko-KR", "ru-RU"};

const platform::Culture& CultureAt(std::size_t index) {
  static std::array<std::unique_ptr<platform::Culture>, kCultures.size()> built;
  auto& culture = built[index % kCultures.size()];
  if (!culture) {
    culture = std::make_unique<platform::Culture>(
        platform::Culture::FromName(kCultures[index % kCultures.size()]));
  }
  return *culture;
}

}  // namespace

int FuzzDate(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetConsole(false);
  if (size == 0) return 0;
  const platform::Culture& culture = CultureAt(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  // What the daily rewards and the calendar read back from the prefs store.
  if (const std::optional<platform::LocalDateTime> parsed = culture.ParseGeneral(text)) {
    FUZZ_CHECK(culture.FormatGeneral(*parsed) == text);
    FUZZ_CHECK(parsed->Millisecond() == 0);
  }

  // What they write: any moment of the calendar, to the second, comes back from its text.
  if (size >= 9) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + 1, sizeof bits);
    const auto first = platform::LocalDateTime::MinValue().UnixMilliseconds();
    const auto last =
        platform::LocalDateTime::FromParts(9999, 12, 31, 23, 59, 59).UnixMilliseconds();
    const auto span = static_cast<std::uint64_t>(last - first) / 1000 + 1;
    const auto moment = platform::LocalDateTime::FromUnixMilliseconds(
        first + static_cast<std::int64_t>(bits % span) * 1000);
    const std::string written = culture.FormatGeneral(moment);
    const std::optional<platform::LocalDateTime> back = culture.ParseGeneral(written);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(*back == moment);
    FUZZ_CHECK(platform::LocalDateTime::FromParts(moment.Year(), moment.Month(), moment.Day(),
                                                  moment.Hour(), moment.Minute(),
                                                  moment.Second()) == moment);
  }
  return 0;
}

}  // namespace fuzz
