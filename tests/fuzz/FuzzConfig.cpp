// The configuration loader on any text: a ConfigError or a table whose getters answer.
#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "platform/Config.h"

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

}  // namespace

int FuzzConfig(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto newline = input.find('\n');
  const std::string key(input.substr(0, newline));
  const std::string_view text =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  try {
    const platform::Config config = platform::Config::Parse(text, "fuzz.toml");
    ReadBack(config, key);
    ReadBack(config, "links.privacy");
  } catch (const platform::ConfigError& error) {
    // A file that does not parse names itself first.
    FUZZ_CHECK(std::string_view(error.what()).starts_with("fuzz.toml:"));
  }
  return 0;
}

}  // namespace fuzz
