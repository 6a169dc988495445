// AdsFixture: a headless world with the ads facade's object built from a small configuration,
// every service a scripted double or an in-memory one, and a device whose OS kind tests set.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AdDoubles.h"
#include "ads/AdServices.h"
#include "ads/AdsManager.h"
#include "ads/AdsObject.h"
#include "engine/Engine.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/MemoryAnalyticsService.h"
#include "platform/NativeClassLoader.h"
#include "platform/SimulatedAnalyticsDependencyCheck.h"
#include "platform/SystemDevice.h"

namespace shelter::testing {

// AdsFixture assembles a world by hand: the constructor parses the live configuration and provides
// the doubles to the world's AdServices, and Build then creates the facade's object and steps one
// frame. Another configuration, OS kind or a failing network has to be set between the two.
// Afterwards a test moves time on with Step or StepSeconds and reads the doubles. The watchdog
// class name must match `native_class` in the configuration text.
inline constexpr const char* kWatchdogClass = "org.example.watchdog.Test";

// Live ids are "live/<unit>"; the network's test units are "test/<format>".
inline std::string AdsConfig(const std::string& mode) {
  // The literal is cut in two to splice in the mode. Live and test ids differ throughout, so a
  // recorded call shows which set was used.
  return R"([ads]
mode = ")" +
         mode + R"("
banner_position = "TopCenter"
[ads.live]
interstitial_lf = "live/interstitial-lf"
interstitial_mf = "live/interstitial-mf"
interstitial_hf = "live/interstitial-hf"
banner = "live/banner"
medium_rectangle_lf = "live/rect-lf"
medium_rectangle_mf = "live/rect-mf"
medium_rectangle_hf = "live/rect-hf"
rewarded_lf = "live/rewarded-lf"
rewarded_mf = "live/rewarded-mf"
rewarded_hf = "live/rewarded-hf"
[ads.test]
interstitial = "test/interstitial"
banner = "test/banner"
medium_rectangle = "test/rect"
rewarded = "test/rewarded"
[video_ads]
game_id = "game-live"
test_game_id_android = "game-test-android"
test_game_id_ios = "game-test-ios"
unit_android = "Interstitial_Android"
unit_ios = "Interstitial_iOS"
[watchdog]
accounts = ["publisher-a", "publisher-b"]
native_class = "org.example.watchdog.Test"
)";
}

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  AdsFixture() {
    platform::Log::SetConsole(false);
    // Cleared here and in the destructor, so nothing held there passes from one test to the next.
    engine::Resources::Clear();
    config = platform::Config::Parse(AdsConfig("live"), "ads-test.toml");
    world = std::make_unique<engine::World>();
    world->SetConfig(config);
    world->SetDevice(&device);
    AdServices& services = AdServices::Of(*world);
    // The scripted networks have no display to offer, unlike the simulated ones, which pass
    // themselves as the second argument.
    services.Provide(network, nullptr);
    services.Provide(video, nullptr);
    services.Provide(analytics);
    services.Provide(dependencyCheck);
    loader.Register(watchdog);
    services.Provide(loader, nullptr);
  }
  ~AdsFixture() override {
    // The world goes first, while the services and the device it was given still exist.
    world.reset();
    engine::Resources::Clear();
    platform::Log::SetConsole(true);
  }

  // Call before Build, which passes `config` on to BuildAdsObject.
  void UseConfig(const std::string& text) {
    config = platform::Config::Parse(text, "ads-test.toml");
  }

  // Builds the facade's object and runs its first frame (Start: the networks initialise).
  AdsManager& Build() {
    ads = &BuildAdsObject(config);
    Step();
    return *ads;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step(kFrame);
  }
  // Adding a half rounds to the nearest frame: 2.1 s is 126 frames, and a quotient just below that
  // would otherwise be cut to 125.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  GameObject& overlay() const { return *ads->adLoadingBG; }
  std::string overlayText() const {
    return ads->adLoadingBG->GetComponentInChildren<Text>(true)->text;
  }

  platform::LogCapture log;
  ScriptedAdNetwork network;
  ScriptedVideoAdNetwork video;
  platform::MemoryAnalyticsService analytics;
  platform::SimulatedAnalyticsDependencyCheck dependencyCheck;
  RecordingNativeClass watchdog{kWatchdogClass};
  platform::NativeClassLoader loader;
  platform::SystemDevice device;
  platform::Config config;
  std::unique_ptr<engine::World> world;
  // Null until Build; `overlay` and `overlayText` dereference it, so they need Build first.
  AdsManager* ads = nullptr;
};

}  // namespace shelter::testing
