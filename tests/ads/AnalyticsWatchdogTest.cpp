// Analytics event names, the analytics SDK's start-up check, the watchdog's start conditions
// and the ad test panel.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/AnalyticsBootstrap.h"
#include "ads/AnalyticsManager.h"
#include "ads/StoreData.h"
#include "ads/test.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace shelter::testing {
namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

void RegisterStoreData(const std::string& alias) {
  auto asset = std::make_shared<StoreData>();
  asset->keystoreAlias = alias;
  Resources::Register<StoreData>(StoreData::kResourceName, asset);
}

class AnalyticsTest : public AdsFixture {};

// The manager publishes itself as `instance` once a frame has run, hence the Step() before the
// check. Name and number are joined with nothing added between them, so the spacing comes from the
// caller: "Home : " and 3 give "Home : 3", and -2 keeps its sign.
TEST_F(AnalyticsTest, TheNumberIsWrittenIntoTheEventsName) {
  AnalyticsManager& manager = world->CreateGameObject("Analytics").AddComponent<AnalyticsManager>();
  Step();
  ASSERT_EQ(AnalyticsManager::instance.get(), &manager);
  const std::pair<const char*, int> events[] = {
      {"Game_Start: ", 0}, {"Dog_Mode : ", 1}, {"Level_Complete: ", 10},
      {"Home : ", 3},      {"Restart : ", -2},
  };
  for (const auto& [name, number] : events) {
    AnalyticsManager::instance->GameAnalyticsEvent(name, number);
  }
  EXPECT_EQ(analytics.events(), (Calls{"Game_Start: 0", "Dog_Mode : 1", "Level_Complete: 10",
                                       "Home : 3", "Restart : -2"}));
}

