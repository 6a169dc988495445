/*
 * Builds the list of accepted configuration keys on first use and holds a loaded file against it.
 * Small helpers make the plain entries, loops add the families of ad keys that differ only in
 * prefix or unit, and the finished list stays the same for the rest of the run. A check goes
 * through that list twice, first for wrong values, which end it, then for unknown keys, which are
 * only logged.
 */
#include "app/ConfigKeys.h"

#include <chrono>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/SimulatedAdSettings.h"

namespace shelter {
namespace {

using Key = platform::ConfigKey;
using Type = Key::Type;

// Digits, optionally a point and more digits: the version labels show nothing else.
bool PlainDecimal(std::string_view text) {
  // Splits at the first point only: "1.2" gives "1" and "2", while "1.2.3" leaves "2.3", whose own
  // point is no digit and fails.
  const std::size_t point = text.find('.');
  const auto digits = [](std::string_view part) {
    // An empty part fails, so "", ".5" and "5." are all refused.
    if (part.empty()) return false;
    for (const char c : part) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  };
  return digits(text.substr(0, point)) &&
         (point == std::string_view::npos || digits(text.substr(point + 1)));
}

Key Text(const std::string& key) { return Key{key, Type::String, 0, 0, {}, nullptr, {}}; }
Key Flag(const std::string& key) { return Key{key, Type::Bool, 0, 0, {}, nullptr, {}}; }
Key List(const std::string& key) { return Key{key, Type::StringList, 0, 0, {}, nullptr, {}}; }
Key Whole(const std::string& key, double min, double max) {
  return Key{key, Type::Int, min, max, {}, nullptr, {}};
}
Key Number(const std::string& key, double min, double max) {
  return Key{key, Type::Number, min, max, {}, nullptr, {}};
}

std::vector<Key> Build() {
  // Converted to seconds whatever unit the constant has; the latency limit below multiplies it by
  // 1000 for milliseconds.
  const double day =
      std::chrono::duration<double>(platform::SimulatedAdSettings::kLongestDelay).count();
  std::vector<Key> keys{
      Key{"app.version",
          Type::String,
          0,
          0,
          {},
          PlainDecimal,
          "a plain decimal number such as 1.2"},
      Text("app.package"),
      Text("links.store_details"),
      Text("links.developer_page"),
      Text("links.privacy"),
      Text("links.community_invite"),
      Text("links.button_default"),
      Text("news.url"),
      Text("locale.culture"),
      Text("ads.mode"),
      Key{"ads.banner_position",
          Type::String,
          0,
          0,
          {"TopCenter", "TopLeft", "TopRight", "BottomCenter", "BottomLeft", "BottomRight"},
          nullptr,
          {}},
      Text("video_ads.game_id"),
      Text("video_ads.test_game_id_android"),
      Text("video_ads.test_game_id_ios"),
      Text("video_ads.unit_android"),
      Text("video_ads.unit_ios"),
      Flag("analytics.write_file"),
      Key{"analytics.dependency_status",
          Type::String,
          0,
          0,
          {"available", "missing", "update_required", "updating", "disabled", "invalid"},
          nullptr,
          {}},
      List("watchdog.accounts"),
      Text("watchdog.native_class"),
      Text("watchdog.store_alias"),
      Flag("developer.ad_test_panel"),
  };
  // Gives keys such as "ads.live.banner"; a new live unit needs its name here.
  for (const char* unit : {"interstitial_lf", "interstitial_mf", "interstitial_hf", "banner",
                           "medium_rectangle_lf", "medium_rectangle_mf", "medium_rectangle_hf",
                           "rewarded_lf", "rewarded_mf", "rewarded_hf"}) {
    keys.push_back(Text(std::string("ads.live.") + unit));
  }
  for (const char* unit : {"interstitial", "banner", "medium_rectangle", "rewarded"}) {
    keys.push_back(Text(std::string("ads.test.") + unit));
  }
  // Both simulated networks accept the same eight settings. The names are appended directly, so
  // each section must keep its closing point.
  for (const std::string section : {"ads.simulated.", "video_ads.simulated."}) {
    // count() returns the bare number without converting, so the constant must be in milliseconds
    // to match latency_ms.
    const double fewestMs =
        static_cast<double>(platform::SimulatedAdSettings::kMinimumLatency.count());
    keys.push_back(Whole(section + "latency_ms", fewestMs, day * 1000.0));
    keys.push_back(Number(section + "fill_rate", 0.0, 1.0));
    // The upper limit is 2^32 - 1, the largest 32-bit unsigned value, which a double holds
    // exactly.
    keys.push_back(Whole(section + "seed", 0, 4294967295.0));
    keys.push_back(List(section + "failing_units"));
    keys.push_back(List(section + "failing_show_units"));
    keys.push_back(Flag(section + "initialize_fails"));
    keys.push_back(Number(section + "countdown_seconds", 0.0, day));
    keys.push_back(Number(section + "close_after_seconds", 0.0, day));
  }
  return keys;
}

}  // namespace

const std::vector<platform::ConfigKey>& ConfigKeys::All() {
  // Built once, at the first call, so the returned reference stays valid for later callers.
  static const std::vector<platform::ConfigKey> keys = Build();
  return keys;
}

void ConfigKeys::Check(const platform::Config& config) {
  // Runs first: when it throws, the warnings below are not logged.
  config.Check(All());
  for (const auto& [key, line] : config.UnknownKeys(All())) {
    platform::Log::Warningf("{}:{}: key '{}' is not one the game reads; it has no effect",
                            config.name(), line, key);
  }
}

}  // namespace shelter
