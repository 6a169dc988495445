/*
 * Hands out one instance of each outside service per world, either the one given through Provide
 * or a default built on first request. Callers see only the plain pointers, which refer to either
 * kind, while the defaults are held in owned_. Providing a network also records its display, and
 * the first recorded display is what lets ServeOutside build the ad screen. A service has to be
 * provided before its getter is first called, because callers may keep the reference they were
 * given.
 */
#include "ads/AdServices.h"

#include <algorithm>

#include "ads/AdScreen.h"
#include "ads/StoreData.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/Config.h"
#include "platform/JsonlAnalyticsService.h"
#include "platform/MemoryAnalyticsService.h"
#include "platform/NativeClassLoader.h"
#include "platform/NativeWatchdog.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedAnalyticsDependencyCheck.h"
#include "platform/SimulatedVideoAdNetwork.h"

namespace shelter {

// Above every canvas of the game: an ad covers everything, the loading overlay included.
constexpr int kAdScreenSortingOrder = 32000;

// Defined here so the header can do with forward declarations. Members are destroyed in reverse
// order, so the class loader goes before the watchdog registered with it.
struct AdServices::Owned {
  std::unique_ptr<platform::SimulatedAdNetwork> adNetwork;
  std::unique_ptr<platform::SimulatedVideoAdNetwork> videoAdNetwork;
  std::unique_ptr<platform::AnalyticsService> analytics;
  std::unique_ptr<platform::SimulatedAnalyticsDependencyCheck> dependencyCheck;
  std::unique_ptr<platform::NativeWatchdog> watchdog;
  std::unique_ptr<platform::NativeClassLoader> nativeClasses;
};

AdServices::AdServices(engine::World& world) : world_(&world), owned_(std::make_unique<Owned>()) {
  // Runs when the world's AdServices is first asked for, so the store data is registered before
  // any service is handed out.
  StoreData::RegisterFromConfig(world.config());
}

// The owned networks stop their threads here, after every ads component is gone (the world
// destroys its objects before its facilities).
AdServices::~AdServices() = default;

AdServices& AdServices::Of(engine::World& world) { return world.GetOrAddSystem<AdServices>(world); }

void AdServices::Provide(platform::AdNetwork& network, platform::AdDisplay* display) {
  adNetwork_ = &network;
  AddDisplay(display);
}

void AdServices::Provide(platform::VideoAdNetwork& network, platform::AdDisplay* display) {
  videoAdNetwork_ = &network;
  AddDisplay(display);
}

void AdServices::Provide(platform::AnalyticsService& analytics) { analytics_ = &analytics; }

void AdServices::Provide(platform::AnalyticsDependencyCheck& check) { dependencyCheck_ = &check; }

void AdServices::Provide(platform::NativeClassLoader& loader, platform::NativeWatchdog* heartbeat) {
  // Loader and heartbeat are replaced together: passing no heartbeat also ends the beats to an
  // earlier one.
  nativeClasses_ = &loader;
  heartbeat_ = heartbeat;
}

void AdServices::AddDisplay(platform::AdDisplay* display) {
  // Null stands for a network without a display. A display passed twice, for instance by one
  // object serving both networks, is listed once, so its cards and strips are not read twice per
  // frame.
  if (display != nullptr &&
      std::find(displays_.begin(), displays_.end(), display) == displays_.end()) {
    displays_.push_back(display);
  }
}

platform::AdNetwork& AdServices::adNetwork() {
  if (adNetwork_ == nullptr) {
    owned_->adNetwork = std::make_unique<platform::SimulatedAdNetwork>(
        platform::SimulatedAdSettings::FromConfig(world_->config(), "ads.simulated"));
    // Goes through Provide rather than setting the pointer, so that the simulated network is also
    // listed as a display and its ads get drawn.
    Provide(*owned_->adNetwork, owned_->adNetwork.get());
  }
  return *adNetwork_;
}

platform::VideoAdNetwork& AdServices::videoAdNetwork() {
  if (videoAdNetwork_ == nullptr) {
    owned_->videoAdNetwork = std::make_unique<platform::SimulatedVideoAdNetwork>(
        platform::SimulatedAdSettings::FromConfig(world_->config(), "video_ads.simulated"));
    Provide(*owned_->videoAdNetwork, owned_->videoAdNetwork.get());
  }
  return *videoAdNetwork_;
}

platform::AnalyticsService& AdServices::analytics() {
  if (analytics_ == nullptr) {
    // A missing setting counts as false, so writing to a file has to be switched on explicitly.
    if (world_->config().GetBool("analytics.write_file", false)) {
      owned_->analytics = std::make_unique<platform::JsonlAnalyticsService>();
    } else {
      owned_->analytics = std::make_unique<platform::MemoryAnalyticsService>();
    }
    analytics_ = owned_->analytics.get();
  }
  return *analytics_;
}

platform::AnalyticsDependencyCheck& AdServices::dependencyCheck() {
  if (dependencyCheck_ == nullptr) {
    owned_->dependencyCheck = std::make_unique<platform::SimulatedAnalyticsDependencyCheck>(
        platform::SimulatedAnalyticsDependencyCheck::StatusFromConfig(world_->config()));
    dependencyCheck_ = owned_->dependencyCheck.get();
  }
  return *dependencyCheck_;
}

platform::NativeClassLoader& AdServices::nativeClasses() {
  if (nativeClasses_ == nullptr) {
    owned_->watchdog = std::make_unique<platform::NativeWatchdog>(world_->config().GetString(
        "watchdog.native_class", "org.example.watchdog.NotRespondingWatchdog"));
    owned_->nativeClasses = std::make_unique<platform::NativeClassLoader>();
    // The watchdog is made first because the loader is given a reference to it; the configured
    // class name decides what it is registered under.
    owned_->nativeClasses->Register(*owned_->watchdog);
    Provide(*owned_->nativeClasses, owned_->watchdog.get());
  }
  return *nativeClasses_;
}

void AdServices::ServeOutside() {
  // Comes before the early return below, which is taken on nearly every frame; placed after it,
  // the beats would stop once the screen exists.
  if (heartbeat_ != nullptr) heartbeat_->Beat();
  // The screen is made once, on the frame after the first network is known; objects made
  // here join the world's next frame.
  if (screenMade_ || displays_.empty()) return;
  // Not reset anywhere, so the screen is built at most once per world. While no display is known
  // the check simply repeats, so a network first used late still gets its screen.
  screenMade_ = true;
  engine::GameObject& screen = world_->CreateGameObjectWith<engine::RectTransform>("AdScreen");
  auto& canvas = screen.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kAdScreenSortingOrder;
  screen.AddComponent<AdScreen>();
  world_->DontDestroyOnLoad(screen);
  screen_ = &screen;
}

}  // namespace shelter
