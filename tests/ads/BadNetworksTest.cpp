// The facade against simulated networks that never answer, fail everything, or deliver every
// event twice: the frame loop goes on, the overlay does not stay up, no reward is paid twice,
// and the fallback chains do not multiply. Events arrive on the networks' own threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "AdsFixture.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedVideoAdNetwork.h"

namespace shelter::testing {
namespace {

using namespace std::chrono_literals;

// Calls `f` twice for every call it gets.
template <typename... Args>
std::function<void(Args...)> Twice(std::function<void(Args...)> f) {
  if (!f) return f;
  return [f](Args... args) {
    f(args...);
    f(args...);
  };
}

// Counts the loads that wait for their first answer, per kind of ad, and the most that ever
// waited at once: one fallback chain keeps one load waiting.
class LoadsInFlight {
 public:
  void Started(const std::string& kind) {
    std::lock_guard lock(mutex_);
    const int now = ++waiting_[kind];
    most_[kind] = std::max(most_[kind], now);
    ++started_[kind];
  }
  void Answered(const std::string& kind) {
    std::lock_guard lock(mutex_);
    --waiting_[kind];
  }
  int Most(const std::string& kind) {
    std::lock_guard lock(mutex_);
    return most_[kind];
  }
  int StartedCount(const std::string& kind) const {
    std::lock_guard lock(mutex_);
    const auto it = started_.find(kind);
    return it == started_.end() ? 0 : it->second;
  }

  // A handler that counts its set's first call as the answer.
  template <typename... Args>
  std::function<void(Args...)> Answer(const std::string& kind,
                                      std::shared_ptr<std::atomic<bool>> answered,
                                      std::function<void(Args...)> f) {
    return [this, kind, answered, f](Args... args) {
      if (!answered->exchange(true)) Answered(kind);
      if (f) f(args...);
    };
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, int> waiting_, most_, started_;
};

// The first simulated network, optionally delivering each event twice.
class EchoAdNetwork final : public platform::AdNetwork {
 public:
  EchoAdNetwork(platform::SimulatedAdNetwork& inner, bool twice) : inner_(inner), twice_(twice) {}

  void Initialize(std::function<void()> done) override { inner_.Initialize(Echo(std::move(done))); }
  platform::AdHandle CreateBannerView(const std::string& unitId, platform::AdSize size,
                                      platform::AdPosition position) override {
    return Remember(inner_.CreateBannerView(unitId, size, position), "banner");
  }
  platform::AdHandle CreateInterstitial(const std::string& unitId) override {
    return Remember(inner_.CreateInterstitial(unitId), "interstitial");
  }
  platform::AdHandle CreateRewarded(const std::string& unitId) override {
    return Remember(inner_.CreateRewarded(unitId), "rewarded");
  }
  void Subscribe(platform::AdHandle ad, platform::AdEvents events) override {
    const std::string kind = KindOf(ad);
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    inner_.Subscribe(ad,
                     platform::AdEvents{
                         .loaded = Echo(loads.Answer<>(kind, answered, std::move(events.loaded))),
                         .failedToLoad = Echo(loads.Answer<const platform::AdError&>(
                             kind, answered, std::move(events.failedToLoad))),
                         .closed = Echo(std::move(events.closed)),
                         .userEarnedReward = Echo(std::move(events.userEarnedReward)),
                     });
  }
  void Load(platform::AdHandle ad, const platform::AdRequest& request) override {
    loads.Started(KindOf(ad));
    inner_.Load(ad, request);
  }
  void Show(platform::AdHandle ad) override { inner_.Show(ad); }
  void Hide(platform::AdHandle ad) override { inner_.Hide(ad); }
  void Destroy(platform::AdHandle ad) override { inner_.Destroy(ad); }
  void SetPosition(platform::AdHandle ad, platform::AdPosition position) override {
    inner_.SetPosition(ad, position);
  }

  LoadsInFlight loads;

 private:
  template <typename... Args>
  std::function<void(Args...)> Echo(std::function<void(Args...)> f) const {
    return twice_ ? Twice(std::move(f)) : f;
  }
  platform::AdHandle Remember(platform::AdHandle ad, const char* kind) {
    std::lock_guard lock(mutex_);
    kinds_[ad.id] = kind;
    return ad;
  }
  std::string KindOf(platform::AdHandle ad) const {
    std::lock_guard lock(mutex_);
    const auto it = kinds_.find(ad.id);
    return it == kinds_.end() ? "?" : it->second;
  }

  platform::SimulatedAdNetwork& inner_;
  const bool twice_;
  mutable std::mutex mutex_;
  std::map<std::uint64_t, std::string> kinds_;
};

// The second simulated network, optionally delivering each callback twice.
class EchoVideoAdNetwork final : public platform::VideoAdNetwork {
 public:
  EchoVideoAdNetwork(platform::SimulatedVideoAdNetwork& inner, bool twice)
      : inner_(inner), twice_(twice) {}

  void Initialize(const std::string& gameId, bool testMode,
                  platform::VideoInitListener listener) override {
    inner_.Initialize(gameId, testMode,
                      {Echo(std::move(listener.complete)), Echo(std::move(listener.failed))});
  }
  void Load(const std::string& unitId, platform::VideoLoadListener listener) override {
    loads.Started("video");
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    inner_.Load(
        unitId,
        {Echo(loads.Answer<const std::string&>("video", answered, std::move(listener.loaded))),
         Echo(loads.Answer<const std::string&, platform::VideoLoadError, const std::string&>(
             "video", answered, std::move(listener.failed)))});
  }
  void Show(const std::string& unitId, platform::VideoShowListener listener) override {
    inner_.Show(unitId, {Echo(std::move(listener.failed)), Echo(std::move(listener.started)),
                         Echo(std::move(listener.clicked)), Echo(std::move(listener.completed))});
  }

