/*
 * Builds the play scene's whole interface as one canvas tree and ties each button to a GameManager
 * operation, to the showing or hiding of an object, or to both. Build creates the groups from back
 * to front, stores references to them in the director's fields and in the returned HudParts, and
 * leaves the filling of each group to a helper. The helpers give children fixed names, and later
 * steps find them again by those names, so a rename must be made in both places. The reflow
 * functions run after the objects they rearrange exist and only register alternative places for
 * small or narrow screens. Driving, the fade and the pause menu are switched off once built.
 */
#include "scenes/gameplay/GameplayHud.h"

#include <string>
#include <vector>

#include "engine/input/Joystick.h"
#include "engine/input/LookArea.h"
#include "engine/input/TouchControlsVisibility.h"
#include "engine/ui/RectTransform.h"
#include "flow/Complete.h"
#include "flow/EscapePause.h"
#include "flow/GameManager.h"
#include "flow/KeyPressesButton.h"
#include "flow/PauseOnFocusLoss.h"
#include "interaction/InteractableButton_PointerDown.h"
#include "interaction/InventoryButton_PointerDown.h"
#include "interaction/PutInInventoryButton_PointerDown.h"
#include "scenes/LoadingPanel.h"
#include "scenes/SettingsScreen.h"
#include "scenes/UiAnchors.h"
#include "scenes/UiBuilder.h"
#include "scenes/gameplay/SceneParticles.h"
#include "shell/DeviceHelpText.h"
#include "shell/LoadingManager.h"

