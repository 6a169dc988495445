/*
 * Builds the whole settings screen up front: a row of tabs and one page for each, with only the
 * first page active. The row helpers place a caption and a control, connect the control to
 * SettingsMenu and add its text to the menu's lists, so a row knows its setting only as a pointer
 * to a member of Settings. A slider reports through SetNumber, a switch through Toggle, a key
 * button through StartBinding. The help and language pages carry components of their own instead.
 * The menu component has to exist before the pages, since their builders fill it.
 */
#include "scenes/SettingsScreen.h"

#include "engine/ui/RectTransform.h"
#include "flow/ActiveTabMarks.h"
#include "platform/Translations.h"
#include "scenes/UiAnchors.h"
#include "scenes/UiBuilder.h"
#include "shell/ControlsGuide.h"
#include "shell/ControlsGuidePage.h"
#include "shell/LanguagePage.h"
#include "shell/SettingsMenu.h"

namespace shelter {

namespace {

constexpr float kTouch = UiStyle::kTouchSize;
constexpr float kMargin = UiStyle::kMargin;
using namespace anchors;

// Rows from just under the message line down; six fit in a phone's 970 units of height.
constexpr float kFirstRowY = 222.0f;
// Measured from the page's centre: row 0 is at 222 and row 5 at 222 - 5 * 124 = -398. A seventh
// row would be centred at -522, beyond the 485 that half of a 970-unit height offers.
constexpr float kRowStep = 124.0f;
float RowY(int row) { return kFirstRowY - static_cast<float>(row) * kRowStep; }

// A row of a page: its name on the left, its control to the right of the centre.
Transform& Row(Transform& page, const char* name, const std::string& caption, int row) {
  // The row is 1680 wide about the centre, so x inside it runs from -840 to 840. The name takes
  // -840 to -280, and a control must start to the right of that.
  GameObject& group =
      UiBuilder::Group(page, name, UiPlace::Centre({0.0f, RowY(row)}, {1680.0f, kTouch}));
  UiBuilder::Label(group.transform(), "Name", caption,
                   UiPlace::Centre({-560.0f, 0.0f}, {560.0f, kTouch}), UiStyle::kBodyFont,
                   TextAnchor::MiddleLeft, UiStyle::kTextLight);
  return group.transform();
}

// A whole-number slider with its value beside it.
void NumberRow(SettingsMenu& menu, Transform& page, const char* name, const std::string& caption,
               int row, int Settings::*field, int min, int max, const std::string& unit) {
  Transform& at = Row(page, name, caption, row);
  // The slider spans -210 to 550 and the value text 610 to 830, so the two never touch and the
  // value stays inside the row.
  Image& track = UiBuilder::Picture(at, "Slider", UiPlace::Centre({170.0f, 0.0f}, {760.0f, 90.0f}),
                                    UiStyle::kTrack);
  Image& fill =
      UiBuilder::Picture(track.transform(), "Fill", UiPlace::Fill(), UiStyle::kPrimary, "", false);
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.fillRect = static_cast<RectTransform&>(fill.transform());
  slider.SetWholeNumbers(true);
  slider.SetMinValue(static_cast<float>(min));
  slider.SetMaxValue(static_cast<float>(max));
  Text& value = UiBuilder::Label(at, "Value", "", UiPlace::Centre({720.0f, 0.0f}, {220.0f, kTouch}),
                                 UiStyle::kBodyFont, TextAnchor::MiddleRight, UiStyle::kTextLight);
  // The listener outlives this call, so it holds its own Ref to the menu and a copy of the member
  // pointer instead of capturing locals by reference.
  Ref<SettingsMenu> target(menu);
  // Added after the range is set: if setting the range moves the slider's value, no listener is
  // there yet to store that as the player's choice.
  slider.onValueChanged.AddListener([target, field](float v) { target->SetNumber(field, v); });
  // This entry ties the setting to its slider, its text and its unit; a row left out of the list
  // could still change the setting, but the menu would hold no reference for showing it.
  menu.numbers.push_back({field, slider, value, unit});
}

// A press passes only the field and no value, so the button keeps no state of its own. Its caption
// goes into the menu's list because it doubles as the display of the setting; "Off" is just the
// text it is made with.
void SwitchRow(SettingsMenu& menu, Transform& page, const char* name, const std::string& caption,
               int row, bool Settings::*field) {
  Transform& at = Row(page, name, caption, row);
  Button& button = UiBuilder::MakeButton(
      at, "Switch", "Off", UiPlace::Centre({-90.0f, 0.0f}, {240.0f, kTouch}), UiStyle::kSecondary);
  Ref<SettingsMenu> target(menu);
  UiBuilder::OnClick(button, [target, field] { target->Toggle(field); });
  menu.switches.push_back({field, UiBuilder::CaptionOf(button)});
}

// A switch in one half of a row (column 0 left, 1 right), for two that belong together. The
// left half lines up with the full rows' names and switches; the right half ends where their
// values do.
void HalfSwitchRow(SettingsMenu& menu, Transform& page, const char* name,
                   const std::string& caption, int row, int column, bool Settings::*field) {
  // Left half: the name spans -840 to -300 of the page and the switch is centred at -420 + 330 =
  // -90, as in SwitchRow. Right half: the name spans 80 to 580 and the switch 600 to 840.
  const bool left = column == 0;
  GameObject& group = UiBuilder::Group(
      page, name, UiPlace::Centre({left ? -420.0f : 420.0f, RowY(row)}, {840.0f, kTouch}));
  UiBuilder::Label(
      group.transform(), "Name", caption,
      UiPlace::Centre({left ? -150.0f : -90.0f, 0.0f}, {left ? 540.0f : 500.0f, kTouch}),
      UiStyle::kBodyFont, TextAnchor::MiddleLeft, UiStyle::kTextLight);
  Button& button = UiBuilder::MakeButton(
      group.transform(), "Switch", "Off",
      UiPlace::Centre({left ? 330.0f : 300.0f, 0.0f}, {240.0f, kTouch}), UiStyle::kSecondary);
  Ref<SettingsMenu> target(menu);
  UiBuilder::OnClick(button, [target, field] { target->Toggle(field); });
  menu.switches.push_back({field, UiBuilder::CaptionOf(button)});
}

// Row numbers are given by hand. They must be unique on a page and run from 0 to 5, since RowY
// turns them straight into heights.
void BuildSound(SettingsMenu& menu, Transform& page) {
  NumberRow(menu, page, "MasterVolume", "Volume", 0, &Settings::masterVolume, 0, 100, "%");
  NumberRow(menu, page, "MusicVolume", "Music", 1, &Settings::musicVolume, 0, 100, "%");
  NumberRow(menu, page, "EffectsVolume", "Sound effects", 2, &Settings::effectsVolume, 0, 100, "%");
  SwitchRow(menu, page, "SoundCaptions", "Sound captions", 3, &Settings::soundCaptions);
}

void BuildControls(SettingsMenu& menu, Transform& page) {
  NumberRow(menu, page, "MouseSensitivity", "Mouse look speed", 0, &Settings::mouseSensitivity,
            Settings::kMinSensitivity, Settings::kMaxSensitivity, "%");
  NumberRow(menu, page, "TouchSensitivity", "Touch look speed", 1, &Settings::touchSensitivity,
            Settings::kMinSensitivity, Settings::kMaxSensitivity, "%");
  NumberRow(menu, page, "GamepadSensitivity", "Gamepad look speed", 2,
            &Settings::gamepadSensitivity, Settings::kMinSensitivity, Settings::kMaxSensitivity,
            "%");
  // Seven settings on a page that holds six rows: the two inverts share one.
  HalfSwitchRow(menu, page, "InvertX", "Invert left and right", 3, 0, &Settings::invertX);
  HalfSwitchRow(menu, page, "InvertY", "Invert up and down", 3, 1, &Settings::invertY);
  SwitchRow(menu, page, "PauseOnFocusLoss", "Pause when I switch away", 4,
            &Settings::pauseOnFocusLoss);
  NumberRow(menu, page, "FieldOfView", "Field of view", 5, &Settings::fieldOfView,
            Settings::kMinFieldOfView, Settings::kMaxFieldOfView, "\u00b0");
}

// A row whose button steps through choices; returns the button's caption.
Text& ChoiceRow(SettingsMenu& menu, Transform& page, const char* name, const std::string& caption,
                int row, void (SettingsMenu::*next)()) {
  Transform& at = Row(page, name, caption, row);
  Button& choice = UiBuilder::MakeButton(
      at, "Choice", "", UiPlace::Centre({-30.0f, 0.0f}, {360.0f, kTouch}), UiStyle::kSecondary);
  // The step is a member function of the menu, so one helper serves each setting that cycles
  // through choices, and the button need not know what the choices are.
  UiBuilder::OnClick(choice, menu, next);
  // The text is returned instead of being added to a list, because each caller keeps it in a
  // member of its own: qualityText or frameCapText.
  return UiBuilder::Label(choice.transform(), "Label", "", UiPlace::Fill(8.0f),
                          UiStyle::kButtonFont, TextAnchor::MiddleCenter, UiStyle::kTextLight);
}

void BuildDisplay(SettingsMenu& menu, Transform& page) {
  menu.qualityText = Ref<Text>(
      ChoiceRow(menu, page, "GraphicsQuality", "Graphics quality", 0, &SettingsMenu::NextQuality));
  NumberRow(menu, page, "UiScale", "Interface size", 1, &Settings::uiScale, Settings::kMinUiScale,
            Settings::kMaxUiScale, "%");
  SwitchRow(menu, page, "Fullscreen", "Full screen", 2, &Settings::fullscreen);
  SwitchRow(menu, page, "Vsync", "Vertical sync", 3, &Settings::vsync);
  menu.frameCapText = Ref<Text>(
      ChoiceRow(menu, page, "FrameCap", "Frame rate cap", 4, &SettingsMenu::NextFrameCap));
  SwitchRow(menu, page, "ShowFps", "Show frames per second", 5, &Settings::showFps);
}

// Two columns of actions, each with its main and its alternative key.
void BuildKeys(SettingsMenu& menu, Transform& page) {
  constexpr int kPerColumn = 6;
  Ref<SettingsMenu> target(menu);
  for (int a = 0; a < kInputActionCount; ++a) {
    const auto action = static_cast<InputAction>(a);
    // Actions 0 to 5 fill the left column and 6 to 11 the right; action 7 lands on the right in
    // row 7 % 6 = 1. The page holds twelve: a thirteenth would be drawn over the top of the right
    // column.
    const float x = a < kPerColumn ? -430.0f : 430.0f;
    GameObject& row =
        UiBuilder::Group(page, std::string(KeyBindings::ActionName(action)),
                         UiPlace::Centre({x, RowY(a % kPerColumn)}, {790.0f, kTouch}));
    UiBuilder::Label(row.transform(), "Name", KeyBindings::ActionLabel(action),
                     UiPlace::Centre({-215.0f, 0.0f}, {330.0f, kTouch}), UiStyle::kSmallFont + 4,
                     TextAnchor::MiddleLeft, UiStyle::kTextLight);
    // One name for each slot: if KeyBindings::kSlots grows, this list has to grow with it, or the
    // loop reads past its end.
    const char* slots[] = {"Main", "Alternative"};
    for (int slot = 0; slot < KeyBindings::kSlots; ++slot) {
      Button& key = UiBuilder::MakeButton(
          row.transform(), slots[slot], "-",
          UiPlace::Centre({70.0f + 230.0f * static_cast<float>(slot), 0.0f}, {220.0f, kTouch}),
          slot == 0 ? UiStyle::kPrimary : UiStyle::kSecondary, UiStyle::kSmallFont);
      // Action and slot are copied into the handler, so each button keeps its own pair after the
      // loop has moved on.
      UiBuilder::OnClick(key, [target, action, slot] { target->StartBinding(action, slot); });
      menu.keys.push_back({action, slot, UiBuilder::CaptionOf(key)});
    }
  }
  UiBuilder::OnClick(
      UiBuilder::MakeButton(page, "Reset", "Reset keys",
                            UiPlace::At(kUpperRight, {-kMargin, -20.0f}, {300.0f, kTouch}),
                            UiStyle::kQuiet, UiStyle::kBodyFont),
      menu, &SettingsMenu::ResetKeys);
}

// Help: the controls of every device, one row an action (the table of ControlsGuide).
void BuildHelp(SettingsMenu&, Transform& page) {
  auto& guide = page.gameObject().AddComponent<ControlsGuidePage>();
  constexpr float kTop = 300.0f;
  constexpr float kStep = 62.0f;
  // Centres and widths are paired by index. The columns span -940 to -380, -365 to 175, 185 to 545
  // and 570 to 920, so widening one means moving its neighbours.
  const float columns[] = {-660.0f, -95.0f, 365.0f, 745.0f};
  const float widths[] = {560.0f, 540.0f, 360.0f, 350.0f};
  const char* headings[] = {"", "Keyboard and mouse", "Gamepad", "Touch screen"};
  for (int c = 0; c < 4; ++c) {
    UiBuilder::Label(page, std::string("Heading") + std::to_string(c), headings[c],
                     UiPlace::Centre({columns[c], kTop}, {widths[c], kStep}), UiStyle::kSmallFont,
                     TextAnchor::MiddleLeft, UiStyle::kAccent);
  }
  // Uses a freshly made KeyBindings and not the menu's, so the key texts written here take no
  // account of keys the player has changed.
  const std::vector<ControlsRow> rows = ControlsGuide::Rows(KeyBindings());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The 1 added to r leaves the heading its own line: the first row is centred at 300 - 62 =
    // 238.
    GameObject& row = UiBuilder::Group(
        page, "Row" + std::to_string(r),
        UiPlace::Centre({0.0f, kTop - kStep * static_cast<float>(r + 1)}, {1800.0f, kStep}));
    // Same column order as columns, widths and headings, since c picks from all of them. The
    // pointers reach into rows, which does not change while the labels are made.
    const std::string* texts[] = {&rows[r].what, &rows[r].keyboard, &rows[r].gamepad,
                                  &rows[r].touch};
    const char* names[] = {"What", "Keyboard", "Gamepad", "Touch"};
    for (int c = 0; c < 4; ++c) {
      Text& label =
          UiBuilder::Label(row.transform(), names[c], *texts[c],
                           UiPlace::Centre({columns[c], 0.0f}, {widths[c], kStep}),
                           UiStyle::kSmallFont - 6, TextAnchor::MiddleLeft, UiStyle::kTextLight);
      if (c == 1) {
        label.Say(rows[r].keyboardSaid);  // the keys' names in the player's language
        // One label is added for each row, in row order, so an index in this list is also the
        // row's index in the guide's table.
        guide.keyboard.push_back(label);
      }
    }
  }
}

// Language: a button per catalogue, two columns, and the system's language first.
void BuildLanguage(SettingsMenu&, Transform& page) {
  auto& languages = page.gameObject().AddComponent<LanguagePage>();
  // An empty code stands for the system's language. It is what Choose receives from the first
  // button, and the object name puts "System" in its place.
  std::vector<LanguagePage::Choice> choices{{"", "As the system", {}}};
  for (const platform::Language& language : platform::Translations::Available()) {
    choices.push_back({language.code == "en" ? "en" : language.code, language.name, {}});
  }
  Ref<LanguagePage> target(languages);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // Even entries go left and odd ones right: entry 3 stands on the right in row 1. Six rows hold
    // twelve buttons, so the system choice and eleven catalogues fit.
    const float x = i % 2 == 0 ? -330.0f : 330.0f;
    Button& button = UiBuilder::MakeButton(
        page, "Language_" + (choices[i].code.empty() ? std::string("System") : choices[i].code),
        choices[i].name, UiPlace::Centre({x, RowY(static_cast<int>(i / 2))}, {600.0f, kTouch}),
        i == 0 ? UiStyle::kPrimary : UiStyle::kSecondary);
    choices[i].caption = UiBuilder::CaptionOf(button);
    // A copy of its own for the handler, because choices is moved away after the loop and is gone
    // when the button is pressed.
    const std::string code = choices[i].code;
    UiBuilder::OnClick(button, [target, code] { target->Choose(code); });
  }
  // Moved only now: the loop still reads the names and codes and fills in the captions.
  languages.choices = std::move(choices);
}

}  // namespace

