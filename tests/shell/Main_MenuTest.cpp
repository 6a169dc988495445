// The menu's way into a level: the consent panel, the pet screen, the level buttons in their
// order (store, load, event, ad) and the two outside pages.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/AnalyticsManager.h"
#include "shell/LoadingManager.h"
#include "shell/Main_Menu.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

using Strings = std::vector<std::string>;

class Main_MenuTest : public FlowFixture {
 protected:
  // Made inactive and shown, as the scene activates it: the consent check runs at that point.
  Main_Menu& MakeMenu() {
    GameObject& object = Make("Main_Menu", false);
    menu = &object.AddComponent<Main_Menu>();
    menu->PetScreen = Make("PetScreen");
    menu->LevelsScreen = Make("LevelsScreen", false);
    menu->PrivacyPolicyPenal = Make("PrivacyPolicyPenal");
    menu->MainMenu = Make("MainMenu", false);
    object.SetActive(true);
    return *menu;
  }

  bool ConsentShown() const { return menu->PrivacyPolicyPenal->activeSelf(); }
  bool MenuShown() const { return menu->MainMenu->activeSelf(); }

  Main_Menu* menu = nullptr;
};

// The stored "AcceptP", or none (a fresh installation).
class ConsentTest : public Main_MenuTest,
                    public ::testing::WithParamInterface<std::optional<int>> {};

// Only exactly 1 skips the question; anything else asks until the button is pressed.
TEST_P(ConsentTest, IsAskedUntilAcceptedOnce) {
  const std::optional<int> stored = GetParam();
  if (stored) prefs().SetInt("AcceptP", *stored);
  MakeMenu();
  if (stored == 1) {
    EXPECT_FALSE(ConsentShown());
    EXPECT_TRUE(MenuShown());
    return;
  }
  EXPECT_TRUE(ConsentShown());
  EXPECT_FALSE(MenuShown());
  menu->PrivacyAccept();
  EXPECT_FALSE(ConsentShown());
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(prefs().GetInt("AcceptP"), 1);
}

INSTANTIATE_TEST_SUITE_P(StoredValues, ConsentTest,
                         ::testing::Values(std::nullopt, std::optional<int>(1),
                                           std::optional<int>(0), std::optional<int>(2),
                                           std::optional<int>(-1)));

TEST_F(Main_MenuTest, LevelButtonStoresLoadsSendsTheReadBackLevelThenAsksForAnAd) {
  MakeServices();
  LoadingManager& loading = MakeLoadingManager();
  prefs().SetInt("Levels", 7);
  MakeMenu();
  menu->ClickLevels(0);
  EXPECT_EQ(prefs().GetInt("Levels"), 0);
  EXPECT_EQ(loading.SceneName, "GameplayScene");
  EXPECT_TRUE(loading.LoadingPanel->activeSelf());
  EXPECT_EQ(Events(), Strings{"Game_Start: 0"});
  // The loading screen's banner swap, then the interstitial request.
  EXPECT_EQ(AdCalls(), (Strings{"banner destroyed", "medium rectangle", "interstitial"}));
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();

  StepSeconds(10.2);  // the loading bar fills at 0.1 per second
  EXPECT_EQ(ActiveScene(), "GameplayScene");
}

// A missing service stops the button at its step: what was done before it shows the order.
TEST_F(Main_MenuTest, WithoutALoadingManagerOnlyTheLevelIsStored) {
  MakeServices();
  MakeMenu();
  menu->Guarded("ClickLevels", [&] { menu->ClickLevels(4); });
  EXPECT_EQ(prefs().GetInt("Levels"), 4);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(AdCalls().empty());
  EXPECT_EQ(logs.ErrorCount(), 1) << ErrorLines();
}

TEST_F(Main_MenuTest, WithoutAnalyticsTheLoadHasStartedButNoAdIsAskedFor) {
  MakeServices();
  LoadingManager& loading = MakeLoadingManager();
  AnalyticsManager::instance.Reset();
  MakeMenu();
  menu->Guarded("ClickLevels", [&] { menu->ClickLevels(4); });
  EXPECT_EQ(prefs().GetInt("Levels"), 4);
  EXPECT_TRUE(loading.LoadingPanel->activeSelf());
  EXPECT_EQ(AdCalls(), (Strings{"banner destroyed", "medium rectangle"}));
  EXPECT_EQ(logs.ErrorCount(), 1) << ErrorLines();
}

TEST_F(Main_MenuTest, DogChoiceSendsItsEventAndAsksForAnAdEveryTime) {
  MakeServices();
  prefs().SetInt("AcceptP", 1);
  MakeMenu();
  menu->PetDogSelect();
  EXPECT_FALSE(menu->PetScreen->activeSelf());
  EXPECT_TRUE(menu->LevelsScreen->activeSelf());
  menu->LevelsBack();
  EXPECT_TRUE(menu->PetScreen->activeSelf());
  EXPECT_FALSE(menu->LevelsScreen->activeSelf());
  menu->PetDogSelect();
  EXPECT_EQ(Events(), (Strings{"Dog_Mode : 1", "Dog_Mode : 1"}));
  EXPECT_EQ(AdCalls(), (Strings{"interstitial", "interstitial"}));
}

TEST_F(Main_MenuTest, OutsidePagesComeFromTheConfiguration) {
  MakeMenu();
  menu->ViewPrivacy();
  menu->More();
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0], (Strings{"xdg-open", config.GetString("links.privacy")}));
  EXPECT_EQ(launched[1], (Strings{"xdg-open", config.GetString("links.developer_page")}));
  EXPECT_FALSE(config.GetString("links.privacy").empty());
  EXPECT_FALSE(config.GetString("links.developer_page").empty());
}

}  // namespace
}  // namespace shelter::test
