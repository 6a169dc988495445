// The menu's main panel: the version labels from the configured version, and every button
// handler - the click first, then its panels, page or quit.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "platform/BuildVersion.h"
#include "platform/Config.h"
#include "shell/MainMenu_Manager.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

using Panels = std::set<std::string>;

// The tests here share one manager and one table of its panels, so a handler's effect can be
// compared as a plain set of panel names.
class MainMenu_ManagerTest : public FlowFixture {
 protected:
  // The manager is made inactive and shown by the test, so a changed configuration is read.
  MainMenu_Manager& MakeManager(bool withClick = true) {
    GameObject& object = Make("MainMenu_Manager", false);
    manager = &object.AddComponent<MainMenu_Manager>();
    // Each label starts with a text of its own, which lets a test tell a label the manager filled
    // from one it left alone.
    manager->VersionText = Label("VersionText", "scene version");
    manager->PatchNotesText = Label("PatchNotesText", "scene patch notes");
    manager->PatchNotesHeading_Text = Label("PatchNotesHeading_Text", "scene heading");
    // The table covers all six panels. Show and Visible go through the same fields without a null
    // check, so none may stay unset.
    for (auto [field, name] : kPanels) manager->*field = Make(name);
    // With withClick false the field stays unset, which is how a test makes the first step of a
    // handler fail.
    if (withClick) manager->BtnClick_Sound = Source("BtnClick_Sound");
    object.SetActive(true);
    return *manager;
  }

  // Call this before MakeManager, since the labels are checked straight after the manager is
  // activated. The assignment replaces the whole configuration, so keys missing from the text are
  // not carried over from the earlier one.
  void UseConfig(const std::string& toml) { config = platform::Config::Parse(toml, "test.toml"); }

  // Sets every panel, not just the listed ones: a name missing from the set hides its panel, so
  // the state MakeManager left does not matter.
  void Show(const Panels& visible) {
    for (auto [field, name] : kPanels) (manager->*field)->SetActive(visible.count(name) > 0);
  }
  // Returns names rather than flags, so a failed comparison prints which panels differ.
  Panels Visible() const {
    Panels visible;
    for (auto [field, name] : kPanels) {
      if ((manager->*field)->activeSelf()) visible.insert(name);
    }
    return visible;
  }

  // Each name is both the name of the made object and the key used in the expected sets, so the
  // spelling must match in both. A panel added here is picked up by MakeManager, Show and Visible
  // together.
  static constexpr std::pair<Ref<GameObject> MainMenu_Manager::*, const char*> kPanels[] = {
      {&MainMenu_Manager::Main_Panel, "Main_Panel"},
      {&MainMenu_Manager::Selection_Panel, "Selection_Panel"},
      {&MainMenu_Manager::Exit_Panel, "Exit_Panel"},
      {&MainMenu_Manager::RateUs_Panel, "RateUs_Panel"},
      {&MainMenu_Manager::PatchNotes_Panel, "PatchNotes_Panel"},
      {&MainMenu_Manager::CreditsScreen, "CreditsScreen"}};

  // Null until MakeManager has run, so Show and Visible may only be called after it.
  MainMenu_Manager* manager = nullptr;
};

struct VersionCase {
  const char* name;
  // Pasted between TOML quotes as it stands, so it must not contain a quote or a backslash.
  const char* version;
  const char* versionLine;  // nullptr: every label keeps its scene text
  // The version plus 0.1 without trailing zeros: "2" gives "2.1" and "0.9" gives "1". Not read
  // when versionLine is null.
  const char* patchNotes;
};