struct CheckCase {
  const char* name;
  platform::DependencyStatus status;
  bool keepsApp;
  int errors;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsBootstrapTest : public AdsFixture,
                               public ::testing::WithParamInterface<CheckCase> {};

TEST_P(AnalyticsBootstrapTest, KeepsTheDefaultAppOnlyWhenEverythingIsAvailable) {
  platform::SimulatedAnalyticsDependencyCheck check(GetParam().status);
  // The check has to be in place before the component's first frame, because the component takes
  // it from the world's services.
  AdServices::Of(*world).Provide(check);
  auto& bootstrap = world->CreateGameObject("Bootstrap").AddComponent<AnalyticsBootstrap>();
  Step();
  // The answer may arrive outside the frame loop, so the test waits up to five seconds for it.
  // ASSERT ends the test on a timeout, before `app` is read too early.
  ASSERT_TRUE(check.WaitIdle(5s));
  EXPECT_EQ(bootstrap.app.load() != nullptr, GetParam().keepsApp);
  // Goes further than the null check above: the app kept must be the very instance the check hands
  // out.
  EXPECT_EQ(bootstrap.app.load(), GetParam().keepsApp ? check.DefaultInstance() : nullptr);
  EXPECT_EQ(log.ErrorCount(), GetParam().errors);
  if (GetParam().errors > 0) {
    EXPECT_TRUE(log.Contains("Could not resolve all analytics dependencies: " +
                             std::string(platform::ToString(GetParam().status))));
  }
  // `check` is a local and dies before the fixture's world does, so the component is destroyed and
  // a frame is run while the check still exists.
  Destroy(bootstrap.gameObject());
  Step();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsBootstrapTest,
    ::testing::Values(CheckCase{"Available", platform::DependencyStatus::Available, true, 0},
                      CheckCase{"Missing", platform::DependencyStatus::Missing, false, 1},
                      CheckCase{"UpdateRequired", platform::DependencyStatus::UpdateRequired, false,
                                1}),
    [](const auto& info) { return std::string(info.param.name); });

struct WatchdogCase {
  const char* name;
  platform::OsKind os;
  std::optional<std::string> alias;  // nullopt: no StoreData asset
  // An empty list also means that the handler's pluginClass is expected to stay null.
  Calls nativeCalls;
  const char* line;  // expected log line, or nullptr for none about the watchdog
};

void PrintTo(const WatchdogCase& c, std::ostream* os) { *os << c.name; }

class WatchdogStartTest : public AdsFixture, public ::testing::WithParamInterface<WatchdogCase> {};

TEST_P(WatchdogStartTest, StartsOnlyOnAndroidInBuildsOfAListedAccount) {
  const WatchdogCase& c = GetParam();
  // Platform and alias are both set before Build(), since the decision to start is made there.
  // With nullopt no asset is registered at all, which is the NoAsset case.
  device.SetOsKind(c.os);
  if (c.alias) RegisterStoreData(*c.alias);
  Build();
  EXPECT_EQ(watchdog.calls, c.nativeCalls);
  EXPECT_EQ(ads->handler.pluginClass, c.nativeCalls.empty() ? nullptr : &watchdog);
  // Adds up both kinds of watchdog message, so a total of 1 means that exactly one was logged, and
  // 0 rules out a match as well as a missing asset.
  const int related = log.Count("STORE MATCHED") + log.Count("storeData");
  if (c.line == nullptr) {
    EXPECT_EQ(related, 0);
  } else {
    EXPECT_EQ(related, 1);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

// A listed alias logs the match on desktop and iPhone too, but the native calls follow on Android
// alone. "Publisher-A" fails where "publisher-a" matches, so the comparison is case-sensitive. An
// alias that is not listed stays silent, while a missing asset is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, WatchdogStartTest,
    ::testing::Values(
        WatchdogCase{"AndroidMatching",
                     platform::OsKind::Android,
                     "publisher-b",
                     {"create", "start"},
                     "STORE MATCHED = publisher-b"},
        WatchdogCase{"DesktopMatching",
                     platform::OsKind::Linux,
                     "publisher-a",
                     {},
                     "STORE MATCHED = publisher-a"},
        WatchdogCase{"IPhoneMatching",
                     platform::OsKind::IPhone,
                     "publisher-a",
                     {},
                     "STORE MATCHED = publisher-a"},
        WatchdogCase{
            "AndroidNotListed", platform::OsKind::Android, "shelter-development", {}, nullptr},
        WatchdogCase{"CaseMatters", platform::OsKind::Android, "Publisher-A", {}, nullptr},
        WatchdogCase{"NoAsset",
                     platform::OsKind::Android,
                     std::nullopt,
                     {},
                     "'storeData' not found, ANR-Threads will not be analysed."}),
    [](const auto& info) { return std::string(info.param.name); });

class WatchdogTest : public AdsFixture {};

// The alias is not a listed one, so Build() leaves the native class untouched and the recorded
// call can come only from the button. Switching the platform between the two clicks shows that the
// hook looks at it on the click, not once at start-up.
TEST_F(WatchdogTest, TheTestHookReachesTheNativeClassOnlyOnAndroid) {
  RegisterStoreData("shelter-development");
  Build();
  ads->handler.OnTestButtonClicked();
  EXPECT_TRUE(watchdog.calls.empty());
  device.SetOsKind(platform::OsKind::Android);
  ads->handler.OnTestButtonClicked();
  EXPECT_EQ(watchdog.calls, Calls{"generateANROnMainThreadTEST"});
}

TEST_F(WatchdogTest, AMissingNativeClassStopsBeforeTheMatchIsLogged) {
  UseConfig(AdsConfig("live") + "\n[other]\n");
  device.SetOsKind(platform::OsKind::Android);
  RegisterStoreData("publisher-a");
  // A loader with no classes registered, so the lookup of the native class fails. The alias is a
  // listed one, and the missing "STORE MATCHED" line therefore shows that on Android the lookup
  // comes before that message.
  platform::NativeClassLoader empty;
  AdServices::Of(*world).Provide(empty, nullptr);
  Build();
  EXPECT_TRUE(log.Contains("native class 'org.example.watchdog.Test' not found"));
  EXPECT_FALSE(log.Contains("STORE MATCHED"));
  EXPECT_TRUE(ads->adsLoaded);  // ads go on as usual
}

class AdTestPanelTest : public AdsFixture {};

TEST_F(AdTestPanelTest, ShowsTheAliasAndDrivesTheFacade) {
  RegisterStoreData("publisher-a");
  Build();
  GameObject& label = world->CreateGameObjectWith<RectTransform>("StoreText");
  Text& storeText = label.AddComponent<Text>();
  // The factory fills in storeText while it builds the object, so the panel has its label from the
  // beginning. No frame is stepped between Instantiate and the checks: the alias must already be
  // on screen when Instantiate returns.
  const Prefab panelPrefab{"Panel", [&]() -> GameObject& {
                             GameObject& object = world->CreateGameObject("Panel");
                             object.AddComponent<test>().storeText = storeText;
                             return object;
                           }};
  test& panel = *world->Instantiate(panelPrefab).GetComponent<test>();
  EXPECT_EQ(storeText.text, "publisher-a");
  EXPECT_EQ(panel.storeData->keystoreAlias, "publisher-a");

  // Throws away the calls made during Build(), so the list compared below holds the panel's own
  // calls and nothing else.
  network.TakeCalls();
  // Sets the flag without calling the network. The banner shown next is still expected at Top.
  panel.SetBanner_BottomLeft();
  EXPECT_TRUE(ads->adBanner->BottomLeft);
  panel.ShowBanner();
  panel.DestroyBanner();
  panel.ShowCustomBanner();
  panel.DestroyCustomBanner();
  panel.ShowInterstitial();
  // Order counts here. The interstitial ends with its load and no show, because nothing had been
  // loaded when the button was pressed.
  EXPECT_EQ(network.TakeCalls(),
            (Calls{"create banner live/banner 320x50 Top", "load live/banner",
                   "destroy live/banner", "create banner live/rect-lf 300x250 TopLeft",
                   "load live/rect-lf", "destroy live/rect-lf",
                   "create interstitial live/interstitial-hf", "load live/interstitial-hf"}));
}

}  // namespace
}  // namespace shelter::testing