  LoadsInFlight loads;

 private:
  template <typename... Args>
  std::function<void(Args...)> Echo(std::function<void(Args...)> f) const {
    return twice_ ? Twice(std::move(f)) : f;
  }

  platform::SimulatedVideoAdNetwork& inner_;
  const bool twice_;
};

platform::SimulatedAdSettings Settings(std::chrono::milliseconds latency, double fillRate,
                                       bool initializeFails) {
  platform::SimulatedAdSettings settings = platform::SimulatedAdSettings::Immediate();
  settings.latency = latency;
  settings.fillRate = fillRate;
  settings.initializeFails = initializeFails;
  settings.countdownSeconds = 0.0;
  return settings;
}

constexpr int kCycling = -1;  // loads fail and start again without end

struct NetworkCase {
  const char* name;
  std::chrono::milliseconds latency;
  double fillRate;
  bool initializeFails;
  bool twice;
  int interstitialLoads;  // loads started of each kind, or kCycling
  int rewardedLoads;
  int videoLoads;
  int rewards;  // rewards the game saw
};

// The facade's world on simulated networks seen through the echoes. The world goes first (the
// destructor resets it), so late events find every unit's gate closed; then the networks stop
// their threads, and only then do the echoes they call through go.
class BadNetworksTest : public AdsFixture, public ::testing::WithParamInterface<NetworkCase> {
 protected:
  BadNetworksTest()
      : echo(simulated, GetParam().twice),
        echoVideo(simulatedVideo, GetParam().twice),
        simulated(Settings(GetParam().latency, GetParam().fillRate, GetParam().initializeFails)),
        simulatedVideo(
            Settings(GetParam().latency, GetParam().fillRate, GetParam().initializeFails)) {
    AdServices& services = AdServices::Of(*world);
    services.Provide(echo, &simulated);
    services.Provide(echoVideo, &simulatedVideo);
  }
  ~BadNetworksTest() override { world.reset(); }

  // Frames for about `seconds` of real time, the networks answering on their threads meanwhile,
  // every card that shows up closed at once.
  void Play(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      for (platform::AdDisplay* display : AdServices::Of(*world).displays()) {
        if (!display->Snapshot().cards.empty()) display->CloseCard();
      }
      Step();
      std::this_thread::sleep_for(2ms);
    }
  }

  // The echoes first, so they outlive the networks' threads that call through them.
  EchoAdNetwork echo;
  EchoVideoAdNetwork echoVideo;
  platform::SimulatedAdNetwork simulated;
  platform::SimulatedVideoAdNetwork simulatedVideo;
};

// Every facade operation, pressed while the networks misbehave: nothing waits on them, the
// overlay comes down, a reward is seen once, and no fallback chain multiplies.
TEST_P(BadNetworksTest, TheGameGoesOnAndNoChainMultiplies) {
  const NetworkCase& c = GetParam();
  world->prefs().SetInt("Cash", 70);
  Build();
  Play(0.2);
  ads->_ShowInterstitialAd();  // nothing loaded yet: these start loading
  ads->_ShowRewardedAd();
  ads->_ShowBannerAd();
  ads->_ShowCustomBanner();
  ads->_ShowVideoAd();
  const long long frames = Time::frameCount;
  Play(1.0);
  EXPECT_GT(Time::frameCount, frames + 30) << "the frames went on";
  ads->_ShowInterstitialAd();  // shows what loaded; with nothing loaded, starts a second chain
  ads->_ShowRewardedAd();
  Play(1.0);
  StepSeconds(5.5);  // the overlay's five seconds
  EXPECT_FALSE(overlay().activeSelf());

  // A chain keeps one load waiting; the two presses above start two chains at most.
  EXPECT_LE(echo.loads.Most("interstitial"), 2);
  EXPECT_LE(echo.loads.Most("rewarded"), 2);
  EXPECT_LE(echoVideo.loads.Most("video"), 2);  // its own chain and a refused show's reload
  const struct {
    int expected;
    int started;
    const char* kind;
  } loads[] = {{c.interstitialLoads, echo.loads.StartedCount("interstitial"), "interstitial"},
               {c.rewardedLoads, echo.loads.StartedCount("rewarded"), "rewarded"},
               {c.videoLoads, echoVideo.loads.StartedCount("video"), "video"}};
  for (const auto& l : loads) {
    if (l.expected == kCycling) {
      EXPECT_GT(l.started, 10) << l.kind << ": the failing chain did cycle";
    } else {
      EXPECT_EQ(l.started, l.expected) << l.kind;
    }
  }
  EXPECT_LE(simulated.liveAds(), 8u) << "the network keeps no pile of ads";
  EXPECT_EQ(log.Count("HandleRewardedAdRewarded event received"), c.rewards);
  EXPECT_EQ(world->prefs().GetInt("Cash"), 70) << "an ad's reward grants nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Misbehaving, BadNetworksTest,
    ::testing::Values(
        NetworkCase{"NeverAnswering", std::chrono::hours(1), 1.0, false, false, 2, 2, 0, 0},
        NetworkCase{"FailingEveryLoad", 5ms, 0.0, false, false, kCycling, kCycling, kCycling, 0},
        NetworkCase{"FailingInitialisation", 5ms, 1.0, true, false, 0, 0, 0, 0},
        NetworkCase{"AnsweringTwice", 5ms, 1.0, false, true, 2, 2, 1, 1},
        NetworkCase{"FailingEveryLoadTwice", 5ms, 0.0, false, true, kCycling, kCycling, kCycling,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shelter::testing
