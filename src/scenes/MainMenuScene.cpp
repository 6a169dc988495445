/*
 * Builds the whole main menu once per scene load: one canvas with its panels as children, and one
 * manager object carrying the button sound and the two behaviours that the buttons call. Build
 * creates those behaviours first, then hands them to one builder per panel through a small struct;
 * each builder lays out its controls and attaches the clicks, and Build stores the finished panels
 * in the behaviours' fields. Several steps find controls by object name after they are made, so
 * names are part of the wiring and a panel must be filled before it is reflowed or looked into.
 * The order in which panels are created is also their drawing order. Nothing here runs after
 * loading except the click listeners, which keep references to the behaviours.
 */
#include "scenes/MainMenuScene.h"

#include <string>

#include "ads/test.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGenerator.h"
#include "engine/ui/RectTransform.h"
#include "flow/OutsideLinks.h"
#include "flow/unlock.h"
#include "office/DailyRewards.h"
#include "platform/Config.h"
#include "scenes/CreditsScreen.h"
#include "scenes/LoadingPanel.h"
#include "scenes/PersistentObjects.h"
#include "scenes/RewardsCalendar.h"
#include "scenes/SceneSounds.h"
#include "scenes/SettingsScreen.h"
#include "scenes/UiAnchors.h"
#include "scenes/UiBuilder.h"
#include "shell/ButtonOpenURL.h"
#include "shell/LoadingManager.h"
#include "shell/MainMenu_Manager.h"
#include "shell/Main_Menu.h"
#include "shell/SettingsMenu.h"

