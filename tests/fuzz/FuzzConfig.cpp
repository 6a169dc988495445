// The configuration loader on any text: a ConfigError or a table whose getters answer, and
// the readers the start runs on it (culture, ad network settings, analytics check) either
// name a bad key or give values the game can use. The start's key check either names a key of
// its table or passes, and then every key of the table reads and is in range. The first line
// is also repeated thousands of times in front of the text, so the fuzzer reaches the bounds
// on dotted keys and nesting ("a.", "[", "{b="): past them the text is refused, never parsed.
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "app/ConfigKeys.h"
#include "platform/Config.h"
#include "platform/Culture.h"
#include "platform/Log.h"
#include "platform/SimulatedAdSettings.h"
#include "platform/SimulatedAnalyticsDependencyCheck.h"

namespace fuzz {
namespace {

// Each getter either reads the key or throws a ConfigError naming the key.
void ReadBack(const platform::Config& config, const std::string& key) {
  const bool has = config.Has(key);
  const auto named = [&](const platform::ConfigError& error) {
    FUZZ_CHECK(has);  // an absent key reads its fallback, it never throws
    FUZZ_CHECK(std::string_view(error.what()).find(key) != std::string_view::npos);
  };
  try {
    const std::string value = config.GetString(key, "fallback");
    FUZZ_CHECK(has || value == "fallback");
  } catch (const platform::ConfigError& error) {
    named(error);
  }
  try {
    const auto value = config.GetInt(key, 7);
    FUZZ_CHECK(has || value == 7);
  } catch (const platform::ConfigError& error) {
    named(error);
  }
  try {
    const double value = config.GetDouble(key, 0.5);
    FUZZ_CHECK(has || value == 0.5);
  } catch (const platform::ConfigError& error) {
    named(error);
  }
  try {
    const bool value = config.GetBool(key, true);
    FUZZ_CHECK(has || value);
  } catch (const platform::ConfigError& error) {
    named(error);
  }
  try {
    const auto list = config.GetStringList(key);
    FUZZ_CHECK(has || list.empty());
  } catch (const platform::ConfigError& error) {
    named(error);
  }
}

// The ad networks' worker waits on a steady clock counted in nanoseconds.
bool FitsWorkerClock(double seconds) {
  using Ticks = std::chrono::steady_clock::duration;
  return std::isfinite(seconds) &&
         std::abs(seconds) < std::chrono::duration<double>(Ticks::max()).count();
}

void ReadStartSettings(const platform::Config& config) {
  for (const char* section : {"ads.simulated", "video_ads.simulated"}) {
    try {
      const auto settings = platform::SimulatedAdSettings::FromConfig(config, section);
      FUZZ_CHECK(settings.latency >= platform::SimulatedAdSettings::kMinimumLatency);
      FUZZ_CHECK(FitsWorkerClock(std::chrono::duration<double>(settings.latency).count()));
      FUZZ_CHECK(FitsWorkerClock(settings.countdownSeconds) && settings.countdownSeconds >= 0);
      FUZZ_CHECK(FitsWorkerClock(settings.closeAfterSeconds) && settings.closeAfterSeconds >= 0);
      FUZZ_CHECK(!(settings.fillRate < 0.0) && !(settings.fillRate > 1.0));
    } catch (const platform::ConfigError& error) {
      FUZZ_CHECK(std::string_view(error.what()).find(section) != std::string_view::npos);
    }
  }
  try {
    platform::SimulatedAnalyticsDependencyCheck::StatusFromConfig(config);
  } catch (const platform::ConfigError& error) {
    FUZZ_CHECK(std::string_view(error.what()).find("analytics.dependency_status") !=
               std::string_view::npos);
  }
  try {
    const std::string name = config.GetString("locale.culture");
    // Any name gives a culture that writes and reads back its own dates.
    if (!name.empty()) {
      const platform::Culture culture = platform::Culture::FromName(name);
      const auto moment = platform::LocalDateTime::FromParts(2024, 2, 29, 13, 5, 9);
      const auto back = culture.ParseGeneral(culture.FormatGeneral(moment));
      FUZZ_CHECK(back.has_value() && *back == moment);
    }
  } catch (const platform::ConfigError& error) {
    FUZZ_CHECK(std::string_view(error.what()).find("locale.culture") != std::string_view::npos);
  }
}

// The start's check: a wrong key is named with the file and line; a file that passes reads.
void CheckStartKeys(const platform::Config& config) {
  using Type = platform::ConfigKey::Type;
  try {
    shelter::ConfigKeys::Check(config);
  } catch (const platform::ConfigError& error) {
    const std::string_view what(error.what());
    FUZZ_CHECK(what.starts_with("fuzz.toml:"));
    bool named = false;
    for (const auto& key : shelter::ConfigKeys::All()) {
      named = named || what.find("'" + key.key) != std::string_view::npos;
    }
    FUZZ_CHECK(named);
    return;
  }
  for (const auto& key : shelter::ConfigKeys::All()) {
    switch (key.type) {
      case Type::String: config.GetString(key.key); break;
      case Type::Int: {
        const auto value = static_cast<double>(config.GetInt(key.key, 0));
        FUZZ_CHECK(!config.Has(key.key) || (value >= key.min && value <= key.max));
        break;
      }
      case Type::Number: {
        const double value = config.GetDouble(key.key, 0.0);
        FUZZ_CHECK(!config.Has(key.key) || (value >= key.min && value <= key.max));
        break;
      }
      case Type::Bool: config.GetBool(key.key); break;
      case Type::StringList: config.GetStringList(key.key); break;
    }
  }
}

// The first line repeated in front of the text: deep keys and nesting cost a crash if the
// bounds let them through to the parser's recursion.
void ParseAmplified(std::string_view unit, std::string_view text) {
  if (unit.empty() || unit.size() > 8) return;
  constexpr int kRepeats = 20000;
  std::string amplified;
  amplified.reserve(unit.size() * kRepeats + text.size());
  for (int i = 0; i < kRepeats; ++i) amplified += unit;
  amplified += text;
  try {
    platform::Config::Parse(amplified, "fuzz.toml");
  } catch (const platform::ConfigError& error) {
    FUZZ_CHECK(std::string_view(error.what()).starts_with("fuzz.toml:"));
  }
}

}  // namespace

int FuzzConfig(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto newline = input.find('\n');
  const std::string key(input.substr(0, newline));
  const std::string_view text =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  platform::Log::SetConsole(false);
  try {
    const platform::Config config = platform::Config::Parse(text, "fuzz.toml");
    ReadBack(config, key);
    ReadBack(config, "links.privacy");
    ReadStartSettings(config);
    CheckStartKeys(config);
  } catch (const platform::ConfigError& error) {
    // A file that does not parse names itself first.
    FUZZ_CHECK(std::string_view(error.what()).starts_with("fuzz.toml:"));
  }
  ParseAmplified(key, text);
  return 0;
}

}  // namespace fuzz