namespace shelter {

namespace {

constexpr float kTouch = UiStyle::kTouchSize;
constexpr float kMargin = UiStyle::kMargin;
using namespace anchors;
// At 0.55 alpha the scene stays visible behind the panels and the joystick base.
constexpr Color kGlass{0.05f, 0.12f, 0.14f, 0.55f};

// Takes its width from the box, leaving 40 on each side: a 1200 wide dialog gets a 1120 wide
// heading. The box must be a RectTransform, because the cast is unchecked. ReflowToColumn looks
// the label up by the name "Heading".
Text& Heading(Transform& box, const std::string& text) {
  const float width = static_cast<RectTransform&>(box).sizeDelta.x - 80.0f;
  return UiBuilder::Label(box, "Heading", text, UiPlace::At(kTop, {0.0f, -40.0f}, {width, 110.0f}),
                          UiStyle::kHeadingFont);
}

// The name "Text" matters: ReflowToColumn reads the height of the child so named to size the
// narrow dialog, and NameTheDevicesControls rewrites that child's words. The margin is 60 on each
// side, so a 1300 wide box gives a 1180 wide text.
Text& Body(Transform& box, const std::string& text, float y, float height) {
  const float width = static_cast<RectTransform&>(box).sizeDelta.x - 120.0f;
  return UiBuilder::Label(box, "Text", text, UiPlace::Centre({0.0f, y}, {width, height}),
                          UiStyle::kBodyFont);
}

// A button of a dialog's bottom row: `slot` of `count`, centred.
Button& RowButton(Transform& box, const char* name, const std::string& caption, int slot, int count,
                  const Color& face = UiStyle::kPrimary) {
  // Centres the row around x = 0 with 380 between button centres, which leaves a gap of 40 between
  // faces 340 wide. Three buttons land at -380, 0 and 380, two at -190 and 190, and a single one
  // at 0. The bottom-centre anchor {0.5, 0} used below is also how ReflowToColumn tells a row
  // button from other children.
  const float x = (static_cast<float>(slot) - static_cast<float>(count - 1) / 2.0f) * 380.0f;
  return UiBuilder::MakeButton(box, name, caption,
                               UiPlace::At({0.5f, 0.0f}, {x, 50.0f}, {340.0f, kTouch}), face);
}

// Fills the always-in-view half of the play HUD and hands its labels to the director, which gets
// them empty or reading "00". The child names "Objective", "Cash", "Diamonds" and "Pause_Btn" are
// the ones ReflowForSmallCanvas asks for.
void BuildPlayScreen(GameManager& gm, GameObject& screen, HudParts& parts) {
  Transform& root = screen.transform();
  // The objective panel: its first child is the label (the ambulance writes through it).
  Image& panel = UiBuilder::Picture(
      root, "Objective", UiPlace::At(kTop, {0.0f, -kMargin}, {1100.0f, 150.0f}), kGlass, "", false);
  gm.Dialoughtext =
      UiBuilder::Label(panel.transform(), "Label", "", UiPlace::Fill(16.0f), UiStyle::kSmallFont,
                       TextAnchor::MiddleCenter, UiStyle::kTextLight);
  parts.objective = panel.gameObject();

  // Balances, top left.
  Image& cash = UiBuilder::Picture(root, "Cash",
                                   UiPlace::At(kUpperLeft, {kMargin, -kMargin}, {300.0f, 90.0f}),
                                   kGlass, "", false);
  UiBuilder::Picture(cash.transform(), "Icon",
                     UiPlace::At({0.0f, 0.5f}, {10.0f, 0.0f}, {70.0f, 70.0f}), UiStyle::kAccent,
                     "Coin", false);
  gm.coinText = UiBuilder::Label(cash.transform(), "Label", "00",
                                 UiPlace::At({1.0f, 0.5f}, {-16.0f, 0.0f}, {200.0f, 80.0f}),
                                 UiStyle::kBodyFont, TextAnchor::MiddleRight, UiStyle::kTextLight);
  // Set 110 below the cash panel, which is 90 high, so 20 stays free between the two.
  Image& diamonds = UiBuilder::Picture(
      root, "Diamonds", UiPlace::At(kUpperLeft, {kMargin, -kMargin - 110.0f}, {300.0f, 90.0f}),
      kGlass, "", false);
  UiBuilder::Picture(diamonds.transform(), "Icon",
                     UiPlace::At({0.0f, 0.5f}, {10.0f, 0.0f}, {70.0f, 70.0f}), UiStyle::kSecondary,
                     "Diamond", false);
  gm.diamondText =
      UiBuilder::Label(diamonds.transform(), "Label", "00",
                       UiPlace::At({1.0f, 0.5f}, {-16.0f, 0.0f}, {200.0f, 80.0f}),
                       UiStyle::kBodyFont, TextAnchor::MiddleRight, UiStyle::kTextLight);

  // The pause button: the director freezes time, the pause menu opens.
  Button& pause = UiBuilder::MakeButton(
      root, "Pause_Btn", "", UiPlace::At(kUpperRight, {-kMargin, -kMargin}, {kTouch, kTouch}),
      UiStyle::kQuiet, UiStyle::kButtonFont, "Pause");
  // This is only the director's half of the click. Build adds a second listener that shows the
  // menu, since the menu does not exist yet at this point.
  UiBuilder::OnClick(pause, gm, &GameManager::Pause_Btn);
}

// Fills the walking controls. Everything here hangs under `controls`, so hiding that one group
// takes the look area, joystick and buttons away together, while the objective and balances in the
// other group stay.
void BuildControls(GameManager& gm, GameObject& controls) {
  Transform& root = controls.transform();
  // The look area lies under the buttons, so they win taps over it.
  Image& look = UiBuilder::Picture(root, "LookArea",
                                   UiPlace::At(kLowerRight, {0.0f, 0.0f}, {1100.0f, 780.0f}),
                                   Color{0.0f, 0.0f, 0.0f, 0.0f});
  look.gameObject().AddComponent<LookArea>();

  Image& base = UiBuilder::Picture(
      root, "Joystick",
      UiPlace::At(kLowerLeft, {kMargin + 40.0f, kMargin + 40.0f}, {320.0f, 320.0f}), kGlass,
      "Circle");
  // The knob is a child of the base, so it moves relative to the joystick and follows it when the
  // base is given its compact place.
  Image& knob =
      UiBuilder::Picture(base.transform(), "Knob", UiPlace::Centre({0.0f, 0.0f}, {140.0f, 140.0f}),
                         UiStyle::kTextLight, "Circle", false);
  auto& stick = base.gameObject().AddComponent<Joystick>();
  stick.handle = static_cast<RectTransform&>(knob.transform());
  stick.deadZone = 0.1f;

  // The kit's touch buttons press on pointer down and release on pointer up.
  Button& interact = UiBuilder::MakeButton(
      root, "Interact", "Use",
      UiPlace::At(kLowerRight, {-kMargin, kMargin + 200.0f}, {200.0f, 200.0f}), UiStyle::kPrimary,
      UiStyle::kButtonFont, "Hand");
  interact.gameObject().AddComponent<InteractableButton_PointerDown>();
  // The interaction button is the one button of this group the director gets its own reference to;
  // the stow and bag buttons work through their components alone.
  gm.interactionButton = interact.gameObject();
  Button& stow = UiBuilder::MakeButton(
      root, "PutInInventory", "Stow",
      UiPlace::At(kLowerRight, {-kMargin - 240.0f, kMargin + 60.0f}, {170.0f, 170.0f}),
      UiStyle::kSecondary, UiStyle::kBodyFont, "Bag");
  stow.gameObject().AddComponent<PutInInventoryButton_PointerDown>();
  // On a desktop the touch controls step aside for the keyboard, mouse or gamepad.
  controls.AddComponent<engine::TouchControlsVisibility>();
  // Shares the upper right corner with the pause button, which lives in the other group. The extra
  // 160 to the left is what keeps the two apart, so it has to stay larger than kTouch.
  Button& inventory = UiBuilder::MakeButton(
      root, "Inventory", "Bag",
      UiPlace::At(kUpperRight, {-kMargin - 160.0f, -kMargin}, {kTouch, kTouch}),
      UiStyle::kSecondary, UiStyle::kBodyFont, "Bag");
  inventory.gameObject().AddComponent<InventoryButton_PointerDown>();
}

// On a canvas too small for the objective between the corner clusters (a large interface
// size, a 4:3 screen), the objective takes the top across the whole width and the clusters
// tuck in under it, each still on its own corner; the thumb controls close in on theirs.
void ReflowForSmallCanvas(Transform& screen, Transform& controls) {
  constexpr Vector2 kBelow{1820.0f, 800.0f};
  constexpr float kUnder = -160.0f;  // the clusters' top, below the objective
  // A name that is not found is skipped without a message, so after a rename in BuildPlayScreen or
  // BuildControls that element would simply keep its large-canvas place.
  const auto compact = [&](Transform& parent, const char* name, const UiPlace& place) {
    if (Transform* found = parent.Find(name))
      UiBuilder::Compact(found->gameObject(), kBelow, place);
  };
  // Starts from a full stretch to keep the kMargin inset at both sides, then lifts the lower
  // anchor to the top edge. With both vertical anchors on that edge, size.y is the real height:
  // the strip runs from 20 to 140 below the top, and the clusters at kUnder start 20 below it.
  UiPlace across = UiPlace::Fill(kMargin);
  across.anchorMin.y = 1.0f;
  across.pivot = kTop;
  across.position = {0.0f, -20.0f};
  across.size.y = 120.0f;
  compact(screen, "Objective", across);
  compact(screen, "Cash", UiPlace::At(kUpperLeft, {kMargin, kUnder}, {260.0f, 90.0f}));
  // Beside the cash panel here instead of under it. Cash ends at kMargin + 260 and this starts at
  // 2 * kMargin + 240, so the gap between them is kMargin - 20.
  compact(screen, "Diamonds",
          UiPlace::At(kUpperLeft, {2.0f * kMargin + 240.0f, kUnder}, {260.0f, 90.0f}));
  compact(screen, "Pause_Btn", UiPlace::At(kUpperRight, {-kMargin, kUnder}, {kTouch, kTouch}));
  compact(controls, "Inventory",
          UiPlace::At(kUpperRight, {-kMargin - 160.0f, kUnder}, {kTouch, kTouch}));
  compact(controls, "Joystick", UiPlace::At(kLowerLeft, {kMargin, kMargin}, {240.0f, 240.0f}));
  compact(controls, "Interact", UiPlace::At(kLowerRight, {-kMargin, kMargin}, {180.0f, 180.0f}));
  // Interact is 180 wide in this layout, so an offset of 200 leaves 20 between the two buttons,
  // which now share the same bottom edge.
  compact(controls, "PutInInventory",
          UiPlace::At(kLowerRight, {-kMargin - 200.0f, kMargin}, {150.0f, 150.0f}));
}

// A dialog of the play screen on a narrow screen: its heading, then its text in a narrower column,
// then its row of buttons one over the other, the first on top; it scrolls when that is taller
// than the screen. (The dialogs are all heading, text and a bottom row.)
void ReflowToColumn(GameObject& dialog) {
  // Used both as the narrow box's width and as the width handed to NarrowPlace for its children,
  // so the two must stay the same value.
  constexpr float kWidth = 880.0f;
  constexpr float kStep = kTouch + 30.0f;
  Transform& box = UiBuilder::BoxOf(dialog);
  std::vector<std::string> buttons;
  float textHeight = 0.0f;
  // Looks at direct children only. A row button is recognised by having a Button and the
  // bottom-centre anchor that RowButton gives it, so a button anchored elsewhere is left out of
  // the column and out of the height. Other labels, such as the patch notes' version, are not
  // collected either.
  for (Transform* child : box.children()) {
    const auto* rect = RectTransform::Of(child);
    const std::string& name = child->gameObject().name;
    if (name == "Text" && rect != nullptr) textHeight = rect->sizeDelta.y;
    if (child->gameObject().GetComponent<Button>() != nullptr && rect != nullptr &&
        rect->anchorMin == Vector2{0.5f, 0.0f}) {
      buttons.push_back(name);
    }
  }
  const float rows = static_cast<float>(buttons.size());
  // Adds up the column from the top: 170 for the heading, the text, a gap of 30, one step per
  // button and 20 more. With a text of 360 and three buttons that is 580 + 3 * kStep. The top
  // button's upper edge then lies rows * kStep + 20 above the bottom, which leaves exactly the 30
  // between it and the text.
  const Vector2 narrowBox{kWidth, 170.0f + textHeight + 30.0f + rows * kStep + 20.0f};
  UiBuilder::ReflowDialog(dialog, narrowBox);
  if (box.Find("Heading") != nullptr) {
    UiBuilder::NarrowPlace(box, "Heading", UiPlace::At(kTop, {0.0f, -40.0f}, {800.0f, 110.0f}),
                           kWidth);
  }
  // A zero height means no "Text" child was found, so there is nothing to place.
  if (textHeight > 0.0f) {
    // The text is centred in the wide dialog but hangs from the top here, right where the 170
    // reserved for the heading ends; otherwise it would shift as the number of buttons changes the
    // box's height.
    UiBuilder::NarrowPlace(box, "Text", UiPlace::At(kTop, {0.0f, -170.0f}, {800.0f, textHeight}),
                           kWidth);
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Counts steps up from the bottom, so the first button gets the highest place: with three, 50
    // + 2 * kStep, 50 + kStep and 50. The unsigned subtraction cannot wrap, because i stays below
    // the size inside the loop.
    const float y = 50.0f + static_cast<float>(buttons.size() - 1 - i) * kStep;
    UiBuilder::NarrowPlace(box, buttons[i], UiPlace::At(kBottom, {0.0f, y}, {340.0f, kTouch}),
                           kWidth);
  }
}

// Every dialog under `root`, at any depth.
void ReflowDialogsToColumns(Transform& root) {
  for (Transform* child : root.children()) {
    GameObject& object = child->gameObject();
    // A scroll panel alone is not enough to mark a dialog: the pause menu has one too, but its
    // children are "MainPanel" and the like, with no "Box". It is passed over here, and the walk
    // below still reaches the dialogs inside it.
    if (object.GetComponent<engine::ScrollPanel>() != nullptr && child->Find("Box") != nullptr) {
      ReflowToColumn(object);
    }
    ReflowDialogsToColumns(*child);
  }
}

// A narrow pause menu: Resume on its own, the rest two to a row, scrolling down.
void ReflowPauseMenu(GameObject& menu) {
  // Each row is 130 high with 30 free under it. Five rows are needed: Resume, then eight buttons
  // in pairs.
  constexpr float kStep = 160.0f;
  // Dereferenced without a check, so UiBuilder::Scrolls must have run on the menu first.
  // BuildPauseMenu must have run as well, because "MainPanel" is looked up the same way further
  // down.
  auto& scroller = *menu.GetComponent<engine::ScrollPanel>();
  scroller.reflowBelow = UiStyle::kNarrowScreen;
  // The height is 170 down to the main panel, 800 for the five rows and 150 below them, 1120 in
  // all. The 170 clears the top bar, which is 130 high.
  scroller.reflowedSize = {960.0f, 170.0f + 5.0f * kStep + 150.0f};
  Transform& root = menu.transform();
  constexpr float kNarrowWidth = 900.0f;
  UiBuilder::NarrowPlace(root, "MainPanel",
                         UiPlace::At(kTop, {0.0f, -170.0f}, {kNarrowWidth, 5.0f * kStep}));
  Transform& main = *root.Find("MainPanel");
  // These are object names from BuildPauseMenu, not captions, listed in reading order, two to a
  // row. The loop's bound of 8 must follow the length of this list.
  const char* names[] = {"Restart", "MainMenu",   "Play",    "Settings",
                         "RateUs",  "PatchNotes", "Credits", "Exit"};
  UiBuilder::NarrowPlace(main, "Resume", UiPlace::At(kTop, {0.0f, 0.0f}, {420.0f, 130.0f}),
                         kNarrowWidth);
  for (int i = 0; i < 8; ++i) {
    // Even entries go left and odd ones right. Buttons 420 wide centred at -225 and 225 span -435
    // to 435, which fits the 900 wide panel with 30 between them.
    const float x = i % 2 == 0 ? -225.0f : 225.0f;
    // The whole-number division gives both buttons of a pair the same row, and the 1 skips
    // Resume's row: entries 0 and 1 sit at -160, 2 and 3 at -320, and 6 and 7 at -640.
    const float y = -kStep * static_cast<float>(1 + i / 2);  // NOLINT(bugprone-integer-division)
    UiBuilder::NarrowPlace(main, names[i], UiPlace::At(kTop, {x, y}, {420.0f, 130.0f}),
                           kNarrowWidth);
  }
}

// Fills the pause menu: a backdrop made first so it lies behind the rest, the top bar, the main
// button panel, and the dialogs those buttons lead to. All of them hang under the menu object, so
// hiding the menu takes any open dialog with it.
void BuildPauseMenu(GameManager& gm, GameObject& menu) {
  Transform& root = menu.transform();
  UiBuilder::Picture(root, "Backdrop", UiPlace::Fill(), UiStyle::kDim);
  Image& top =
      UiBuilder::Picture(root, "TopBar", UiPlace::At(kTop, {0.0f, 0.0f}, {1920.0f, 130.0f}),
                         UiStyle::kBackground, "", false);
  UiBuilder::Label(top.transform(), "Title", "Paused", UiPlace::Fill(10.0f), UiStyle::kHeadingFont,
                   TextAnchor::MiddleCenter, UiStyle::kTextLight);
  gm.topbarPanel = top.gameObject();

  GameObject& main =
      UiBuilder::Group(root, "MainPanel", UiPlace::Centre({0.0f, -40.0f}, {1400.0f, 700.0f}));
  gm.Main_Panel = main;
  Transform& m = main.transform();
  const auto button = [&](const char* name, const std::string& caption, Vector2 at,
                          const Color& face) -> Button& {
    return UiBuilder::MakeButton(m, name, caption, UiPlace::Centre(at, {420.0f, 130.0f}), face);
  };
  Button& resume = button("Resume", "Resume", {0.0f, 230.0f}, UiStyle::kPrimary);
  UiBuilder::OnClick(resume, gm, &GameManager::Resume_Btn);
  // Resume carries two listeners: the director's operation and this one, which hides the menu. The
  // other main buttons leave it to the director what is shown next.
  UiBuilder::Shows(resume, menu, false);
  UiBuilder::OnClick(button("Restart", "Restart", {-450.0f, 60.0f}, UiStyle::kSecondary), gm,
                     &GameManager::Restart_Btn);
  UiBuilder::OnClick(button("MainMenu", "Main Menu", {450.0f, 60.0f}, UiStyle::kSecondary), gm,
                     &GameManager::MainMenu_Btn);
  // The object is named "Play" although the player reads "Pets"; ReflowPauseMenu finds it by the
  // object name.
  UiBuilder::OnClick(button("Play", "Pets", {0.0f, 60.0f}, UiStyle::kSecondary), gm,
                     &GameManager::Play_Btn);
  UiBuilder::OnClick(button("Settings", "Settings", {-450.0f, -110.0f}, UiStyle::kQuiet), gm,
                     &GameManager::Settings_Btn);
  UiBuilder::OnClick(button("RateUs", "Rate Us", {0.0f, -110.0f}, UiStyle::kQuiet), gm,
                     &GameManager::RateUs_Btn);
  UiBuilder::OnClick(button("PatchNotes", "Patch Notes", {450.0f, -110.0f}, UiStyle::kQuiet), gm,
                     &GameManager::PatchNotes_Btn);
  UiBuilder::OnClick(button("Credits", "Credits", {-225.0f, -280.0f}, UiStyle::kQuiet), gm,
                     &GameManager::Credits_Btn);
  UiBuilder::OnClick(button("Exit", "Exit", {225.0f, -280.0f}, UiStyle::kQuiet), gm,
                     &GameManager::Exit_Btn);

  // The panels the menu's buttons switch to; each one's back button returns to the menu.
  const auto panel = [&](const char* name, const std::string& title, const std::string& text,
                         Ref<GameObject> GameManager::*field) -> Transform& {
    GameObject& dialog = UiBuilder::Dialog(root, name, {1200.0f, 700.0f});
    Transform& box = UiBuilder::BoxOf(dialog);
    Heading(box, title);
    Body(box, text, 40.0f, 360.0f);
    gm.*field = dialog;
    return box;
  };
  Transform& selection = panel("SelectionPanel", "Your pet", "You are playing with the dog.",
                               &GameManager::Selection_Panel);
  UiBuilder::OnClick(RowButton(selection, "Dog", "Dog", 0, 3), gm, &GameManager::Dog_Gameplay);
  UiBuilder::OnClick(RowButton(selection, "Cat", "Cat", 1, 3), gm, &GameManager::Cat_Gameplay);
  UiBuilder::OnClick(RowButton(selection, "Back", "Back", 2, 3, UiStyle::kQuiet), gm,
                     &GameManager::SelectionPanelBack_Btn);
  // The settings dialog comes from its own builder rather than from `panel`, so its director field
  // and the listener on its ready-made "Back" button are hooked up separately here.
  GameObject& settings = SettingsScreen::Build(root, "SettingsPanel", gm.BtnClick_Sound);
  gm.Settings_Panel = settings;
  UiBuilder::OnClick(UiBuilder::ButtonAt(settings, "Back"), gm, &GameManager::SettingsBack_Btn);
  Transform& rate =
      panel("RateUsPanel", "Enjoying the shelter?",
            "A rating helps other animal lovers find the game.", &GameManager::RateUs_Panel);
  UiBuilder::OnClick(RowButton(rate, "RateNow", "Rate now", 0, 2), gm, &GameManager::RateUsNow_Btn);
  UiBuilder::OnClick(RowButton(rate, "Later", "Later", 1, 2, UiStyle::kQuiet), gm,
                     &GameManager::RateUsLater_Btn);
  Transform& credits = panel("CreditsPanel", "Credits",
                             "Made by the shelter team: design, code, sounds and pictures all "
                             "made for this game.",
                             &GameManager::CreditsScreen);
  UiBuilder::OnClick(RowButton(credits, "Back", "Back", 0, 1, UiStyle::kQuiet), gm,
                     &GameManager::CreditsBack_Btn);
  Transform& notes = panel("PatchNotesPanel", "Patch notes",
                           "New: the hospital's bandage spot, the bath's dryer and the van at "
                           "the main gate.",
                           &GameManager::PatchNotes_Panel);
  // Left empty for the director to fill, like the menu's own version label at the end of this
  // function. Both objects are named "Version", but they have different parents, so their paths
  // differ.
  gm.PatchNotesText = UiBuilder::Label(notes, "Version", "",
                                       UiPlace::At(kLowerRight, {-40.0f, 200.0f}, {400.0f, 60.0f}),
                                       UiStyle::kSmallFont, TextAnchor::MiddleRight);
  UiBuilder::OnClick(RowButton(notes, "Back", "Back", 0, 1, UiStyle::kQuiet), gm,
                     &GameManager::PatchNotesBack_Btn);
  Transform& exit =
      panel("ExitPanel", "Leave the shelter?", "Your progress is kept.", &GameManager::Exit_Panel);
  UiBuilder::OnClick(RowButton(exit, "Yes", "Yes", 0, 2), gm, &GameManager::ExitYES_Btn);
  UiBuilder::OnClick(RowButton(exit, "No", "No", 1, 2, UiStyle::kQuiet), gm,
                     &GameManager::ExitNO_Btn);
  gm.VersionText = UiBuilder::Label(
      root, "Version", "", UiPlace::At(kLowerRight, {-kMargin, kMargin}, {560.0f, 60.0f}),
      UiStyle::kSmallFont, TextAnchor::LowerRight, UiStyle::kTextLight);
}

// The ambulance's "Get out": the close key does it too, and the caption says so off a touch
// screen ("Get out (Q)", the key as bound; "Get out (B)" on a pad).
void NameTheGetOutKey(Button& out) {
  auto& key = out.gameObject().AddComponent<KeyPressesButton>();
  key.button = out;
  key.key = KeyBindings::GameKey(InputAction::Close);
  auto& caption = out.gameObject().AddComponent<DeviceHelpText>();
  caption.label = UiBuilder::CaptionOf(out);
  caption.touch = "Get out";
  caption.gamepad = "Get out (B)";
  // A function instead of a fixed string, because the key's name depends on the bindings it is
  // given.
  caption.keyboard = [](const KeyBindings& keys) {
    return platform::Message::Text(
        "Get out ({key})", {platform::Message::Own("key", keys.Prompt(InputAction::Close))});
  };
}

// The first play's welcome names the controls of the device in the player's hands.
void NameTheDevicesControls(GameObject& firstPlay) {
  auto& help = firstPlay.AddComponent<DeviceHelpText>();
  // Relies on InfoScreen having made a "Text" child through Body; neither the lookup nor the
  // component is checked before use.
  help.label = UiBuilder::BoxOf(firstPlay).Find("Text")->gameObject().GetComponent<Text>();
  // The same words are passed to InfoScreen in Build as the dialog's starting text, so a change to
  // one belongs in the other too.
  help.touch =
      "Animals in need count on you. Walk with the stick, look around by dragging, and use the "
      "hand button on whatever lights up. Follow the paw prints to the office: the computer has "
      "today's task.";
  help.gamepad =
      "Animals in need count on you. Walk with the left stick, look around with the right stick, "
      "and press X on whatever lights up. Follow the paw prints to the office: the computer has "
      "today's task.";
  help.keyboard = [](const KeyBindings& keys) {
    using platform::Message;
    const auto key = [&keys](InputAction action) { return keys.Prompt(action); };
    // The walk keys are joined with spaces in the order forward, left, back, right, so bindings of
    // W, A, S and D would read "W A S D".
    return Message::Text(
        "Animals in need count on you. Walk with {walk}, look around with the mouse (click into "
        "the view), and press {interact} on whatever lights up. Follow the paw prints to the "
        "office: the computer has today's task.",
        {Message::Part("walk", key(InputAction::MoveForward) + " " + key(InputAction::MoveLeft) +
                                   " " + key(InputAction::MoveBack) + " " +
                                   key(InputAction::MoveRight)),
         Message::Own("interact", key(InputAction::Interact))});
  };
}

// Makes the dialog without any button; each caller adds its own row, and with it the way to close
// the screen.
GameObject& InfoScreen(Transform& canvas, const char* name, const std::string& title,
                       const std::string& text) {
  GameObject& dialog = UiBuilder::Dialog(canvas, name, {1300.0f, 760.0f});
  Transform& box = UiBuilder::BoxOf(dialog);
  Heading(box, title);
  Body(box, text, 40.0f, 420.0f);
  return dialog;
}

}  // namespace

// Order matters throughout: later children of the canvas lie over earlier ones, and each lookup by
// name needs its target built first. Both arguments receive references to objects made here, and
// the returned parts let other builders add to the HUD, as the ambulance's does with its pedals.
HudParts GameplayHud::Build(GameManager& gm, Complete& complete) {
  HudParts parts;
  GameObject& canvas = UiBuilder::MakeCanvas(kCanvas, 1);
  Transform& root = canvas.transform();

  // Parent of both the controls and the screen group, so one switch hides the whole walking HUD,
  // while each half can still be hidden alone.
  GameObject& play = UiBuilder::Group(root, "Play", UiPlace::Fill());
  gm.gamePlayObject = play;
  parts.play = play;
  GameObject& controls = UiBuilder::Group(play.transform(), "Controls", UiPlace::Fill());
  BuildControls(gm, controls);
  gm.mobileControls = controls;
  parts.controls = controls;
  GameObject& screen = UiBuilder::Group(play.transform(), "Screen", UiPlace::Fill());
  BuildPlayScreen(gm, screen, parts);
  // Has to follow both builders, since it finds the elements by name in the two groups.
  ReflowForSmallCanvas(screen.transform(), controls.transform());
  gm.mainGameplayScreen = screen;
  parts.screen = screen;

  // The ambulance's controls: pedals and steering are added by the ambulance's builder, in a
  // group of their own that steps aside while keys or a pad drive; "Get out" stays for the
  // mouse and names its key.
  GameObject& driving = UiBuilder::Group(root, "Driving", UiPlace::Fill());
  GameObject& pedals = UiBuilder::Group(driving.transform(), "Pedals", UiPlace::Fill());
  pedals.AddComponent<engine::TouchControlsVisibility>();
  parts.drivePedals = pedals.transform();
  Button& out = UiBuilder::MakeButton(
      driving.transform(), "GetOut", "Get out",
      UiPlace::At(kUpperRight, {-kMargin, -kMargin}, {340.0f, kTouch}), UiStyle::kQuiet);
  NameTheGetOutKey(out);
  parts.exitAmbulance = out.gameObject();
  // Hidden only after its children are in place; it starts off because the player begins on foot.
  driving.SetActive(false);
  parts.driving = driving;

  Image& fade = UiBuilder::Picture(root, "Fade", UiPlace::Fill(), Color{0.0f, 0.0f, 0.0f, 0.85f});
  fade.gameObject().SetActive(false);
  parts.fade = fade.gameObject();

  // The pause menu is the director's menu object: the pause button opens it.
  GameObject& menu = UiBuilder::Group(root, "PauseMenu", UiPlace::Fill());
  // Adds the scroll panel that ReflowPauseMenu dereferences, so it must come before that call.
  UiBuilder::Scrolls(menu);
  BuildPauseMenu(gm, menu);
  ReflowPauseMenu(menu);
  menu.SetActive(false);
  gm.mainMenuObject = menu;
  // The second half of the pause click: the director's operation was attached in BuildPlayScreen,
  // and this listener shows the menu.
  UiBuilder::Shows(UiBuilder::ButtonAt(screen, "Pause_Btn"), menu, true);
  // A window that loses focus presses the pause button (the app reaches it through this).
  canvas.AddComponent<PauseOnFocusLoss>().pauseButton = UiBuilder::ButtonAt(screen, "Pause_Btn");
  // Holds both buttons, pause and resume, so escape goes through the same listeners as a click,
  // including the ones that show and hide the menu.
  auto& escape = root.gameObject().AddComponent<EscapePause>();
  escape.pauseButton = UiBuilder::ButtonAt(screen, "Pause_Btn");
  if (Transform* resume = menu.transform().Find("MainPanel/Resume")) {
    escape.resumeButton = resume->gameObject().GetComponent<Button>();
  }

  // The first play: the information screen is the tutorial state's object.
  GameObject& firstPlay = InfoScreen(
      root, "FirstPlay", "Welcome to your shelter!",
      "Animals in need count on you. Walk with the stick, look around by dragging, and use the "
      "hand button on whatever lights up. Follow the paw prints to the office: the computer has "
      "today's task.");
  NameTheDevicesControls(firstPlay);
  Button& ok = RowButton(UiBuilder::BoxOf(firstPlay), "OK", "Let's go", 0, 1);
  // One click does three things: it tells the director, closes this screen and shows the play
  // group, so the HUD is back even if it was hidden while the welcome was up.
  UiBuilder::OnClick(ok, gm, &GameManager::demoInfoOKBtn);
  UiBuilder::Shows(ok, firstPlay, false);
  UiBuilder::Shows(ok, play, true);
  gm.tutorialObject = firstPlay;

  GameObject& petInCage = InfoScreen(
      root, "PetInCageInfo", "A new friend moved in",
      "Each cage place shows its animal's mood, hunger, thirst, cleanliness and health. Keep the "
      "bowls full and the bars stay green.");
  // No director operation is bound here; the button only closes the screen.
  UiBuilder::Shows(RowButton(UiBuilder::BoxOf(petInCage), "OK", "Got it", 0, 1), petInCage, false);
  gm.PetInCageInfoScreen = petInCage;

  GameObject& done = UiBuilder::Dialog(root, "CompletePanel", {1300.0f, 700.0f});
  Transform& box = UiBuilder::BoxOf(done);
  Heading(box, "Level complete!");
  Body(box, "The animals are safe and happy. On to the next day?", 40.0f, 300.0f);
  UiBuilder::OnClick(RowButton(box, "Next", "Next", 0, 3), gm, &GameManager::Next);
  UiBuilder::OnClick(RowButton(box, "Restart", "Restart", 1, 3, UiStyle::kSecondary), gm,
                     &GameManager::Restart_Btn);
  UiBuilder::OnClick(RowButton(box, "MainMenu", "Main Menu", 2, 3, UiStyle::kQuiet), gm,
                     &GameManager::MainMenu_Btn);
  // The same dialog goes to the director, to `complete` and to the returned parts, so all three
  // act on one object and not on copies.
  gm.CompletePenal = done;
  SceneParticles::Sparkles(done);
  complete.Complete_Penal = done;
  parts.completePanel = done;

  // The end of the tutorial: over the completion panel that follows it, so it is read first;
  // staying uncovers the level's own panel (or the hospital until it comes).
  GameObject& finish = InfoScreen(
      root, "TutorialFinish", "You know the ropes!",
      "The injured dog is safe: you took the task, drove the ambulance, carried the dog and "
      "bandaged it. Carry on with the next day, or pick any level from the main menu.");
  Transform& finishBox = UiBuilder::BoxOf(finish);
  // Only the director's operation is bound to this button. "Carry on" is the opposite case: it
  // hides the screen and tells the director nothing.
  UiBuilder::OnClick(RowButton(finishBox, "OK", "Main menu", 0, 2), gm,
                     &GameManager::tutorialFinishOkBtn);
  UiBuilder::Shows(RowButton(finishBox, "Stay", "Carry on", 1, 2, UiStyle::kSecondary), finish,
                   false);
  gm.TutorialFinishScreen = finish;

  // Walks the tree once, so every dialog has to exist by now; one added to the canvas later would
  // keep its wide layout. The loading panel is built after it, which keeps it out of this walk and
  // puts it on top of everything else.
  ReflowDialogsToColumns(root);
  LoadingPanel::Build(root);
  return parts;
}

}  // namespace shelter
