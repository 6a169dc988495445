// The ad units: the tier chains of the interstitial and the rewarded ad, the medium rectangle,
// the earned reward, the video unit's reloads, and callbacks that come after a unit is gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"

namespace shelter::testing {
namespace {

using Calls = std::vector<std::string>;

// The tests make requests through the facade or directly on a unit, answer them by firing events
// on the scripted networks, and compare the calls that result. TierChainTest runs the same
// scenarios on the interstitial and the rewarded unit; ChainCase holds the words and ids that
// differ, and whether a closed ad is destroyed before the next request. AdUnitsTest covers the
// banners, the reward, the video unit and late callbacks. No event comes unasked, so the order of
// the Failed, Loaded and Closed lines is the whole schedule, and each TakeCalls marks the end of a
// step.
struct ChainCase {
  const char* name;
  const char* kind;    // "interstitial" or "rewarded"
  const char* prefix;  // unit id prefix
  bool destroysClosed;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the struct's bytes.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class TierChainTest : public AdsFixture, public ::testing::WithParamInterface<ChainCase> {
 protected:
  // Goes to the unit itself, past the facade and its overlay wait, so a "show" line is recorded at
  // once and no frames need stepping.
  void Show() {
    if (std::string(GetParam().kind) == "interstitial") {
      ads->adInterstitial->ShowInterstitial();
    } else {
      ads->adRewarded->ShowRewardedVideo();
    }
  }
  // For the rewarded case, "live/rewarded-" and "mf" give "live/rewarded-mf".
  std::string Unit(const char* tier) const { return std::string(GetParam().prefix) + tier; }
  // The two lines one tier request leaves, in order: the ad is created, then loaded.
  Calls Request(const char* tier) const {
    return {std::string("create ") + GetParam().kind + " " + Unit(tier), "load " + Unit(tier)};
  }
};

TEST_P(TierChainTest, FallsBackHighMediumLowAndStartsAgainAtTheTopAfterAShow) {
  Build();
  network.TakeCalls();
  Show();
  // With nothing loaded, a show request turns into a load of the high tier.
  EXPECT_EQ(network.TakeCalls(), Request("hf"));
  network.Failed(Unit("hf"));
  EXPECT_EQ(network.TakeCalls(), Request("mf"));
  network.Failed(Unit("mf"));
  EXPECT_EQ(network.TakeCalls(), Request("lf"));
  network.Loaded(Unit("lf"));
  // A loaded ad waits for the next show request; loading alone shows nothing.
  EXPECT_TRUE(network.TakeCalls().empty());

  Show();
  EXPECT_EQ(network.TakeCalls(), Calls{"show " + Unit("lf")});
  network.Closed(Unit("lf"));
  Calls afterClose = Request("hf");
  // The interstitial unit destroys the closed ad before it asks for the high tier, so that line
  // goes in front; the rewarded unit only makes the new request.
  if (GetParam().destroysClosed) afterClose.insert(afterClose.begin(), "destroy " + Unit("lf"));
  EXPECT_EQ(network.TakeCalls(), afterClose);

  // The low tier's ad was shown: it is never handed over again; nothing else is loaded yet.
  Show();
  // The high tier requested on closing is still unanswered, and that does not hold back another
  // request for it.
  EXPECT_EQ(network.TakeCalls(), Request("hf"));
}

TEST_P(TierChainTest, AllTiersFailingCycleWithoutEnd) {
  Build();
  Show();
  network.TakeCalls();
  Calls created;
  // Each failure makes the next request inside the Failed call, so the loop can go twice round the
  // chain without stepping a frame.
  for (const char* tier : {"hf", "mf", "lf", "hf", "mf", "lf"}) {
    network.Failed(Unit(tier));
    // The first line after a failure is the next tier's "create": hf gives mf, mf gives lf, and lf
    // leads back to hf.
    created.push_back(network.TakeCalls().front());
  }
  EXPECT_EQ(created, (Calls{Request("mf")[0], Request("lf")[0], Request("hf")[0], Request("mf")[0],
                            Request("lf")[0], Request("hf")[0]}));
}

TEST_P(TierChainTest, TheHighestLoadedTierIsShownFirst) {
  Build();
  Show();
  network.Failed(Unit("hf"));
  network.Loaded(Unit("mf"));
  network.TakeCalls();
  Show();  // medium is loaded, high is not
  // A single line: showing the medium tier does not also request the missing high one.
  EXPECT_EQ(network.TakeCalls(), Calls{"show " + Unit("mf")});
}

// The last argument turns each case name into part of the test's name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Units, TierChainTest,
    ::testing::Values(ChainCase{"Interstitial", "interstitial", "live/interstitial-", true},
                      ChainCase{"Rewarded", "rewarded", "live/rewarded-", false}),
    [](const auto& info) { return std::string(info.param.name); });

class AdUnitsTest : public AdsFixture {};

TEST_F(AdUnitsTest, RequestingTheMediumRectangleTwiceReplacesTheShownOne) {
  Build();
  network.TakeCalls();
  ads->_ShowCustomBanner();
  network.Loaded("live/rect-lf");
  // Unlike the chained units, the rectangle is shown by its load event, with no second request.
  EXPECT_EQ(network.TakeCalls(), (Calls{"create banner live/rect-lf 300x250 TopLeft",
                                        "load live/rect-lf", "show live/rect-lf"}));
  ads->_ShowCustomBanner();
  network.Loaded("live/rect-lf");
  // The old view is destroyed before the new one is created, so the two never exist side by side.
  EXPECT_EQ(network.TakeCalls(),
            (Calls{"destroy live/rect-lf", "create banner live/rect-lf 300x250 TopLeft",
                   "load live/rect-lf", "show live/rect-lf"}));
  EXPECT_TRUE(ads->adBannerCustom->showingBanner_lf);
  EXPECT_FALSE(ads->adBannerCustom->showingBanner_mf);

  ads->_DestroyCustomBannerAd();
  EXPECT_EQ(network.TakeCalls(), Calls{"destroy live/rect-lf"});
  EXPECT_FALSE(ads->adBannerCustom->showingBanner_lf);
}

TEST_F(AdUnitsTest, AFailedMediumRectangleIsNotRetriedNorDestroyed) {
  Build();
  ads->_ShowCustomBanner();
  network.Failed("live/rect-lf");
  // The failure clears the flag but leaves the view in place, which the rest of the test depends
  // on.
  EXPECT_FALSE(ads->adBannerCustom->showingBanner_lf);
  network.TakeCalls();
  ads->_DestroyCustomBannerAd();
  // The destroy request makes no call because nothing is showing, although the failed view still
  // exists.
  EXPECT_TRUE(network.TakeCalls().empty());
  ads->_ShowCustomBanner();  // the next request replaces the failed view
  EXPECT_EQ(network.TakeCalls(),
            (Calls{"destroy live/rect-lf", "create banner live/rect-lf 300x250 TopLeft",
                   "load live/rect-lf"}));
}

TEST_F(AdUnitsTest, TheStandardBannerShowsOnLoadOnlyWhileItMayAndIsNotRetried) {
  Build();
  ads->_ShowBannerAd();
  network.Loaded("live/banner");
  EXPECT_EQ(network.TakeCalls().back(), "show live/banner");
  ads->_ShowBannerAd();
  network.Failed("live/banner");
  EXPECT_FALSE(ads->adBanner->canShowBanner);
  // The list ends with the load: a retry after the failure would have added another "create".
  EXPECT_EQ(
      network.TakeCalls(),
      (Calls{"destroy live/banner", "create banner live/banner 320x50 Top", "load live/banner"}));
}

TEST_F(AdUnitsTest, AnEarnedRewardIsOnlyLogged) {
  Build();
  ads->_ShowRewardedAd();
  const platform::AdHandle ad = network.Newest("live/rewarded-hf");
  network.Loaded(ad);
  // Asks the unit for the medium tier directly, so two rewarded ads exist at once and each can pay
  // under its own handle.
  ads->adRewarded->RequestRewardedVideoAd_mf();
  const platform::AdHandle other = network.Newest("live/rewarded-mf");
  network.TakeCalls();
  log.Clear();
  network.Reward(ad, 10.0, "coins");
  network.Reward(ad, 10.0, "coins");  // a network repeating itself: one ad, one reward
  network.Reward(other, 2.5, "gems");
  EXPECT_TRUE(network.calls.empty());
  EXPECT_TRUE(analytics.events().empty());
  // Three events, two lines: the repeat for `ad` is dropped, while `other` still counts as an ad
  // of its own.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "HandleRewardedAdRewarded event received for 10 coins");
  EXPECT_EQ(log.lines()[1].text, "HandleRewardedAdRewarded event received for 2.5 gems");
  EXPECT_TRUE(ads->adRewarded->adisLoaded_hf);  // still there to be shown
}

TEST_F(AdUnitsTest, TheVideoUnitReloadsAfterLoadAndShowFailuresButNotAfterACompletedShow) {
  Build();
  // Completing the initialisation is what makes the video unit ask for its first ad.
  video.init.complete();
  EXPECT_TRUE(log.Contains("Video ads initialization complete."));
  EXPECT_TRUE(log.Contains("Loading Ad: Interstitial_Android"));
  video.TakeCalls();

  video.load.failed("Interstitial_Android", platform::VideoLoadError::NoFill, "no fill");
  EXPECT_TRUE(log.Contains("Error loading Ad Unit: Interstitial_Android - NoFill - no fill"));
  EXPECT_EQ(video.TakeCalls(), Calls{"load Interstitial_Android"});

  ads->_ShowVideoAd();
  // Passes the facade's two-second wait, after which the show reaches the network and `video.show`
  // holds its listener.
  StepSeconds(2.1);
  EXPECT_TRUE(log.Contains("Showing Ad: Interstitial_Android"));
  video.show.failed("Interstitial_Android", platform::VideoShowError::NotReady, "not ready");
  EXPECT_TRUE(log.Contains("Error showing Ad Unit Interstitial_Android: NotReady - not ready"));
  // The second line is the reload caused by the failed show.
  EXPECT_EQ(video.TakeCalls(), (Calls{"show Interstitial_Android", "load Interstitial_Android"}));

  video.load.loaded("Interstitial_Android");
  video.show.started("Interstitial_Android");
  video.show.completed("Interstitial_Android", platform::VideoShowCompletion::Completed);
  EXPECT_TRUE(video.TakeCalls().empty());
}

TEST_F(AdUnitsTest, AFailedSecondNetworkKeepsTheVideoOff) {
  Build();
  video.init.failed(platform::VideoInitError::InvalidArgument, "bad game id");
  EXPECT_FALSE(ads->adsInitializer->canShowVideoAds);
  EXPECT_TRUE(log.Contains("Video ads initialization failed: InvalidArgument - bad game id"));
  ads->_ShowVideoAd();
  StepSeconds(2.1);
  // Nothing was taken since Build, so this is the network's complete record: no load and no show
  // followed the failure.
  EXPECT_EQ(video.TakeCalls(), Calls{"initialize game-live live"});
}

TEST_F(AdUnitsTest, CallbacksArrivingAfterTheUnitsAreGoneDoNothing) {
  Build();
  ads->_ShowInterstitialAd();
  // The handle is kept so that the event can be aimed at this ad once its unit is gone.
  const platform::AdHandle pending = network.Newest("live/interstitial-hf");
  Destroy(ads->gameObject());
  Step();
  network.TakeCalls();
  log.Clear();
  network.Failed(pending);  // would start the next tier on a destroyed unit
  video.init.complete();    // would ask the destroyed video unit to load
  EXPECT_TRUE(network.calls.empty());
  // The video calls were not taken, so the line from Build is still there; a load by the destroyed
  // unit would make it two.
  EXPECT_TRUE(video.calls.size() == 1 && video.calls[0] == "initialize game-live live");
  EXPECT_EQ(log.lines().size(), 0u);
}

}  // namespace
}  // namespace shelter::testing
