// The director's menu panel buttons: one click each, then the panel changes of their table.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

using Panels = std::set<std::string>;

// Presses the director's menu buttons and checks which panels stay visible, how many clicks
// sounded and whether a link or a quit reached the device. The table kPanels ties director fields
// to names, and the constructor, Show and Visible all walk it, so a set of names describes the
// whole menu. A test calls Show to set the panels, runs a handler and compares Visible with the
// expected set.
class PanelsTest : public FlowFixture {
 protected:
  PanelsTest() {
    // The FlowFixture base is fully constructed at this point, so its helpers can already be used
    // here.
    director = &MakeDirector(0);
    director->BtnClick_Sound = Source("BtnClick_Sound");
    for (auto [field, name] : kPanels) director->*field = Make(name);
    Step();
  }

  // Sets every panel in the table, hiding those not named, so nothing carries over from before. A
  // name that is not in the table is silently ignored.
  void Show(const Panels& visible) {
    for (auto [field, name] : kPanels) (director->*field)->SetActive(visible.count(name) > 0);
  }
  Panels Visible() const {
    Panels visible;
    for (auto [field, name] : kPanels) {
      if ((director->*field)->activeSelf()) visible.insert(name);
    }
    return visible;
  }

  // A panel without a row here is neither set by Show nor reported by Visible, and its field is
  // not filled by the constructor.
  static constexpr std::pair<Ref<GameObject> GameManager::*, const char*> kPanels[] = {
      {&GameManager::Main_Panel, "Main_Panel"},
      {&GameManager::topbarPanel, "topbarPanel"},
      {&GameManager::Selection_Panel, "Selection_Panel"},
      {&GameManager::Settings_Panel, "Settings_Panel"},
      {&GameManager::RateUs_Panel, "RateUs_Panel"},
      {&GameManager::CreditsScreen, "CreditsScreen"},
      {&GameManager::PatchNotes_Panel, "PatchNotes_Panel"},
      {&GameManager::Exit_Panel, "Exit_Panel"}};

  GameManager* director = nullptr;
};

const Panels kMainPair{"Main_Panel", "topbarPanel"};

struct PanelCase {
  const char* name;
  // A pointer to a member function converts to this type and is then called with the director as
  // its argument, so rows can list handlers directly.
  std::function<void(GameManager&)> handler;
  Panels before;
  Panels after;
};

class PanelHandlerTest : public PanelsTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelHandlerTest, ClicksOnceThenSwitchesItsPanels) {
  const PanelCase& c = GetParam();
  Show(c.before);
  c.handler(*director);
  EXPECT_EQ(Plays("BtnClick_Sound"), 1);
  EXPECT_EQ(Visible(), c.after);
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

// Everything visible: with this start, any panel that a handler hides is noticed.
const Panels kAll{"Main_Panel",   "topbarPanel",   "Selection_Panel",  "Settings_Panel",
                  "RateUs_Panel", "CreditsScreen", "PatchNotes_Panel", "Exit_Panel"};
// A mix of visible and hidden panels for handlers that must change none, so an unwanted show and
// an unwanted hide are both caught.
const Panels kSome{"topbarPanel", "Settings_Panel", "Exit_Panel"};

// Opening rows go from the main pair to a single panel, and the back rows return from it.
// RateUsNow ends like RateUsLater, although it also opens a link. Rows with equal sets before and
// after must click and leave the panels alone.
INSTANTIATE_TEST_SUITE_P(
    Handlers, PanelHandlerTest,
    ::testing::Values(
        PanelCase{"Play", &GameManager::Play_Btn, kMainPair, {"Selection_Panel"}},
        PanelCase{
            "SelectionBack", &GameManager::SelectionPanelBack_Btn, {"Selection_Panel"}, kMainPair},
        PanelCase{"Settings", &GameManager::Settings_Btn, kMainPair, {"Settings_Panel"}},
        PanelCase{"SettingsBack", &GameManager::SettingsBack_Btn, {"Settings_Panel"}, kMainPair},
        PanelCase{"RateUs", &GameManager::RateUs_Btn, kMainPair, {"RateUs_Panel"}},
        PanelCase{"RateUsLater", &GameManager::RateUsLater_Btn, {"RateUs_Panel"}, kMainPair},
        PanelCase{"RateUsNow", &GameManager::RateUsNow_Btn, {"RateUs_Panel"}, kMainPair},
        PanelCase{"Credits", &GameManager::Credits_Btn, kMainPair, {"CreditsScreen"}},
        PanelCase{"CreditsBack", &GameManager::CreditsBack_Btn, {"CreditsScreen"}, kMainPair},
        PanelCase{"PatchNotes", &GameManager::PatchNotes_Btn, kMainPair, {"PatchNotes_Panel"}},
        PanelCase{
            "PatchNotesBack", &GameManager::PatchNotesBack_Btn, {"PatchNotes_Panel"}, kMainPair},
        PanelCase{"Exit", &GameManager::Exit_Btn, kMainPair, {"Exit_Panel"}},
        PanelCase{"ExitNo", &GameManager::ExitNO_Btn, {"Exit_Panel"}, kMainPair},
        PanelCase{"ExitYes", &GameManager::ExitYES_Btn, kSome, kSome},
        PanelCase{"JoinDiscord", &GameManager::JoinDiscord_Btn, kSome, kSome},
        PanelCase{"Profile", &GameManager::Profile_Btn, kSome, kSome},
        PanelCase{"CatGameplay", &GameManager::Cat_Gameplay, kAll, kAll},
        PanelCase{"Share", &GameManager::Share_Btn, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelsTest, SettingsAndBackRestoreTheMainPanelAndTheTopBar) {
  Show(kMainPair);
  director->Settings_Btn();
  director->SettingsBack_Btn();
  EXPECT_EQ(Visible(), kMainPair);
  // One click for opening and one for going back.
  EXPECT_EQ(Plays("BtnClick_Sound"), 2);
}

TEST_F(PanelsTest, OnlyTheLinkAndExitButtonsReachTheDevice) {
  director->Profile_Btn();
  director->Share_Btn();
  director->Cat_Gameplay();
  EXPECT_TRUE(launched.empty());
  EXPECT_FALSE(device.QuitRequested());

  director->RateUsNow_Btn();
  director->JoinDiscord_Btn();
  // Built from the configuration in the same way as the expected link, so changing the configured
  // values does not break the test.
  const std::string store =
      config.GetString("links.store_details") + config.GetString("app.package");
  // A fatal check, because the next lines index both entries and would read past the end if one
  // were missing.
  ASSERT_EQ(launched.size(), 2u);
  // The link is the last element of a launched entry.
  EXPECT_EQ(launched[0].back(), store);
  EXPECT_EQ(launched[1].back(), config.GetString("links.community_invite"));
  EXPECT_FALSE(device.QuitRequested());
  director->ExitYES_Btn();
  EXPECT_TRUE(device.QuitRequested());
}

}  // namespace
}  // namespace shelter::test
