// AdsManager: what each facade operation does with and without the networks, the overlay's
// texts and timing on real time, banner positions and the test build's ids.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"

namespace shelter::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

// The tests call the facade's operations and check what comes out: the calls the scripted networks
// record, the overlay's state and text, and the public flags. The parameterised suites each vary
// one condition, namely the time scale, which networks are ready, the banner position or the
// configured mode, and spell out the expected calls. Banner and load requests are recorded at
// once, whereas an interstitial or video show comes only after the overlay's two-second wait, so
// tests step 2.1 seconds before looking for it.
class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, TheFirstInterstitialRequestOnlyLoadsTheHighTier) {
  Build();
  // The first frame run by Build starts the network and requests no ads.
  EXPECT_EQ(network.TakeCalls(), Calls{"initialize"});
  ads->_ShowInterstitialAd();
  Step();
  EXPECT_EQ(network.TakeCalls(),
            (Calls{"create interstitial live/interstitial-hf", "load live/interstitial-hf"}));
  // There is no ad to show yet, so the overlay stays away.
  EXPECT_FALSE(overlay().activeSelf());
}

// The parameter is Time::timeScale. At 0 game time stands still, so the overlay can only finish if
// it counts unscaled time.
class AdsOverlayTest : public AdsFixture, public ::testing::WithParamInterface<double> {};