namespace shelter {

namespace {

// Read once per scene build, with false as the default, so a configuration without this key gets
// neither the opener button nor the ad test dialog.
constexpr const char* kDeveloperAdPanel = "developer.ad_test_panel";

// Short names for the shared style values; the sums below that reserve room for corner and back
// buttons use them too, so a change of style moves both together.
constexpr float kTouch = UiStyle::kTouchSize;
constexpr float kMargin = UiStyle::kMargin;
using namespace anchors;

// The behaviours every panel's buttons call.
struct Menu {
  // Plain pointers to two components of the "MenuManager" object. The struct itself is a local of
  // Build, so a listener that runs later must hold the component and not a reference to this
  // struct.
  Main_Menu* menu;
  MainMenu_Manager* manager;
};

// A heading across the top of `parent`: a dialog's box (as wide as the box allows) or a screen.
Text& Heading(Transform& parent, const std::string& text, const Color& color = UiStyle::kTextDark) {
  // Used when the parent has no usable width of its own. A panel stretched over the canvas has a
  // size delta of about 0, as it is sized by its anchors, so its heading becomes 1300 wide.
  constexpr float kScreenWidth = 1300.0f;
  constexpr float kInset = 80.0f;
  // The parent must sit on a RectTransform, since the cast is unchecked. A box 900 wide gives a
  // heading of 820, which leaves 40 free on each side; a width of 80 or less would come out as
  // zero or negative and takes the fallback instead.
  const float boxWidth = static_cast<RectTransform&>(parent).sizeDelta.x;
  const float width = boxWidth > kInset ? boxWidth - kInset : kScreenWidth;
  return UiBuilder::Label(parent, "Heading", text,
                          UiPlace::At(kTop, {0.0f, -40.0f}, {width, 110.0f}), UiStyle::kHeadingFont,
                          TextAnchor::MiddleCenter, color);
}

// Returns the button without a click, which the caller attaches. It stays in the lower left corner
// in the reflowed layouts too, and the pet and level panels add a strip of one touch height and
// two margins to their scrolled height for it.
Button& BackButton(Transform& parent, const std::string& name = "Back") {
  return UiBuilder::MakeButton(parent, name, "Back",
                               UiPlace::At(kLowerLeft, {kMargin, kMargin}, {280.0f, kTouch}),
                               UiStyle::kQuiet);
}

// Fills the main panel for a wide canvas and gives the manager the two texts it holds, the patch
// notes caption and the version label. The object names given here are looked up again: by
// ReflowMainPanel for the narrow layout and by Build for "Settings" and "AdTest". Renaming one
// means changing it there as well.
void BuildMainPanel(const Menu& m, GameObject& panel, bool developer) {
  Transform& root = panel.transform();
  UiBuilder::Picture(root, "Paw", UiPlace::At(kTop, {-320.0f, -50.0f}, {150.0f, 150.0f}),
                     UiStyle::kAccent, "Paw", false);
  UiBuilder::Label(root, "Title", "Shelter", UiPlace::At(kTop, {0.0f, -40.0f}, {800.0f, 170.0f}),
                   UiStyle::kTitleFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);

  Button& play =
      UiBuilder::MakeButton(root, "Play", "Play", UiPlace::Centre({0.0f, 110.0f}, {560.0f, 170.0f}),
                            UiStyle::kPrimary, UiStyle::kButtonFont + 16);
  UiBuilder::OnClick(play, *m.manager, &MainMenu_Manager::Play_Btn);

  // The row under the play button: the calendar, rating, patch notes, credits.
  const auto rowButton = [&](const char* name, const std::string& caption, int slot) -> Button& {
    // Centres four slots around the middle: slots 0 to 3 land at -615, -205, 205 and 615. The step
    // of 410 leaves 30 between buttons 380 wide. A fifth button would need a different offset than
    // 1.5 to keep the row centred.
    const float x = (static_cast<float>(slot) - 1.5f) * 410.0f;
    return UiBuilder::MakeButton(root, name, caption,
                                 UiPlace::Centre({x, -110.0f}, {380.0f, 140.0f}),
                                 UiStyle::kSecondary, UiStyle::kButtonFont - 4);
  };
  // Kept without a click for now, because the calendar it opens is built at the end of this
  // function.
  Button& daily = rowButton("DailyReward", "Daily Reward", 0);
  UiBuilder::OnClick(rowButton("RateUs", "Rate Us", 1), *m.manager, &MainMenu_Manager::RateUs_Btn);
  Button& patchNotes = rowButton("PatchNotes", "Patch Notes", 2);
  UiBuilder::OnClick(patchNotes, *m.manager, &MainMenu_Manager::PatchNotes_Btn);
  m.manager->PatchNotesText = UiBuilder::CaptionOf(patchNotes);
  UiBuilder::OnClick(rowButton("Credits", "Credits", 3), *m.manager,
                     &MainMenu_Manager::Credits_Btn);

  Button& exit = UiBuilder::MakeButton(
      root, "Exit", "", UiPlace::At(kUpperRight, {-kMargin, -kMargin}, {kTouch, kTouch}),
      UiStyle::kQuiet, UiStyle::kButtonFont, "Exit");
  UiBuilder::OnClick(exit, *m.manager, &MainMenu_Manager::Exit_Btn);
  // Sits to the left of the exit button: its right edge is one exit button and two margins in from
  // the side. Its click here goes to the manager; opening the settings screen is added in Build,
  // once that screen exists.
  Button& settings = UiBuilder::MakeButton(
      root, "Settings", "Settings",
      UiPlace::At(kUpperRight, {-2.0f * kMargin - kTouch, -kMargin}, {300.0f, kTouch}),
      UiStyle::kQuiet, UiStyle::kBodyFont);
  UiBuilder::OnClick(settings, *m.manager, &MainMenu_Manager::Settings_Btn);  // the click

  // Outside links, along the bottom edge.
  const auto link = [&](const char* name, const std::string& caption, int slot) -> Button& {
    // Counted from the left edge, unlike the centred row above: slot 0 starts at the margin, and
    // each next one 360 further, which leaves 30 between buttons 330 wide.
    const float x = kMargin + static_cast<float>(slot) * 360.0f;
    return UiBuilder::MakeButton(root, name, caption,
                                 UiPlace::At(kLowerLeft, {x, kMargin}, {330.0f, kTouch}),
                                 UiStyle::kSecondary, UiStyle::kBodyFont);
  };
  UiBuilder::OnClick(link("PrivacyPolicy", "Privacy Policy", 0), *m.menu, &Main_Menu::ViewPrivacy);
  UiBuilder::OnClick(link("MoreGames", "More Games", 1), *m.menu, &Main_Menu::More);
  Button& community = link("Community", "Community", 2);
  // The address is stored in the component while the menu is built, so the button opens whatever
  // the invite was at that moment. The button carries two listeners, one for the manager and one
  // that opens the address.
  auto& opener = community.gameObject().AddComponent<ButtonOpenURL>();
  opener.url = OutsideLinks::CommunityInvite();
  UiBuilder::OnClick(community, *m.manager, &MainMenu_Manager::JoinDiscord_Btn);  // the click
  UiBuilder::OnClick(community, opener, &ButtonOpenURL::OpenUrl);

  // Created empty; this builder puts no text in it and only hands the label to the manager.
  m.manager->VersionText = UiBuilder::Label(
      root, "Version", "", UiPlace::At(kLowerRight, {-kMargin, kMargin}, {560.0f, 60.0f}),
      UiStyle::kSmallFont, TextAnchor::LowerRight, UiStyle::kTextLight);

  if (developer) {  // wired to its panel once that exists (BuildAdTestPanel)
    UiBuilder::MakeButton(root, "AdTest", "Ad test",
                          UiPlace::At(kUpperLeft, {kMargin, -kMargin}, {280.0f, kTouch}),
                          UiStyle::kQuiet, UiStyle::kBodyFont);
  }

  // Last, so it lies over the rest of the panel.
  DailyRewards& calendar = RewardsCalendar::Build(root, "RewardsPanel");
  UiBuilder::OnClick(daily, calendar, &DailyRewards::OpenDailyRewards);
}

// A narrow main menu reads from top to bottom: the corner buttons, the title under them, Play,
// the four smaller buttons two by two, the links, the version; it scrolls down.
constexpr float kMenuReflowBelow = 1500.0f;

// Adds the narrow layout to a panel that is already built. The scroll panel must have been
// attached before, as the lookup is dereferenced without a check, and the buttons must exist,
// since they are found by name.
void ReflowMainPanel(GameObject& panel) {
  auto& scroller = *panel.GetComponent<engine::ScrollPanel>();
  scroller.reflowBelow = kMenuReflowBelow;
  // The size of the scrolled content. The two button columns span -395 to 395, so 900 leaves room
  // at both sides, and the height must reach past the lowest entry: a control placed further down
  // than 1340 could not be scrolled into view.
  scroller.reflowedSize = {900.0f, 1340.0f};
  Transform& root = panel.transform();
  const auto compact = [&](const char* name, const UiPlace& place) {
    // A name that is not found is skipped silently, so a renamed control would keep its wide place
    // in the narrow layout.
    if (Transform* found = root.Find(name)) {
      // The limit has the same width as the scroll panel's, so controls and content size switch
      // together. The height limit is 0, which no canvas falls below, so only the width decides.
      UiBuilder::Compact(found->gameObject(), {kMenuReflowBelow, 0.0f}, place);
    }
  };
  compact("Paw", UiPlace::At(kTop, {-290.0f, -190.0f}, {130.0f, 130.0f}));
  compact("Title", UiPlace::At(kTop, {60.0f, -180.0f}, {620.0f, 150.0f}));
  compact("Play", UiPlace::At(kTop, {0.0f, -370.0f}, {560.0f, 170.0f}));
  const char* rows[] = {"DailyReward", "RateUs", "PatchNotes", "Credits"};
  for (int slot = 0; slot < 4; ++slot) {
    const float x = slot % 2 == 0 ? -205.0f : 205.0f;
    // The integer division picks the row: slots 0 and 1 give 0 and sit at -580, slots 2 and 3 give
    // 1 and sit at -740. Buttons 140 high at a step of 160 leave 20 between the rows.
    const float y =
        -580.0f - static_cast<float>(slot / 2) * 160.0f;  // NOLINT(bugprone-integer-division)
    compact(rows[slot], UiPlace::At(kTop, {x, y}, {380.0f, 140.0f}));
  }
  compact("PrivacyPolicy", UiPlace::At(kTop, {-185.0f, -930.0f}, {330.0f, kTouch}));
  compact("MoreGames", UiPlace::At(kTop, {185.0f, -930.0f}, {330.0f, kTouch}));
  compact("Community", UiPlace::At(kTop, {-185.0f, -1080.0f}, {330.0f, kTouch}));
  compact("Version", UiPlace::At(kTop, {185.0f, -1110.0f}, {330.0f, 60.0f}));
}

// Lays the two pet cards side by side and adds their narrow places. The scroll panel has to be on
// the object already, because it is fetched near the end without a check.
void BuildSelectionPanel(const Menu& m, GameObject& panel) {
  Transform& root = panel.transform();
  Heading(root, "Choose your pet", UiStyle::kTextLight);
  const auto petCard = [&](const char* name, const char* caption, float x,
                           const char* icon) -> Button& {
    // The button's own caption is empty because the card carries its picture and label as separate
    // children. The card is returned without a click, so each pet can be wired differently.
    Button& card = UiBuilder::MakeButton(
        root, name, "", UiPlace::Centre({x, -20.0f}, {520.0f, 520.0f}), UiStyle::kCard);
    UiBuilder::Picture(card.transform(), "Icon", UiPlace::Centre({0.0f, 50.0f}, {300.0f, 300.0f}),
                       UiStyle::kPrimary, icon, false);
    UiBuilder::Label(card.transform(), "Label", caption,
                     UiPlace::At({0.5f, 0.0f}, {0.0f, 30.0f}, {480.0f, 100.0f}),
                     UiStyle::kHeadingFont);
    return card;
  };
  // Two listeners on one card: the manager's and the menu's. The second is the menu's own
  // selection step, so removing either changes what a tap does.
  Button& dog = petCard("Dog", "Dog", -330.0f, "DogPaw");
  UiBuilder::OnClick(dog, *m.manager, &MainMenu_Manager::Dog_Gameplay);  // the click
  UiBuilder::OnClick(dog, *m.menu, &Main_Menu::PetDogSelect);
  // The cat has nothing to do yet: it shows as locked, with a line saying so, and takes no tap.
  Button& cat = petCard("Cat", "Cat", 330.0f, "Lock");
  UiBuilder::OnClick(cat, *m.manager, &MainMenu_Manager::Cat_Gameplay);
  cat.interactable = false;
  UiBuilder::Label(cat.transform(), "Soon", "Not yet available",
                   UiPlace::At({0.5f, 0.0f}, {0.0f, 120.0f}, {480.0f, 60.0f}), UiStyle::kSmallFont,
                   TextAnchor::MiddleCenter, UiStyle::kTextDark);
  UiBuilder::OnClick(BackButton(root), *m.manager, &MainMenu_Manager::SelectionPanelBack_Btn);
  // Narrow: the two cards one over the other, scrolling down to the cat and the back button.
  auto& scroller = *panel.GetComponent<engine::ScrollPanel>();
  // The content height adds up from the top: 190 for the heading, two steps of 560 for cards 520
  // high with 40 between them, then the back button's strip. The places below use the same
  // numbers, so the cat starts at 190 + 560 = 750.
  scroller.reflowBelow = UiStyle::kNarrowScreen;
  scroller.reflowedSize = {600.0f, 190.0f + 2.0f * 560.0f + kTouch + 2.0f * kMargin};
  UiBuilder::NarrowPlace(root, "Dog", UiPlace::At(kTop, {0.0f, -190.0f}, {520.0f, 520.0f}));
  UiBuilder::NarrowPlace(root, "Cat", UiPlace::At(kTop, {0.0f, -750.0f}, {520.0f, 520.0f}));
}

// A narrow levels panel shows the buttons three to a row under the heading, scrolling down.
constexpr float kLevelsReflowBelow = 1500.0f;
// Shared by the content size and by each button's place, so the two cannot drift apart. A pitch of
// 240 is a button of 200 and a gap of 40.
constexpr int kNarrowColumns = 3;
constexpr float kLevelPitch = 240.0f;

void ReflowLevels(engine::ScrollPanel& panel) {
  // Rounds up, so that a last row that is not full still gets its height. Eleven levels give (11 +
  // 2) / 3 = 4 rows, and so 4 * 240 = 960 of content between the heading and the back button.
  constexpr int kRows = (MainMenuScene::kLevelButtons + kNarrowColumns - 1) / kNarrowColumns;
  panel.reflowBelow = kLevelsReflowBelow;
  // The heading, the rows, and the back button's strip.
  panel.reflowedSize = {kNarrowColumns * kLevelPitch + 2.0f * kMargin,
                        190.0f + kRows * kLevelPitch + kTouch + 2.0f * kMargin};
}

// Turns a zero-based level into its narrow place, filling each row from left to right. Level 10
// has column 1 and row 3, so x is 0 and y is -190 - 720 = -910; columns 0 and 2 lie at -240 and
// 240.
UiPlace NarrowLevelPlace(int level) {
  const int column = level % kNarrowColumns;
  const int row = level / kNarrowColumns;
  const float x = (static_cast<float>(column) - (kNarrowColumns - 1) / 2.0f) * kLevelPitch;
  return UiPlace::At(kTop, {x, -190.0f - static_cast<float>(row) * kLevelPitch}, {200.0f, 200.0f});
}

// Makes one button per catalogue level and registers it with the unlock component on the same
// panel. The count comes from the level catalogue, so a new level gets its button, its lock and
// its narrow place without a change here, as long as the wide rows still fit the canvas.
void BuildLevelsPanel(const Menu& m, GameObject& panel) {
  Transform& root = panel.transform();
  Heading(root, "Choose a level", UiStyle::kTextLight);
  auto& locks = panel.AddComponent<unlock>();
  // Two rows, the upper one the longer when the count is odd, each centred.
  constexpr int kUpperRow = (MainMenuScene::kLevelButtons + 1) / 2;
  // With eleven levels the upper row takes 0 to 5 and the lower one 6 to 10. Each row is centred
  // on its own count: level 0 lies at -2.5 * 240 = -600 and level 6 at -2 * 240 = -480.
  for (int level = 0; level < MainMenuScene::kLevelButtons; ++level) {
    const bool upper = level < kUpperRow;
    const int column = upper ? level : level - kUpperRow;
    const int inRow = upper ? kUpperRow : MainMenuScene::kLevelButtons - kUpperRow;
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * 240.0f;
    // The object name counts from 0 and the caption from 1, so "Level0" shows "1". Scripts address
    // the button by its name, the player sees the caption.
    Button& button =
        UiBuilder::MakeButton(root, "Level" + std::to_string(level), std::to_string(level + 1),
                              UiPlace::Centre({x, upper ? 110.0f : -150.0f}, {200.0f, 200.0f}),
                              UiStyle::kPrimary, UiStyle::kTitleFont - 40);
    button.interactable = false;  // locked until unlock opens it
    UiBuilder::Compact(button.gameObject(), {kLevelsReflowBelow, 0.0f}, NarrowLevelPlace(level));
    Image& lock = UiBuilder::Picture(button.transform(), "Lock",
                                     UiPlace::At(kLowerRight, {-10.0f, 10.0f}, {80.0f, 80.0f}),
                                     UiStyle::kTextDark, "Lock", false);
    // The listener runs long after this function and Build have returned, so it holds its own
    // reference to the menu and a copy of the level, not a reference to `m` or to the loop
    // variable.
    Ref<Main_Menu> menu(*m.menu);
    UiBuilder::OnClick(button, [menu, level] { menu->ClickLevels(level); });
    // The two lists run in parallel and in level order: entry i of each belongs to level i. Both
    // must grow in the same pass, or a lock would be paired with another level's button.
    locks.Locks.push_back(lock.gameObject());
    locks.Button.push_back(button.gameObject());
  }
  UiBuilder::OnClick(BackButton(root), *m.menu, &Main_Menu::LevelsBack);
}

// Fills the rating dialog. The controls go into the dialog's box and not onto the dialog itself,
// so their places are measured from the box; the other dialogs here do the same.
void BuildRateUsPanel(const Menu& m, GameObject& dialog) {
  Transform& box = UiBuilder::BoxOf(dialog);
  Heading(box, "Enjoying the shelter?");
  UiBuilder::Label(box, "Body", "A rating in the store helps more animal lovers find us.",
                   UiPlace::Centre({0.0f, 40.0f}, {900.0f, 150.0f}));
  UiBuilder::OnClick(UiBuilder::MakeButton(box, "RateNow", "Rate now",
                                           UiPlace::Centre({-230.0f, -180.0f}, {400.0f, 140.0f})),
                     *m.manager, &MainMenu_Manager::RateUsNow_Btn);
  UiBuilder::OnClick(
      UiBuilder::MakeButton(box, "Later", "Later",
                            UiPlace::Centre({230.0f, -180.0f}, {400.0f, 140.0f}), UiStyle::kQuiet),
      *m.manager, &MainMenu_Manager::RateUsLater_Btn);
}

void BuildPatchNotesPanel(const Menu& m, GameObject& dialog) {
  Transform& box = UiBuilder::BoxOf(dialog);
  // The manager keeps the heading as well as the button caption stored by BuildMainPanel, so both
  // must be set before it uses them.
  m.manager->PatchNotesHeading_Text = Heading(box, "Patch Notes");
  UiBuilder::Label(box, "Notes",
                   "- Rabbits and birds move into the shelter\n"
                   "- A yard for walking the dogs\n"
                   "- Bigger prizes for a full week of daily rewards\n"
                   "- Name the animals you take in",
                   UiPlace::Centre({0.0f, 20.0f}, {1100.0f, 420.0f}), UiStyle::kBodyFont,
                   TextAnchor::MiddleLeft);
  UiBuilder::OnClick(
      UiBuilder::MakeButton(box, "Back", "Back",
                            UiPlace::At({0.5f, 0.0f}, {0.0f, kMargin}, {280.0f, kTouch}),
                            UiStyle::kQuiet),
      *m.manager, &MainMenu_Manager::PatchNotesBack_Btn);
}

// Fills the exit dialog. Both answers go to the manager; this function closes nothing itself.
void BuildExitPanel(const Menu& m, GameObject& dialog) {
  Transform& box = UiBuilder::BoxOf(dialog);
  Heading(box, "Leave the shelter?");
  UiBuilder::Label(box, "Body", "The animals will be waiting for you.",
                   UiPlace::Centre({0.0f, 30.0f}, {760.0f, 100.0f}));
  UiBuilder::OnClick(
      UiBuilder::MakeButton(box, "Yes", "Yes",
                            UiPlace::Centre({-190.0f, -150.0f}, {320.0f, 140.0f}), UiStyle::kQuiet),
      *m.manager, &MainMenu_Manager::ExitYES_Btn);
  UiBuilder::OnClick(
      UiBuilder::MakeButton(box, "No", "No", UiPlace::Centre({190.0f, -150.0f}, {320.0f, 140.0f})),
      *m.manager, &MainMenu_Manager::ExitNO_Btn);
}

// Fills the consent dialog. Its two buttons call the menu behaviour and not the manager, as
// consent is handled there. The body text tells the player what is stored and where, so a change
// to how events are kept has to be carried over into it.
void BuildPrivacyPanel(const Menu& m, GameObject& dialog) {
  Transform& box = UiBuilder::BoxOf(dialog);
  Heading(box, "Your privacy");
  UiBuilder::Label(box, "Body",
                   "Shelter keeps your progress on this device. It shows ads, and it writes its "
                   "game events (a level started or finished) to a file on this device, "
                   "analytics.jsonl, and sends them nowhere. Please read the privacy policy and "
                   "accept it to play.",
                   UiPlace::Centre({0.0f, 50.0f}, {1200.0f, 330.0f}));
  UiBuilder::OnClick(UiBuilder::MakeButton(box, "ReadPolicy", "Privacy Policy",
                                           UiPlace::Centre({-260.0f, -260.0f}, {460.0f, 140.0f}),
                                           UiStyle::kSecondary),
                     *m.menu, &Main_Menu::ViewPrivacy);
  UiBuilder::OnClick(UiBuilder::MakeButton(box, "Accept", "Accept",
                                           UiPlace::Centre({260.0f, -260.0f}, {460.0f, 140.0f})),
                     *m.menu, &Main_Menu::PrivacyAccept);
  // Narrow: the text in a taller column, the two buttons one over the other, Accept lowest.
  constexpr Vector2 kNarrowBox{880.0f, 1060.0f};
  // The box and its contents are given the same narrow width, 880, so they change layout at one
  // point. Texts 800 wide then leave 40 on each side.
  UiBuilder::ReflowDialog(dialog, kNarrowBox);
  // Finds the children of the box by name, so the names used above and below must match.
  const auto narrow = [&](const char* name, const UiPlace& place) {
    UiBuilder::NarrowPlace(box, name, place, kNarrowBox.x);
  };
  narrow("Heading", UiPlace::At(kTop, {0.0f, -40.0f}, {800.0f, 110.0f}));
  narrow("Body", UiPlace::At(kTop, {0.0f, -170.0f}, {800.0f, 500.0f}));
  // Measured up from the bottom edge: Accept is 140 high and starts at 60, and a step of 170 puts
  // this button 30 above it. Its top is then at 370, which is 690 from the top of the 1060 box,
  // just under the body text that ends at 670.
  narrow("ReadPolicy", UiPlace::At(kBottom, {0.0f, 60.0f + 170.0f}, {460.0f, 140.0f}));
  narrow("Accept", UiPlace::At(kBottom, {0.0f, 60.0f}, {460.0f, 140.0f}));
}

// Fills the ad test dialog and ties it to its opener, a button of the main panel that exists only
// in developer mode. The component with the ad operations sits on the dialog itself.
void BuildAdTestPanel(GameObject& dialog, Button& opener) {
  Transform& box = UiBuilder::BoxOf(dialog);
  auto& panel = dialog.AddComponent<test>();
  Heading(box, "Ad test");
  panel.storeText = UiBuilder::Label(
      box, "Store", "", UiPlace::At(kTop, {0.0f, -150.0f}, {1300.0f, 60.0f}), UiStyle::kSmallFont);
  // One button of the grid: its object name, its visible caption and the operation it calls on the
  // panel's component.
  struct Entry {
    const char* name;
    const char* caption;
    void (test::*operation)();
  };
  // The order here is the order on screen, four to a row from the left. Twelve entries fill three
  // rows; a fourth row would reach down to -455, past the lower edge of a box 860 high at -430.
  const Entry entries[] = {
      {"ShowBanner", "Show banner", &test::ShowBanner},
      {"DestroyBanner", "Remove banner", &test::DestroyBanner},
      {"ShowCustomBanner", "Show rectangle", &test::ShowCustomBanner},
      {"DestroyCustomBanner", "Remove rectangle", &test::DestroyCustomBanner},
      {"ShowInterstitial", "Interstitial", &test::ShowInterstitial},
      {"TopCenter", "Top centre", &test::SetBanner_TopCenter},
      {"TopLeft", "Top left", &test::SetBanner_TopLeft},
      {"TopRight", "Top right", &test::SetBanner_TopRight},
      {"BottomCenter", "Bottom centre", &test::SetBanner_BottomCenter},
      {"BottomLeft", "Bottom left", &test::SetBanner_BottomLeft},
      {"BottomRight", "Bottom right", &test::SetBanner_BottomRight},
  };
  int slot = 0;
  for (const Entry& entry : entries) {
    // The remainder gives the column and the quotient the row. Slot 10 has column 2 and row 2, so
    // it lies at x = 190 and y = 90 - 320 = -230. Both steps leave 30 between buttons.
    const float x = (static_cast<float>(slot % 4) - 1.5f) * 380.0f;
    // The row, a whole number on purpose.
    const float y =
        90.0f - static_cast<float>(slot / 4) * 160.0f;  // NOLINT(bugprone-integer-division)
    UiBuilder::OnClick(UiBuilder::MakeButton(box, entry.name, entry.caption,
                                             UiPlace::Centre({x, y}, {350.0f, 130.0f}),
                                             UiStyle::kSecondary, UiStyle::kBodyFont),
                       panel, entry.operation);
    ++slot;
  }
  Button& close = UiBuilder::MakeButton(
      box, "Close", "", UiPlace::At(kUpperRight, {-20.0f, -20.0f}, {kTouch, kTouch}),
      UiStyle::kQuiet, UiStyle::kButtonFont, "Close");
  // Opening and closing only toggle the dialog, so they need no operation of the component.
  UiBuilder::Shows(close, dialog, false);
  UiBuilder::Shows(opener, dialog, true);
}

}  // namespace

// Assembles the scene in a fixed order: shared objects, behaviours, then panels from back to
// front. A step that needs another panel's button or component comes after the step that makes it,
// so moving a block can break a lookup as well as change what is drawn on top.
void MainMenuScene::Build(Scene&) {
  PersistentObjects::BuildIfMissing();
  const bool developer = Config().GetBool(kDeveloperAdPanel, false);

  Camera& camera = CreateGameObject("MenuCamera").AddComponent<Camera>();
  GameObject& managers = CreateGameObject("MenuManager");
  // One source for the click sound, shared by the manager and the settings screen, so it must
  // exist before either is wired.
  auto& click = managers.AddComponent<AudioSource>();
  click.clip = SceneSounds::Clip(SoundGenerator::kButtonClick);
  auto& menu = managers.AddComponent<Main_Menu>();
  auto& manager = managers.AddComponent<MainMenu_Manager>();
  manager.BtnClick_Sound = click;

  GameObject& canvas = UiBuilder::MakeCanvas(kCanvas);
  Transform& root = canvas.transform();
  const Menu m{&menu, &manager};
  UiBuilder::Picture(root, "Background", UiPlace::Fill(-UiStyle::kBleed), UiStyle::kBackground, "",
                     false);

  // The panels, back to front. The consent panel is shown when the scene opens; Main_Menu
  // hides it at once once consent has been given.
  GameObject& mainPanel = UiBuilder::Group(root, "MainPanel", UiPlace::Fill());
  // Has to come before the reflow, which fetches the scroll panel that this call attaches.
  UiBuilder::Scrolls(mainPanel);
  BuildMainPanel(m, mainPanel, developer);
  ReflowMainPanel(mainPanel);
  // Hidden from the start, together with the calendar inside it. The same object is stored in both
  // behaviours, so hiding it through one hides it for the other too.
  mainPanel.SetActive(false);
  menu.MainMenu = mainPanel;
  manager.Main_Panel = mainPanel;

  GameObject& selection = UiBuilder::Group(root, "SelectionPanel", UiPlace::Fill());
  UiBuilder::Scrolls(selection);
  BuildSelectionPanel(m, selection);
  selection.SetActive(false);
  menu.PetScreen = selection;
  manager.Selection_Panel = selection;

  GameObject& levels = UiBuilder::Group(root, "LevelsPanel", UiPlace::Fill());
  // The content size can be set before the buttons exist, since it depends only on the level
  // count; BuildLevelsPanel gives each button its own narrow place.
  ReflowLevels(UiBuilder::Scrolls(levels));
  BuildLevelsPanel(m, levels);
  levels.SetActive(false);
  menu.LevelsScreen = levels;

  GameObject& rateUs = UiBuilder::Dialog(root, "RateUsPanel", {1100.0f, 620.0f});
  BuildRateUsPanel(m, rateUs);
  manager.RateUs_Panel = rateUs;

  GameObject& patchNotes = UiBuilder::Dialog(root, "PatchNotesPanel", {1400.0f, 820.0f});
  BuildPatchNotesPanel(m, patchNotes);
  manager.PatchNotes_Panel = patchNotes;

  GameObject& credits = CreditsScreen::Build(root, "CreditsPanel", camera);
  // The credits screen is built elsewhere and does not know the manager, so its back button is
  // looked up by name and wired here.
  UiBuilder::OnClick(UiBuilder::ButtonAt(credits, "Back"), manager,
                     &MainMenu_Manager::CreditsBack_Btn);
  manager.CreditsScreen = credits;

  GameObject& exit = UiBuilder::Dialog(root, "ExitPanel", {900.0f, 540.0f});
  BuildExitPanel(m, exit);
  manager.Exit_Panel = exit;

  // The menu's settings button only clicks; the screen opens and closes by its buttons.
  GameObject& settings = SettingsScreen::Build(root, "SettingsPanel", click);
  // This button already has the manager's click from BuildMainPanel. The two calls below complete
  // it by swapping the panels, and the close button reverses the swap, so one of the two is always
  // left showing by these buttons.
  Button& openSettings = UiBuilder::ButtonAt(mainPanel, "Settings");
  UiBuilder::Shows(openSettings, settings, true);
  UiBuilder::Shows(openSettings, mainPanel, false);
  Button& closeSettings = UiBuilder::ButtonAt(settings, "Back");
  UiBuilder::OnClick(closeSettings, SettingsScreen::MenuOf(settings), &SettingsMenu::Click);
  UiBuilder::Shows(closeSettings, settings, false);
  UiBuilder::Shows(closeSettings, mainPanel, true);

  if (developer) {
    // Depends on the same flag that was passed to BuildMainPanel; without it the "AdTest" button
    // looked up here would not exist.
    GameObject& adTest = UiBuilder::Dialog(root, "AdTestPanel", {1640.0f, 860.0f});
    BuildAdTestPanel(adTest, UiBuilder::ButtonAt(mainPanel, "AdTest"));
  }

  // The last argument, which no other dialog here passes, makes this one start out shown. It is
  // created after the other panels, so it lies above them until consent is given.
  GameObject& privacy = UiBuilder::Dialog(root, "PrivacyPanel", {1400.0f, 820.0f}, true);
  BuildPrivacyPanel(m, privacy);
  menu.PrivacyPolicyPenal = privacy;

  // Comes last so that the loading screen covers everything else on the canvas, the consent dialog
  // included.
  LoadingPanel::Build(root);
}

}  // namespace shelter
