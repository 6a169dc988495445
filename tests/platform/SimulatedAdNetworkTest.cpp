// SimulatedAdNetwork: which loads fill, what is on screen, and that every event comes from the
// network's own thread, also when a handler calls the network again.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "EventLog.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/SimulatedAdNetwork.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::EventLog;

// The handlers hold a reference to `log` and run on the network's thread, so the log has to
// outlive the network. The tests here declare it first, which makes the network go first at the
// end of the scope.
AdEvents Recording(EventLog& log) {
  return AdEvents{
      .loaded = [&log] { log.Add("loaded"); },
      .failedToLoad = [&log](const AdError& e) { log.Add("failed " + std::to_string(e.code)); },
      .closed = [&log] { log.Add("closed"); },
      .userEarnedReward =
          [&log](const AdReward& r) {
            // The amount is cut to a whole number, so the expected text reads "reward 10 coins"
            // with no decimals.
            log.Add("reward " + std::to_string(int(r.amount)) + " " + r.type);
          },
  };
}

enum class Kind { Banner, Interstitial, Rewarded };

// Only banners take a size and a position; the fixed values do for the loading tests, which do not
// look at the screen.
AdHandle Make(SimulatedAdNetwork& network, Kind kind, const std::string& unitId) {
  switch (kind) {
    case Kind::Banner: return network.CreateBannerView(unitId, kBannerAdSize, AdPosition::Top);
    case Kind::Interstitial: return network.CreateInterstitial(unitId);
    case Kind::Rewarded: return network.CreateRewarded(unitId);
  }
  // The switch returns for each kind, so this is reached only by a value outside the enumeration.
  return {};
}

