// The facade and its units against the simulated networks, whose events arrive on their own
// threads while the main loop steps the world, reads the flags and draws the ad screen. Run
// under the thread sanitizer (make test-tsan).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "AdsFixture.h"
#include "ads/AdScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedVideoAdNetwork.h"

namespace shelter::testing {
namespace {

using namespace std::chrono_literals;

platform::SimulatedAdSettings Instant(double fillRate) {
  platform::SimulatedAdSettings settings = platform::SimulatedAdSettings::Immediate();
  settings.fillRate = fillRate;
  settings.countdownSeconds = 0.0;
  return settings;
}

// The world of AdsFixture with the simulated networks in place of the scripted ones. The
// networks are members declared before the world, so their threads outlive it: events still
// pending when the world goes must find every unit's gate closed.
class SimulatedAdsTest : public AdsFixture {
 protected:
  explicit SimulatedAdsTest(double fillRate = 1.0)
      : simulated(Instant(fillRate)), simulatedVideo(Instant(fillRate)) {
    AdServices& services = AdServices::Of(*world);
    services.Provide(simulated, &simulated);
    services.Provide(simulatedVideo, &simulatedVideo);
  }
  ~SimulatedAdsTest() override { world.reset(); }

  // Lets the networks' threads answer, then runs a frame so the screen shows the result.
  void Settle() {
    ASSERT_TRUE(simulated.WaitIdle(5s));
    ASSERT_TRUE(simulatedVideo.WaitIdle(5s));
    Step();
  }

  platform::SimulatedAdNetwork simulated;
  platform::SimulatedVideoAdNetwork simulatedVideo;
};

TEST_F(SimulatedAdsTest, TheAdScreenDrawsCardsAndStripsAndItsCloseButtonWorks) {
  Build();
  Settle();
  ads->_ShowInterstitialAd();  // loads the high tier
  Settle();
  ASSERT_TRUE(ads->adInterstitial->adisLoaded_hf);
  ads->_ShowInterstitialAd();
  StepSeconds(2.1);
  ASSERT_NE(world->Find("AdScreen/Card"), nullptr);
  EXPECT_EQ(world->Find("AdScreen/Card/Unit")->GetComponent<Text>()->text, "live/interstitial-hf");
  EXPECT_EQ(world->Find("AdScreen/Card/Close/Label")->GetComponent<Text>()->text, "Close");

  ASSERT_TRUE(UiSystem::Of(*world).Tap("AdScreen/Card/Close"));
  Settle();
  EXPECT_EQ(world->Find("AdScreen/Card"), nullptr);  // hidden
  EXPECT_TRUE(ads->adInterstitial->adisLoaded_hf);   // closed: the high tier loaded again

  ads->_ShowBannerAd();
  Settle();
  ASSERT_EQ(simulated.Snapshot().strips.size(), 1u);
  const std::string strip = "AdScreen/Strip " + std::to_string(simulated.Snapshot().strips[0].id);
  GameObject* drawn = world->Find(strip);
  ASSERT_NE(drawn, nullptr);
  const auto& rect = static_cast<RectTransform&>(drawn->transform());
  EXPECT_EQ(rect.anchorMin, (Vector2{0.5f, 1.0f}));  // top, centred
  EXPECT_EQ(rect.sizeDelta, (Vector2{320 * AdScreen::kUnitsPerDp, 50 * AdScreen::kUnitsPerDp}));
  // A full-screen card has the window to itself: the banner is not drawn over it, and comes
  // back when the card closes.
  ads->_ShowInterstitialAd();
  StepSeconds(2.1);
  ASSERT_NE(world->Find("AdScreen/Card"), nullptr);
  EXPECT_EQ(world->Find(strip), nullptr);
  ASSERT_TRUE(UiSystem::Of(*world).Tap("AdScreen/Card/Close"));
  Settle();
  EXPECT_NE(world->Find(strip), nullptr);
  ads->_DestroyBannerAd();
  Settle();
  EXPECT_EQ(world->Find(strip), nullptr);
}

TEST_F(SimulatedAdsTest, ARewardedCardPaysThroughTheScreensButton) {
  Build();
  ads->_ShowRewardedAd();
  Settle();
  ads->_ShowRewardedAd();
  Step();
  log.Clear();
  ASSERT_TRUE(UiSystem::Of(*world).Tap("AdScreen/Card/Close"));
  Settle();
  EXPECT_TRUE(log.Contains("HandleRewardedAdRewarded event received for 10 coins"));
}

class AdEventThreads : public SimulatedAdsTest {
 protected:
  AdEventThreads() : SimulatedAdsTest(0.5) {}
};

TEST_F(AdEventThreads, EventsFromTheNetworksThreadsMeetTheMainLoop) {
  Build();
  int cardsClosed = 0;
  for (int frame = 0; frame < 900; ++frame) {
    ads->_ShowInterstitialAd();
    if (frame % 7 == 0) ads->_ShowRewardedAd();
    if (frame % 11 == 0) ads->_ShowCustomBanner();
    if (frame % 13 == 0) ads->_ShowBannerAd();
    if (frame % 17 == 0) ads->_DestroyBannerAd();
    if (frame % 19 == 0) ads->_DestroyCustomBannerAd();
    if (frame % 23 == 0) ads->_ShowVideoAd();
    for (platform::AdDisplay* display : AdServices::Of(*world).displays()) {
      if (!display->Snapshot().cards.empty()) {
        display->CloseCard();
        ++cardsClosed;
      }
    }
    Step();
  }
  EXPECT_GT(cardsClosed, 0);  // the loop did meet shown ads, not only failures
  // Chains are still running on the networks' threads as the world goes.
}

}  // namespace
}  // namespace shelter::testing
