// The menu's buttons as a player taps them: each one leads where its handler says, the outside
// links open the configured addresses, and the buttons with nothing more to do only click.
// (The end-to-end scripts walk the way into a level; this covers the side panels, which the
// scripts cannot tap without opening a browser or quitting.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/SceneWorld.h"
#include "engine/ui/Text.h"

namespace {

using shelter::e2e::SceneWorld;

class MenuWiringTest : public ::testing::Test {
 protected:
  MenuWiringTest() {
    scenes.world.prefs().SetInt("AcceptP", 1);
    scenes.Open("MainMenu");
    scenes.At("Menu/MainPanel/RewardsPanel").SetActive(false);  // not in the way
  }

  bool Shown(const std::string& panel) { return scenes.At("Menu/" + panel).activeInHierarchy(); }

  // Taps `path` (under the menu canvas), which must take the tap itself.
  void TapMenu(const std::string& path) {
    const std::string target = path.substr(path.rfind('/') + 1);
    const std::string hit = scenes.Tap("Menu/" + path);
    ASSERT_TRUE(hit == target || hit == "Label" || hit == "Face") << path << " hit " << hit;
  }

  SceneWorld scenes;
};

TEST_F(MenuWiringTest, EachPanelOpensFromTheMainPanelAndLeadsBack) {
  struct Case {
    std::string open;   // on the main panel
    std::string panel;  // what it shows instead of the main panel
    std::string back;   // under the panel: the way back
  };
  const Case cases[] = {
      {"MainPanel/RateUs", "RateUsPanel", "RateUsPanel/Box/Later"},
      {"MainPanel/PatchNotes", "PatchNotesPanel", "PatchNotesPanel/Box/Back"},
      {"MainPanel/Credits", "CreditsPanel", "CreditsPanel/Back"},
      {"MainPanel/Exit", "ExitPanel", "ExitPanel/Box/No"},
      {"MainPanel/Play", "SelectionPanel", "SelectionPanel/Back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    const int clicks = scenes.Plays("MenuManager");
    TapMenu(c.open);
    EXPECT_TRUE(Shown(c.panel));
    EXPECT_FALSE(Shown("MainPanel"));
    TapMenu(c.back);
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_TRUE(Shown("MainPanel"));
    EXPECT_EQ(scenes.Plays("MenuManager"), clicks + 2) << "a click for each tap";
  }
  EXPECT_EQ(scenes.At("Menu/PatchNotesPanel/Box/Heading").GetComponent<engine::Text>()->text,
            "Patch Notes v1.3 (Coming Soon)");
}

TEST_F(MenuWiringTest, OutsideLinksOpenTheConfiguredAddresses) {
  const platform::Config& config = scenes.config;
  struct Case {
    std::vector<std::string> taps;
    std::string address;
  };
  const Case cases[] = {
      {{"MainPanel/PrivacyPolicy"}, config.GetString("links.privacy")},
      {{"MainPanel/MoreGames"}, config.GetString("links.developer_page")},
      {{"MainPanel/Community"}, config.GetString("links.community_invite")},
      {{"MainPanel/RateUs", "RateUsPanel/Box/RateNow"},
       config.GetString("links.store_details") + config.GetString("app.package")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.back());
    scenes.opened.clear();
    for (const std::string& tap : c.taps) TapMenu(tap);
    ASSERT_EQ(scenes.opened.size(), 1u);
    EXPECT_EQ(scenes.opened.back(), c.address);
    EXPECT_TRUE(Shown("MainPanel"));
  }
}

TEST_F(MenuWiringTest, TheLockedCatTakesNoTapAndExitYesQuits) {
  TapMenu("MainPanel/Play");
  const int clicks = scenes.Plays("MenuManager");
  TapMenu("SelectionPanel/Cat");
  EXPECT_EQ(scenes.Plays("MenuManager"), clicks) << "the cat is not available yet";
  EXPECT_TRUE(Shown("SelectionPanel"));
  EXPECT_FALSE(Shown("LevelsPanel"));
  EXPECT_TRUE(scenes.analytics.events().empty());

  TapMenu("SelectionPanel/Back");
  TapMenu("MainPanel/Exit");
  EXPECT_FALSE(scenes.device.QuitRequested());
  TapMenu("ExitPanel/Box/Yes");
  EXPECT_TRUE(scenes.device.QuitRequested());
}

TEST_F(MenuWiringTest, TheAdTestPanelDrivesTheFacade) {
  TapMenu("MainPanel/AdTest");
  ASSERT_TRUE(Shown("AdTestPanel"));
  EXPECT_EQ(scenes.At("Menu/AdTestPanel/Box/Store").GetComponent<engine::Text>()->text,
            scenes.config.GetString("watchdog.store_alias"));
  scenes.ads.log.clear();
  TapMenu("AdTestPanel/Box/ShowCustomBanner");
  TapMenu("AdTestPanel/Box/ShowInterstitial");
  EXPECT_EQ(scenes.ads.log, (std::vector<std::string>{"medium rectangle", "interstitial"}));
  TapMenu("AdTestPanel/Box/Close");
  EXPECT_FALSE(Shown("AdTestPanel"));
}

}  // namespace
