// Ads costs on the main loop: a frame of the ad screen with nothing shown and with a card and
// two strips up, a network snapshot, and an event's trip from a request on the main loop
// through the network's thread back into a unit's flag.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "ads/AdServices.h"
#include "ads/AdsManager.h"
#include "ads/AdsObject.h"
#include "engine/Engine.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedVideoAdNetwork.h"

namespace {

using namespace std::chrono_literals;
constexpr double kFrame = 1.0 / 60.0;

// A world holding the facade on the simulated networks; `showing` puts up a card and strips.
struct AdsWorld {
  explicit AdsWorld(bool showing)
      : network(platform::SimulatedAdSettings::Immediate()),
        video(platform::SimulatedAdSettings::Immediate()) {
    platform::Log::SetConsole(false);
    world.SetConfig(config);
    auto& services = shelter::AdServices::Of(world);
    services.Provide(network, &network);
    services.Provide(video, &video);
    ads = &shelter::BuildAdsObject(config);
    world.Step(kFrame);
    if (!showing) return;
    ads->_ShowBannerAd();
    ads->_ShowCustomBanner();
    ads->_ShowInterstitialAd();
    network.WaitIdle(5s);
    ads->_ShowInterstitialAd();
    for (int i = 0; i < 150; ++i) world.Step(kFrame);  // past the overlay's two seconds
  }
  ~AdsWorld() { platform::Log::SetConsole(true); }

  platform::SimulatedAdNetwork network;
  platform::SimulatedVideoAdNetwork video;
  platform::Config config = platform::Config::Parse("[ads]\nmode = \"live\"\n", "bench.toml");
  engine::World world;
  shelter::AdsManager* ads = nullptr;
};

void BM_FrameWithAdScreen(benchmark::State& state) {
  AdsWorld ads(state.range(0) != 0);
  if (state.range(0) != 0 && ads.network.Snapshot().cards.empty()) {
    state.SkipWithError("no card is shown");
    return;
  }
  for (auto _ : state) ads.world.Step(kFrame);
}
BENCHMARK(BM_FrameWithAdScreen)->ArgName("showing")->Arg(0)->Arg(1);

void BM_Snapshot(benchmark::State& state) {
  AdsWorld ads(true);
  for (auto _ : state) benchmark::DoNotOptimize(ads.network.Snapshot());
}
BENCHMARK(BM_Snapshot);

// Request to loaded flag: the main loop's calls, the worker's answer through the unit's gate.
void BM_RequestToLoadedFlag(benchmark::State& state) {
  AdsWorld ads(false);
  shelter::AdInterstitial& unit = *ads.ads->adInterstitial;
  for (auto _ : state) {
    unit.RequestInterstitial_hf();
    while (!unit.adisLoaded_hf.load()) std::this_thread::yield();
  }
}
BENCHMARK(BM_RequestToLoadedFlag)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