TEST_P(AdsOverlayTest, ReadsLoadingForTwoRealSecondsThenWaitsAndHidesAfterFive) {
  Build();
  ads->_ShowInterstitialAd();
  // The first request only started a load; answering it lets the second request lead to a show.
  network.Loaded("live/interstitial-hf");
  network.TakeCalls();
  Time::timeScale = GetParam();

  ads->_ShowInterstitialAd();
  EXPECT_TRUE(overlay().activeSelf());
  EXPECT_EQ(overlayText(), "Ad is loading. Please Wait...");
  // The steps stop at 1.9, 2.1, 4.9 and 5.1 s, a tenth of a second either side of the show at 2 s
  // and the hiding at 5 s, so a frame more or less does not decide the result.
  StepSeconds(1.9);
  EXPECT_EQ(overlayText(), "Ad is loading. Please Wait...");
  EXPECT_TRUE(network.calls.empty());
  StepSeconds(0.2);
  EXPECT_EQ(overlayText(), "Please Wait...");
  EXPECT_EQ(network.TakeCalls(), Calls{"show live/interstitial-hf"});
  StepSeconds(2.8);
  EXPECT_TRUE(overlay().activeSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(overlay().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(TimeScale, AdsOverlayTest, ::testing::Values(1.0, 0.0),
                         [](const auto& info) { return info.param == 0.0 ? "Paused" : "Running"; });

TEST_F(AdsManagerTest, TwoRequestsWithinFiveSecondsShowTheOverlayOnce) {
  Build();
  ads->_ShowInterstitialAd();
  network.Loaded("live/interstitial-hf");
  ads->_ShowInterstitialAd();  // t = 0: overlay shown
  StepSeconds(3.0);            // the ad was shown at t = 2 and is closed now
  network.Closed("live/interstitial-hf");
  // Closing made the unit request the high tier again; this answers that request so an ad is ready
  // at t = 3.
  network.Loaded("live/interstitial-hf");
  network.TakeCalls();
  ads->_ShowInterstitialAd();  // t = 3: loaded again, overlay already up
  // The text had changed to "Please Wait..." at t = 2, and the second request sets it back.
  EXPECT_EQ(overlayText(), "Ad is loading. Please Wait...");
  StepSeconds(2.1);  // t = 5.1
  // The first request's five seconds end the overlay, even though the second came at t = 3. The
  // second ad is shown at 3 + 2 = 5 s, about the same moment.
  EXPECT_FALSE(overlay().activeSelf());
  EXPECT_EQ(network.TakeCalls(), Calls{"show live/interstitial-hf"});
  // Now at t = 8.6, beyond the 3 + 5 = 8 s at which a second overlay would have ended.
  StepSeconds(3.5);
  EXPECT_FALSE(overlay().activeSelf());
}

// `initializeFails` makes the first network throw and `videoReady` completes the second one's
// start. Both lists hold only calls made from the operation onwards.
struct GateCase {
  const char* name;
  bool initializeFails;
  bool videoReady;
  std::function<void(AdsManager&)> operation;
  Calls adCalls;
  Calls videoCalls;  // after 2.1 s
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class AdsGateTest : public AdsFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdsGateTest, OperationsActOnlyWhenTheirNetworkIsReady) {
  const GateCase& c = GetParam();
  // Has to come before Build, whose first frame initialises the network.
  network.initializeThrows = c.initializeFails;
  Build();
  EXPECT_EQ(ads->adsLoaded, !c.initializeFails);
  if (c.videoReady) video.init.complete();
  EXPECT_EQ(ads->adsInitializer->canShowVideoAds, c.videoReady);
  // Drops the calls of the set-up: both "initialize" lines and the load that a completed video
  // start brings.
  network.TakeCalls();
  video.TakeCalls();

  c.operation(*ads);
  // Long enough for a delayed show to be recorded, so an empty list means no show was waiting.
  StepSeconds(2.1);
  EXPECT_EQ(network.TakeCalls(), c.adCalls);
  EXPECT_EQ(video.TakeCalls(), c.videoCalls);
}

const auto kInterstitial = [](AdsManager& a) { a._ShowInterstitialAd(); };
const auto kBanner = [](AdsManager& a) { a._ShowBannerAd(); };
// Both operations run in one case, so without the network it proves that neither the request nor
// the destroy makes a call.
const auto kDestroyBanner = [](AdsManager& a) {
  a._ShowBannerAd();
  a._DestroyBannerAd();
};
const auto kCustom = [](AdsManager& a) { a._ShowCustomBanner(); };
const auto kRewarded = [](AdsManager& a) { a._ShowRewardedAd(); };
const auto kVideo = [](AdsManager& a) { a._ShowVideoAd(); };

// Only the rewarded operation falls back to video, and only when the first network failed:
// RewardedWithSdk has video ready too, yet it loads a rewarded ad. InterstitialWithoutSdk has
// video ready and still does nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsGateTest,
    ::testing::Values(
        GateCase{"InterstitialWithoutSdk", true, true, kInterstitial, {}, {}},
        GateCase{"BannerWithoutSdk", true, false, kDestroyBanner, {}, {}},
        GateCase{"CustomBannerWithoutSdk", true, false, kCustom, {}, {}},
        GateCase{
            "BannerWithSdk",
            false,
            false,
            kDestroyBanner,
            {"create banner live/banner 320x50 Top", "load live/banner", "destroy live/banner"},
            {}},
        GateCase{"RewardedWithSdk",
                 false,
                 true,
                 kRewarded,
                 {"create rewarded live/rewarded-hf", "load live/rewarded-hf"},
                 {}},
        GateCase{
            "RewardedFallsBackToVideo", true, true, kRewarded, {}, {"show Interstitial_Android"}},
        GateCase{"RewardedWithNothingReady", true, false, kRewarded, {}, {}},
        GateCase{"VideoWhenReady", false, true, kVideo, {}, {"show Interstitial_Android"}},
        GateCase{"VideoBeforeTheSecondNetwork", false, false, kVideo, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, TheVideoPathShowsTheOverlayWithoutAReadinessCheck) {
  Build();
  ads->adsInitializer->canShowVideoAds = true;  // as set in the scene, before the network answers
  ads->_ShowVideoAd();
  EXPECT_TRUE(overlay().activeSelf());
  EXPECT_EQ(overlayText(), "Ad is loading. Please Wait...");
  StepSeconds(2.1);
  EXPECT_EQ(overlayText(), "Please Wait...");
  // No "load" line comes before the show: the request goes through the overlay to the network
  // although no video was ever loaded.
  EXPECT_EQ(video.TakeCalls(), (Calls{"initialize game-live live", "show Interstitial_Android"}));
}

// `resets` are applied in order after Build and before the banner is requested; `created` is the
// position name expected in the "create" line.
struct PositionCase {
  const char* name;
  const char* configured;
  std::vector<BannerPosition> resets;
  const char* created;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class BannerPositionTest : public AdsFixture, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(BannerPositionTest, ANewBannerTakesTheFirstFlagSetInPrecedenceOrder) {
  const PositionCase& c = GetParam();
  std::string text = AdsConfig("live");
  // 9 is the length of "TopCenter", which occurs in the text only as the value of
  // `banner_position`.
  text.replace(text.find("TopCenter"), 9, c.configured);
  UseConfig(text);
  Build();
  for (BannerPosition position : c.resets) ads->_ResetBannerPosition(position);
  network.TakeCalls();
  ads->_ShowBannerAd();
  // No earlier banner has to be destroyed, so the first line is the "create".
  EXPECT_EQ(network.TakeCalls().front(),
            std::string("create banner live/banner 320x50 ") + c.created);
}

// A reset does not clear the configured position, so the two compete: TopCenter with a reset to
// BottomLeft still gives Top, and TopRight with a reset to BottomCenter gives Bottom. The cast 9
// leaves the configured corner in force.
INSTANTIATE_TEST_SUITE_P(
    Cases, BannerPositionTest,
    ::testing::Values(
        PositionCase{"TopCenterStaysFirst", "TopCenter", {BannerPosition::BottomLeft}, "Top"},
        PositionCase{"Configured", "BottomRight", {}, "BottomRight"},
        PositionCase{
            "BottomCenterBeforeCorners", "TopRight", {BannerPosition::BottomCenter}, "Bottom"},
        PositionCase{
            "TopLeftBeforeBottomRight", "BottomRight", {BannerPosition::TopLeft}, "TopLeft"},
        PositionCase{"NotAPosition", "BottomLeft", {static_cast<BannerPosition>(9)}, "BottomLeft"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ResettingThePositionMovesTheBannerOnlyWhenShowingBannerIsSet) {
  Build();
  ads->_ShowBannerAd();
  network.TakeCalls();
  ads->_ResetBannerPosition(BannerPosition::BottomRight);
  // The banner has been requested but `showingBanner` is not set, so the reset makes no call to
  // the network.
  EXPECT_TRUE(network.TakeCalls().empty());
  // Set by hand, as no load event is fired in this test.
  ads->adBanner->showingBanner = true;
  ads->_ResetBannerPosition(BannerPosition::TopLeft);
  EXPECT_EQ(network.TakeCalls(), Calls{"move live/banner TopLeft"});
}

// `initialize` is the whole recorded line, game id and test or live word included. `firstUnits`
// starts with two interstitial lines, because the test makes the first tier fail.
struct ModeCase {
  const char* name;
  const char* mode;
  platform::OsKind os;
  const char* initialize;
  const char* videoUnit;
  Calls firstUnits;  // unit ids of the interstitial, banner, rectangle and rewarded requests
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class AdsModeTest : public AdsFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AdsModeTest, TestBuildsUseTheNetworksTestUnitsWhateverWasHandedOver) {
  const ModeCase& c = GetParam();
  UseConfig(AdsConfig(c.mode));
  // Set before Build, since in test mode the OS kind decides the video game id.
  device.SetOsKind(c.os);
  Build();
  video.init.complete();
  EXPECT_EQ(video.TakeCalls(), (Calls{c.initialize, std::string("load ") + c.videoUnit}));

  network.TakeCalls();
  ads->_ShowInterstitialAd();
  // Found without a unit id, because the id depends on the mode; the interstitial just requested
  // is the only ad so far.
  network.Failed(network.Newest());  // the chain's next tier uses the test unit too
  ads->_ShowBannerAd();
  ads->_ShowCustomBanner();
  ads->_ShowRewardedAd();
  Calls created;
  for (const std::string& call : network.TakeCalls()) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that drops the "load" lines.
    if (call.rfind("create ", 0) == 0) created.push_back(call);
  }
  EXPECT_EQ(created, c.firstUnits);
}

// The test units have no tiers, so hf and its fallback mf give the same interstitial line twice;
// in live mode the ids end in -hf and -mf. The phone cases differ only in the video game id and
// unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsModeTest,
    ::testing::Values(
        ModeCase{"TestOnAndroid",
                 "test",
                 platform::OsKind::Android,
                 "initialize game-test-android test",
                 "Interstitial_Android",
                 {"create interstitial test/interstitial", "create interstitial test/interstitial",
                  "create banner test/banner 320x50 Top", "create banner test/rect 300x250 TopLeft",
                  "create rewarded test/rewarded"}},
        ModeCase{"TestOnIPhone",
                 "test",
                 platform::OsKind::IPhone,
                 "initialize game-test-ios test",
                 "Interstitial_iOS",
                 {"create interstitial test/interstitial", "create interstitial test/interstitial",
                  "create banner test/banner 320x50 Top", "create banner test/rect 300x250 TopLeft",
                  "create rewarded test/rewarded"}},
        ModeCase{
            "Live",
            "live",
            platform::OsKind::Android,
            "initialize game-live live",
            "Interstitial_Android",
            {"create interstitial live/interstitial-hf", "create interstitial live/interstitial-mf",
             "create banner live/banner 320x50 Top", "create banner live/rect-lf 300x250 TopLeft",
             "create rewarded live/rewarded-hf"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, RegistersItselfAndIsReachableAfterASecondFacadeIsBuilt) {
  Build();
  EXPECT_EQ(AdsManager::instance.get(), ads);
  // No frame is stepped before the check: a facade registers itself while its object is being
  // built, not on its first frame.
  AdsManager& second = BuildAdsObject(config);
  EXPECT_EQ(AdsManager::instance.get(), &second);  // the newest one wins
}

}  // namespace
}  // namespace shelter::testing