class VersionLabelTest : public MainMenu_ManagerTest,
                         public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionLabelTest, FillsTheLabelsOnlyFromAPlainDecimalVersion) {
  const VersionCase& c = GetParam();
  UseConfig(std::string("[app]\nversion = \"") + c.version + "\"\n");
  MakeManager();
  // A refused version must leave all three labels alone, not just the first, and be logged once
  // with the offending text in quotes.
  if (c.versionLine == nullptr) {
    EXPECT_EQ(manager->VersionText->text, "scene version");
    EXPECT_EQ(manager->PatchNotesText->text, "scene patch notes");
    EXPECT_EQ(manager->PatchNotesHeading_Text->text, "scene heading");
    EXPECT_EQ(logs.Count(std::string("\"") + c.version + "\" is not a plain decimal"), 1);
    return;
  }
  EXPECT_EQ(manager->VersionText->text, std::string("Demo Version v") + c.versionLine);
  EXPECT_EQ(manager->PatchNotesText->text, std::string("Patch Notes v") + c.patchNotes);
  EXPECT_EQ(manager->PatchNotesHeading_Text->text,
            std::string("Patch Notes v") + c.patchNotes + " (Coming Soon)");
  EXPECT_FALSE(logs.Contains("plain decimal"));
}

// The name of each row becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Versions, VersionLabelTest,
                         ::testing::Values(VersionCase{"OnePointTwo", "1.2", "1.2", "1.3"},
                                           VersionCase{"Whole", "2", "2", "2.1"},
                                           VersionCase{"NineTenths", "0.9", "0.9", "1"},
                                           VersionCase{"TwoDigitMinor", "1.15", "1.15", "1.25"},
                                           VersionCase{"ThreeParts", "1.2.3", nullptr, nullptr},
                                           VersionCase{"Prefixed", "v1.2", nullptr, nullptr},
                                           VersionCase{"TrailingPoint", "1.", nullptr, nullptr},
                                           VersionCase{"Signed", "-1.2", nullptr, nullptr},
                                           VersionCase{"Empty", "", nullptr, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenu_ManagerTest, TheShippedVersionIsShown) {
  MakeManager();
  // The build version is only the fallback for a configuration without app.version, so the
  // expected text is right in both cases.
  const std::string shown = config.GetString("app.version", platform::BuildVersion());
  EXPECT_EQ(manager->VersionText->text, "Demo Version v" + shown);
  EXPECT_FLOAT_EQ(manager->appVersion, std::stof(shown));
}

const Panels kMain{"Main_Panel"};
// Starting with every panel open shows that a handler closes none; starting with fewer shows that
// it opens none.
const Panels kAll{"Main_Panel",   "Selection_Panel",  "Exit_Panel",
                  "RateUs_Panel", "PatchNotes_Panel", "CreditsScreen"};

// What a row expects beyond the panels. The test checks both the launches and the quit request for
// each row, so Nothing means that neither happened.
enum class Outside { Nothing, StorePage, Quit };

struct HandlerCase {
  const char* name;
  void (MainMenu_Manager::*handler)();
  Panels before;
  Panels after;
  Outside outside = Outside::Nothing;
};

class HandlerTest : public MainMenu_ManagerTest,
                    public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerTest, ClicksThenDoesWhatItsRowSays) {
  const HandlerCase& c = GetParam();
  MakeManager();
  Show(c.before);
  // Called without the guard, so an exception from a handler fails the test instead of turning
  // into a log line.
  std::invoke(c.handler, *manager);
  EXPECT_EQ(Plays("BtnClick_Sound"), 1);
  // The whole set is compared, so a panel left open by mistake fails as surely as one that did not
  // open.
  EXPECT_EQ(Visible(), c.after);
  if (c.outside == Outside::StorePage) {
    // Fatal, because the next check indexes the first launch.
    ASSERT_EQ(launched.size(), 1u);
    // The address is the last argument of the launched command. Joining the two settings unencoded
    // matches only while the configured package has no character that needs percent-encoding.
    EXPECT_EQ(launched[0].back(),
              config.GetString("links.store_details") + config.GetString("app.package"));
  } else {
    EXPECT_TRUE(launched.empty());
  }
  EXPECT_EQ(device.QuitRequested(), c.outside == Outside::Quit);
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

// The click comes first: without its sound a handler stops before any panel, page or quit.
TEST_P(HandlerTest, WithoutTheClickSoundNothingElseHappens) {
  const HandlerCase& c = GetParam();
  MakeManager(false);
  Show(c.before);
  // As a button calls it: guarded, so the missing source is one error line.
  manager->Guarded(c.name, [&] { std::invoke(c.handler, *manager); });
  // Compared with the state before the press, not the row's result: no panel may have moved.
  EXPECT_EQ(Visible(), c.before);
  EXPECT_TRUE(launched.empty());
  EXPECT_FALSE(device.QuitRequested());
  EXPECT_EQ(logs.ErrorCount(), 1) << ErrorLines();
}

// Both HandlerTest tests run over these rows, so a new handler gets its missing-click check for
// free. The last six rows expect the click and nothing more.
INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerTest,
    ::testing::Values(
        HandlerCase{"Play", &MainMenu_Manager::Play_Btn, kMain, {"Selection_Panel"}},
        HandlerCase{
            "SelectionBack", &MainMenu_Manager::SelectionPanelBack_Btn, {"Selection_Panel"}, kMain},
        HandlerCase{"RateUs", &MainMenu_Manager::RateUs_Btn, kMain, {"RateUs_Panel"}},
        HandlerCase{"RateUsNow",
                    &MainMenu_Manager::RateUsNow_Btn,
                    {"RateUs_Panel"},
                    kMain,
                    Outside::StorePage},
        HandlerCase{"RateUsLater", &MainMenu_Manager::RateUsLater_Btn, {"RateUs_Panel"}, kMain},
        HandlerCase{"Credits", &MainMenu_Manager::Credits_Btn, kMain, {"CreditsScreen"}},
        HandlerCase{"CreditsBack", &MainMenu_Manager::CreditsBack_Btn, {"CreditsScreen"}, kMain},
        HandlerCase{"PatchNotes", &MainMenu_Manager::PatchNotes_Btn, kMain, {"PatchNotes_Panel"}},
        HandlerCase{
            "PatchNotesBack", &MainMenu_Manager::PatchNotesBack_Btn, {"PatchNotes_Panel"}, kMain},
        HandlerCase{"Exit", &MainMenu_Manager::Exit_Btn, kMain, {"Exit_Panel"}},
        HandlerCase{"ExitYes",
                    &MainMenu_Manager::ExitYES_Btn,
                    {"Exit_Panel"},
                    {"Exit_Panel"},
                    Outside::Quit},
        HandlerCase{"ExitNo", &MainMenu_Manager::ExitNO_Btn, {"Exit_Panel"}, kMain},
        HandlerCase{"Profile", &MainMenu_Manager::Profile_Btn, kAll, kAll},
        HandlerCase{"Settings", &MainMenu_Manager::Settings_Btn, kMain, kMain},
        HandlerCase{"CatGameplay", &MainMenu_Manager::Cat_Gameplay, {}, {}},
        HandlerCase{"DogGameplay", &MainMenu_Manager::Dog_Gameplay, kMain, kMain},
        HandlerCase{"Share", &MainMenu_Manager::Share_Btn, kAll, kAll},
        HandlerCase{"JoinDiscord", &MainMenu_Manager::JoinDiscord_Btn, kMain, kMain}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenu_ManagerTest, TheStorePageCarriesTheEncodedPackageIdentifier) {
  // The package holds characters with a meaning in a query: "&" becomes %26, "=" becomes %3D and
  // the space %20. Left as they are, "&ref=" would start a second parameter and cut the identifier
  // short. The store prefix itself is not encoded.
  UseConfig(
      "[app]\nversion = \"1.2\"\npackage = \"org.example.shelter&ref=menu page\"\n"
      "[links]\nstore_details = \"https://store.example.org/apps/details?id=\"\n");
  MakeManager();
  manager->RateUsNow_Btn();
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].back(),
            "https://store.example.org/apps/details?id=org.example.shelter%26ref%3Dmenu%20page");
}

}  // namespace
}  // namespace shelter::test