GameObject& SettingsScreen::Build(Transform& parent, const std::string& name,
                                  Ref<engine::AudioSource> click) {
  GameObject& screen = UiBuilder::Group(parent, name, UiPlace::Fill());
  // The tab row and the pages' corner buttons share the top: the reference width keeps them
  // apart.
  UiBuilder::Scrolls(screen, {1920.0f, engine::Canvas::kSmallestLayoutSize.y});
  Transform& root = screen.transform();
  // Opaque and taking taps, so nothing of the screen beneath shows through or is tapped.
  UiBuilder::Picture(root, "Background", UiPlace::Fill(-UiStyle::kBleed), UiStyle::kBackground);
  // The builders further down get this component by reference and append to its lists, so no page
  // can be made before it.
  auto& menu = screen.AddComponent<SettingsMenu>();
  menu.BtnClick_Sound = click;

  UiBuilder::MakeButton(root, "Back", "Back",
                        UiPlace::At(kUpperLeft, {kMargin, -20.0f}, {280.0f, kTouch}),
                        UiStyle::kQuiet);
  menu.keyMessage =
      UiBuilder::Label(root, "Message", "", UiPlace::At(kTop, {0.0f, -150.0f}, {1500.0f, 44.0f}),
                       UiStyle::kSmallFont, TextAnchor::MiddleCenter, UiStyle::kAccent);

  GameObject& tabs = UiBuilder::Group(root, "Tabs", UiPlace::Fill());
  GameObject& pages = UiBuilder::Group(root, "Pages", UiPlace::Fill());
  // builders[p] fills the page titled kPages[p]. The assert below compares only the two lengths,
  // so a change of order has to be made in both lists.
  void (*builders[])(SettingsMenu&, Transform&) = {BuildSound, BuildControls, BuildDisplay,
                                                   BuildKeys,  BuildHelp,     BuildLanguage};
  static_assert(std::size(builders) == std::size(kPages));
  Ref<SettingsMenu> target(menu);
  auto& current = tabs.AddComponent<ActiveTabMarks>();
  for (int p = 0; p < static_cast<int>(std::size(kPages)); ++p) {
    // Six tabs, 200 wide and 210 apart, span -630 to 620 about the middle, which leaves the two
    // corners to the Back button and the Reset button of the keys page.
    Button& tab = UiBuilder::MakeButton(
        tabs.transform(), kPages[p], kPages[p],
        UiPlace::At(kTop, {-530.0f + 210.0f * static_cast<float>(p), -20.0f}, {200.0f, kTouch}),
        UiStyle::kSecondary, UiStyle::kBodyFont);
    // p is copied into the handler and is also the page's place in menu.pages, so tabs and pages
    // must be added in the same order.
    UiBuilder::OnClick(tab, [target, p] { target->ShowPage(p); });
    GameObject& page = UiBuilder::Group(pages.transform(), kPages[p], UiPlace::Fill());
    builders[p](menu, page.transform());
    page.SetActive(p == 0);
    menu.pages.push_back(page);
    // The shown page's tab carries a bar along its foot.
    Image& mark = UiBuilder::Picture(tab.transform(), "Current",
                                     UiPlace::At({0.5f, 0.0f}, {0.0f, 4.0f}, {160.0f, 10.0f}),
                                     UiStyle::kAccent, "", false);
    // Two parallel lists: entry p of marks is the bar that belongs to entry p of pages, so both
    // have to grow together.
    current.pages.emplace_back(page);
    current.marks.emplace_back(mark.gameObject());
  }
  // Only the screen itself is switched off. The first page stays active inside it, so the sound
  // settings are what appears when the screen is first opened.
  screen.SetActive(false);
  return screen;
}

SettingsMenu& SettingsScreen::MenuOf(GameObject& screen) {
  auto* menu = screen.GetComponent<SettingsMenu>();
  // Throws instead of returning null, so an object that was not made by Build fails here, with its
  // name in the error, and callers may use the result without a check.
  if (menu == nullptr) throw MissingReference("SettingsMenu of '" + screen.name + "'");
  return *menu;
}

}  // namespace shelter