// `failingUnits` is stronger than `fillRate`: a listed unit fails even at rate 1.0, while units
// not on the list still follow the rate.
struct LoadCase {
  const char* name;
  Kind kind;
  double fillRate;
  std::vector<std::string> failingUnits;
  const char* unitId;
  const char* expected;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class SimulatedAdLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SimulatedAdLoad, FillsOrFailsAsConfiguredOnTheNetworksThread) {
  const LoadCase& c = GetParam();
  SimulatedAdSettings settings = SimulatedAdSettings::Immediate();
  settings.fillRate = c.fillRate;
  settings.failingUnits = c.failingUnits;
  EventLog log;
  SimulatedAdNetwork network(settings);
  const AdHandle ad = Make(network, c.kind, c.unitId);
  // Subscribing comes before loading, because the answer arrives on another thread and could
  // otherwise come before anyone listens.
  network.Subscribe(ad, Recording(log));
  network.Load(ad, AdRequest{});
  ASSERT_TRUE(log.WaitFor(1));
  // The first wait shows that an event came; this one shows that no more are on the way, so the
  // comparison of the whole list below also catches a second event.
  ASSERT_TRUE(network.WaitIdle(5s));
  EXPECT_EQ(log.events(), std::vector<std::string>{c.expected});
  EXPECT_TRUE(log.NoneOnThisThread());
  // An ad whose load failed is spent: the network keeps nothing of it.
  EXPECT_EQ(network.liveAds(), std::string(c.expected) == "loaded" ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimulatedAdLoad,
    ::testing::Values(
        LoadCase{"BannerFills", Kind::Banner, 1.0, {}, "unit/a", "loaded"},
        LoadCase{"InterstitialFills", Kind::Interstitial, 1.0, {}, "unit/a", "loaded"},
        LoadCase{"RewardedFills", Kind::Rewarded, 1.0, {}, "unit/a", "loaded"},
        LoadCase{"NothingFillsAtRateZero", Kind::Interstitial, 0.0, {}, "unit/a", "failed 3"},
        LoadCase{
            "FailingUnitFailsAtFullRate", Kind::Rewarded, 1.0, {"unit/a"}, "unit/a", "failed 3"},
        LoadCase{"OtherUnitsStillFill", Kind::Banner, 1.0, {"unit/a"}, "unit/b", "loaded"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatedAdNetwork, TheFillDrawRepeatsWithTheSameSeed) {
  // Each call builds a new network, so the draw starts again from the seed and nothing carries
  // over from the previous run.
  const auto outcomes = [](std::uint32_t seed) {
    SimulatedAdSettings settings = SimulatedAdSettings::Immediate();
    settings.fillRate = 0.5;
    settings.seed = seed;
    EventLog log;
    SimulatedAdNetwork network(settings);
    for (int i = 0; i < 40; ++i) {
      const AdHandle ad = network.CreateInterstitial("unit");
      network.Subscribe(ad, Recording(log));
      network.Load(ad, AdRequest{});
      // The log keeps all events, so request i is answered when the total reaches i + 1.
      EXPECT_TRUE(log.WaitFor(i + 1));  // one at a time, so the order is the request order
    }
    return log.events();
  };
  const std::vector<std::string> first = outcomes(7);
  EXPECT_EQ(outcomes(7), first);
  // Two runs that only filled or only failed would be equal without proving anything, so both
  // outcomes have to occur in the 40 draws.
  EXPECT_NE(std::count(first.begin(), first.end(), "loaded"), 0);
  EXPECT_NE(std::count(first.begin(), first.end(), "failed 3"), 0);
}

TEST(SimulatedAdNetwork, AnswersOnlyAfterItsLatencyAndDropsWhatIsPendingWhenItGoes) {
  EventLog log;
  {
    SimulatedAdSettings settings;
    settings.latency = 60s;
    SimulatedAdNetwork network(settings);
    const AdHandle ad = network.CreateInterstitial("unit");
    network.Subscribe(ad, Recording(log));
    network.Load(ad, AdRequest{});
    // A false result means the request is still waiting for its 60 seconds. Leaving the block then
    // destroys the network with that request pending, and the log outside shows whether its
    // handler was called.
    EXPECT_FALSE(network.WaitIdle(50ms));
  }
  EXPECT_TRUE(log.events().empty());
}

TEST(SimulatedAdNetwork, InitialisationThrowsWhenConfiguredToFailAndOtherwiseCompletesLater) {
  SimulatedAdSettings failing = SimulatedAdSettings::Immediate();
  failing.initializeFails = true;
  SimulatedAdNetwork broken(failing);
  // Failure is thrown out of the call itself, on the caller's thread, whereas success is reported
  // later through the callback on the network's thread.
  EXPECT_THROW(broken.Initialize([] {}), AdNetworkError);

  EventLog log;
  SimulatedAdNetwork network(SimulatedAdSettings::Immediate());
  network.Initialize([&log] { log.Add("ready"); });
  ASSERT_TRUE(log.WaitFor(1));
  EXPECT_TRUE(log.NoneOnThisThread());
}

TEST(SimulatedAdNetwork, AnInterstitialCardShowsOnceAndReportsItsClosing) {
  EventLog log;
  SimulatedAdNetwork network(SimulatedAdSettings::Immediate());
  const AdHandle ad = network.CreateInterstitial("unit/i");
  network.Subscribe(ad, Recording(log));
  {
    LogCapture capture;
    network.Show(ad);  // not loaded yet: refused
    EXPECT_TRUE(capture.Contains("has not loaded"));
  }
  EXPECT_TRUE(network.Snapshot().cards.empty());

  network.Load(ad, AdRequest{});
  // The count covers all events since the start: the load is the first and the closing below the
  // second.
  ASSERT_TRUE(log.WaitFor(1));
  network.Show(ad);
  // No wait is needed between Show and this snapshot: the card is on screen as soon as Show
  // returns.
  const AdScreenState shown = network.Snapshot();
  ASSERT_EQ(shown.cards.size(), 1u);
  EXPECT_EQ(shown.cards[0].kind, AdCardKind::Interstitial);
  EXPECT_EQ(shown.cards[0].unitId, "unit/i");

  network.CloseCard();
  ASSERT_TRUE(log.WaitFor(2));
  EXPECT_EQ(log.events(), (std::vector<std::string>{"loaded", "closed"}));
  EXPECT_TRUE(network.Snapshot().cards.empty());
  // Closing uses up the ad as a failed load does. The handle in the test then refers to nothing
  // the network keeps, and showing it again has no effect on the screen.
  EXPECT_EQ(network.liveAds(), 0u);
  network.Show(ad);  // a closed card is spent
  EXPECT_TRUE(network.Snapshot().cards.empty());
}

struct RewardCase {
  const char* name;
  double countdownSeconds;
  std::vector<std::string> expected;
};

void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class SimulatedRewardedCard : public ::testing::TestWithParam<RewardCase> {};

// The close event comes in both cases; only the reward depends on the countdown, and it is
// reported before the closing.
TEST_P(SimulatedRewardedCard, PaysOnlyWhenClosedAfterItsCountdown) {
  SimulatedAdSettings settings = SimulatedAdSettings::Immediate();
  settings.countdownSeconds = GetParam().countdownSeconds;
  EventLog log;
  SimulatedAdNetwork network(settings);
  const AdHandle ad = network.CreateRewarded("unit/r");
  network.Subscribe(ad, Recording(log));
  network.Load(ad, AdRequest{});
  ASSERT_TRUE(log.WaitFor(1));
  network.Show(ad);
  const AdScreenState shown = network.Snapshot();
  ASSERT_EQ(shown.cards.size(), 1u);
  EXPECT_EQ(shown.cards[0].kind, AdCardKind::Rewarded);
  // Compares two conditions, not two times: a countdown of 0 leaves nothing to wait for, while one
  // of 1000 seconds is still running at this point.
  EXPECT_EQ(shown.cards[0].secondsLeft > 0.0, GetParam().countdownSeconds > 0.0);
  network.CloseCard();
  ASSERT_TRUE(log.WaitFor(GetParam().expected.size()));
  // Waits out anything still queued, so that a reward paid too late in the skipped case would also
  // reach the log.
  ASSERT_TRUE(network.WaitIdle(5s));
  EXPECT_EQ(log.events(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimulatedRewardedCard,
    ::testing::Values(RewardCase{"CountdownOver", 0.0, {"loaded", "reward 10 coins", "closed"}},
                      RewardCase{"SkippedEarly", 1000.0, {"loaded", "closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatedAdNetwork, BannerStripsAppearOnlyWhenLoadedAndShownAndFollowTheirPosition) {
  EventLog log;
  SimulatedAdNetwork network(SimulatedAdSettings::Immediate());
  const AdHandle early =
      network.CreateBannerView("unit/early", kMediumRectangleAdSize, AdPosition::TopLeft);
  const AdHandle late = network.CreateBannerView("unit/late", kBannerAdSize, AdPosition::Bottom);
  network.Subscribe(early, Recording(log));
  network.Subscribe(late, Recording(log));
  network.Show(early);  // before its load: shows once it has loaded
  network.Load(early, AdRequest{});
  network.Load(late, AdRequest{});
  // One event comes from each banner. Both write the same text, so their order does not matter.
  ASSERT_TRUE(log.WaitFor(2));

  AdScreenState state = network.Snapshot();
  ASSERT_EQ(state.strips.size(), 1u);  // `late` loaded but nobody showed it
  EXPECT_EQ(state.strips[0].unitId, "unit/early");
  EXPECT_EQ(state.strips[0].size, kMediumRectangleAdSize);
  EXPECT_EQ(state.strips[0].position, AdPosition::TopLeft);

  network.Show(late);
  // The banner is already on screen here, so the new position has to replace the one it was
  // created with.
  network.SetPosition(late, AdPosition::BottomRight);
  network.Hide(early);
  state = network.Snapshot();
  ASSERT_EQ(state.strips.size(), 1u);
  EXPECT_EQ(state.strips[0].unitId, "unit/late");
  EXPECT_EQ(state.strips[0].position, AdPosition::BottomRight);

  network.Destroy(late);
  EXPECT_TRUE(network.Snapshot().strips.empty());
  // The one left is `early`: hiding takes a banner off the screen but keeps the ad, and only
  // Destroy gives it up.
  EXPECT_EQ(network.liveAds(), 1u);
}

TEST(SimulatedAdNetwork, CardsCloseThemselvesWhenConfigured) {
  SimulatedAdSettings settings = SimulatedAdSettings::Immediate();
  // Nothing in this test calls CloseCard, so the second event can come only from the card's own
  // timer of 10 milliseconds.
  settings.closeAfterSeconds = 0.01;
  EventLog log;
  SimulatedAdNetwork network(settings);
  const AdHandle ad = network.CreateInterstitial("unit");
  network.Subscribe(ad, Recording(log));
  network.Load(ad, AdRequest{});
  ASSERT_TRUE(log.WaitFor(1));
  network.Show(ad);
  ASSERT_TRUE(log.WaitFor(2));
  EXPECT_EQ(log.events().back(), "closed");
  EXPECT_TRUE(network.Snapshot().cards.empty());
}

// The workers wait on a clock of nanoseconds: a configured time past what it holds (or no
// number at all) once overflowed it, and a request due in a hundred thousand years came at once.
TEST(SimulatedAdSettings, ConfiguredTimesStayWithinADay) {
  struct Case {
    // The lines placed under the [ads.simulated] heading; the other fields are the settings
    // expected from them.
    const char* toml;
    std::chrono::milliseconds latency;
    double countdown;
    double closeAfter;
  };
  // The empty row shows the defaults. A latency of 5 is raised to 100 ms, and a negative countdown
  // or one that is not a number becomes 0. Values above a day are cut to it: 90000 seconds becomes
  // 86400, as do infinity and 1e300.
  const Case cases[] = {
      {"", 400ms, 5.0, 0.0},
      {"latency_ms = 5\ncountdown_seconds = -3.0", 100ms, 0.0, 0.0},
      {"latency_ms = 4444444444444444444", 24h, 5.0, 0.0},
      {"countdown_seconds = nan\nclose_after_seconds = inf", 400ms, 0.0, 86400.0},
      {"countdown_seconds = 1e300\nclose_after_seconds = 90000", 400ms, 86400.0, 86400.0},
  };
  // Console logging is off only for the loop. The EXPECT checks do not leave the test when they
  // fail, so the call that turns it back on is still reached.
  Log::SetConsole(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toml);
    const SimulatedAdSettings settings = SimulatedAdSettings::FromConfig(
        Config::Parse(std::string("[ads.simulated]\n") + c.toml, "t.toml"), "ads.simulated");
    EXPECT_EQ(settings.latency, c.latency);
    EXPECT_EQ(settings.countdownSeconds, c.countdown);
    EXPECT_EQ(settings.closeAfterSeconds, c.closeAfter);
  }
  Log::SetConsole(true);

  EventLog log;
  // The same huge latency is now given to a running network. Cut to 24 hours it is still far off,
  // so an answer within 200 ms would mean that the time had overflowed.
  SimulatedAdNetwork network(SimulatedAdSettings::FromConfig(
      Config::Parse("[ads.simulated]\nlatency_ms = 4444444444444444444\n", "t.toml"),
      "ads.simulated"));
  const AdHandle ad = network.CreateInterstitial("unit");
  network.Subscribe(ad, Recording(log));
  network.Load(ad, AdRequest{});
  EXPECT_FALSE(log.WaitFor(1, 200ms));
}

// The game's fallback chains request the next ad from inside the failure handler, on the
// network's thread, and never destroy the ads they replace.
TEST(SimulatedAdNetworkThreads, HandlersMayCallTheNetworkAndFailedAdsAreNotKept) {
  SimulatedAdSettings settings = SimulatedAdSettings::Immediate();
  // At rate 0 each request fails, so each handler call leads to the next request and the chain
  // keeps going until its own limit.
  settings.fillRate = 0.0;
  EventLog log;
  SimulatedAdNetwork network(settings);
  // A named std::function, because the handler has to call the same function again. It is captured
  // by reference and must therefore still exist while handlers run.
  std::function<void()> request = [&] {
    const AdHandle ad = network.CreateInterstitial("unit/" + std::to_string(log.events().size()));
    network.Subscribe(ad, AdEvents{.failedToLoad = [&](const AdError&) {
                        log.Add("failed");
                        // The failure is logged before the check, so the 200th entry makes the
                        // condition false and the chain ends at exactly 200.
                        if (log.events().size() < 200) request();
                      }});
    network.Load(ad, AdRequest{});
  };
  request();
  // Meanwhile the main thread keeps reading the screen, as the ad screen does each frame.
  while (log.events().size() < 200) {
    EXPECT_TRUE(network.Snapshot().cards.empty());
    // The handler creates the next ad while it is still being told of the failure. At most one
    // live ad therefore means that the failed one was dropped before its handler was called.
    EXPECT_LE(network.liveAds(), 1u);
  }
  // The count reaches 200 inside the last handler, which may still be running. Waiting here lets
  // it finish before `request`, which it refers to, is destroyed.
  ASSERT_TRUE(network.WaitIdle(5s));
  EXPECT_EQ(network.liveAds(), 0u);
}

}  // namespace
}  // namespace platform
