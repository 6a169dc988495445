// AdServices: the ad networks, analytics and native classes the ads code of one world talks
// to, and the per-frame work they need (the ad screen, the watchdog's heartbeat).
//
// Owns: the services it made itself (what the program or a test did not provide), the ad
// screen object (kept alive across scene loads).
// Depends on: World (configuration, objects), the platform interfaces, AdScreen.
// Never: is reached from a network's thread: the units cache what they need from it on the
// main loop before their first request.
// Defaults, made from the world's configuration when first asked for: the simulated networks
// ([ads.simulated], [video_ads.simulated]), the simulated dependency check, JSON-lines
// analytics in the user's state folder when analytics.write_file is true (else in memory,
// so tests that build scenes write nothing), and a native class loader holding the real
// watchdog under watchdog.native_class.
// Design decision: a facility of the world (WorldSystem) in the ads folder instead of more
// pointers on the World, so the engine core knows nothing of ads; the cost is that a program
// with real services must Provide them before the first ads component wakes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {
class AdDisplay;
class AdNetwork;
class AnalyticsDependencyCheck;
class AnalyticsService;
class NativeClassLoader;
class NativeWatchdog;
class VideoAdNetwork;
}  // namespace platform

namespace shelter {

class AdServices final : public engine::WorldSystem {
 public:
  explicit AdServices(engine::World& world);
  ~AdServices() override;
  static AdServices& Of(engine::World& world);

  // Not owned; each must outlive the world. A display is what the game draws for a network
  // that has no screen of its own (the simulated ones).
  void Provide(platform::AdNetwork& network, platform::AdDisplay* display);
  void Provide(platform::VideoAdNetwork& network, platform::AdDisplay* display);
  void Provide(platform::AnalyticsService& analytics);
  void Provide(platform::AnalyticsDependencyCheck& check);
  // `heartbeat`, when given, gets one Beat per frame.
  void Provide(platform::NativeClassLoader& loader, platform::NativeWatchdog* heartbeat);

  platform::AdNetwork& adNetwork();
  platform::VideoAdNetwork& videoAdNetwork();
  platform::AnalyticsService& analytics();
  platform::AnalyticsDependencyCheck& dependencyCheck();
  platform::NativeClassLoader& nativeClasses();
  const std::vector<platform::AdDisplay*>& displays() const { return displays_; }

  void ServeOutside() override;

 private:
  struct Owned;

  void AddDisplay(platform::AdDisplay* display);

  engine::World* world_;
  std::unique_ptr<Owned> owned_;
  platform::AdNetwork* adNetwork_ = nullptr;
  platform::VideoAdNetwork* videoAdNetwork_ = nullptr;
  platform::AnalyticsService* analytics_ = nullptr;
  platform::AnalyticsDependencyCheck* dependencyCheck_ = nullptr;
  platform::NativeClassLoader* nativeClasses_ = nullptr;
  platform::NativeWatchdog* heartbeat_ = nullptr;
  std::vector<platform::AdDisplay*> displays_;
  engine::Ref<engine::GameObject> screen_;
  bool screenMade_ = false;
};

}  // namespace shelter
