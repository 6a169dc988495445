#include "scenes/SettingsScreen.h"

#include <algorithm>
#include <vector>

#include "engine/ui/CompactPlace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollPanel.h"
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
constexpr float kRowStep = 124.0f;
float RowY(int row) { return kFirstRowY - static_cast<float>(row) * kRowStep; }

// The narrow layout (a large interface size, below UiStyle::kNarrowScreen across, laid out for
// the 960 units of 200 %): the back button, the tabs in two rows of three and the message line
// on top, then the page's rows one under another, each row's name above its control. The screen
// then scrolls only down, as far as the shown page reaches.
constexpr float kNarrowTabsTop = 160.0f;
constexpr float kNarrowFirstRow = 480.0f;  // from the top, under the tabs and the message line
constexpr float kNarrowRowStep = 200.0f;
constexpr float kNarrowRowWidth = 900.0f;
constexpr float kNarrowRowHeight = 180.0f;
constexpr float kNarrowControlsBelow = 1600.0f;  // a full row narrower than its 1680
constexpr float kNarrowHalfWidth = 830.0f;       // a half row narrower than its 840

void WhenNarrow(GameObject& object, const UiPlace& place, float below = UiStyle::kNarrowScreen) {
  UiBuilder::Compact(object, {below, 0.0f}, place);
}

// Hung from the page's top, `fromTop` down, centred across, moved `across`.
UiPlace FromTop(float fromTop, Vector2 size, float across = 0.0f) {
  return UiPlace::At(kTop, {across, -fromTop}, size);
}

UiPlace NarrowSlot(int slot, float width = kNarrowRowWidth) {
  return FromTop(kNarrowFirstRow + static_cast<float>(slot) * kNarrowRowStep,
                 {width, kNarrowRowHeight});
}

// A narrow row's name: along its top.
UiPlace NarrowName(float width) { return UiPlace::At({0.0f, 1.0f}, {0.0f, 0.0f}, {width, 60.0f}); }

// A narrow row's control: on its foot, from the left.
UiPlace NarrowControl(Vector2 size, float x = 0.0f) {
  return UiPlace::At({0.0f, 0.0f}, {x, 0.0f}, size);
}

// How far down the narrow places of a page's parts reach, to scroll that far.
float NarrowDepth(Transform& page) {
  float depth = kNarrowFirstRow;
  for (Transform* child : page.children()) {
    const auto* narrow = child->gameObject().GetComponent<engine::CompactPlace>();
    if (narrow == nullptr || narrow->anchorMax.y < 1.0f || narrow->pivot.y < 1.0f) continue;
    depth = std::max(depth, -narrow->position.y + narrow->sizeDelta.y);
  }
  return depth + UiStyle::kMargin;
}

// A row of a page: its name on the left, its control to the right of the centre; narrow, the
// name above the control in slot `narrowSlot` (the row's own when -1).
Transform& Row(Transform& page, const char* name, const std::string& caption, int row,
               int narrowSlot = -1) {
  GameObject& group =
      UiBuilder::Group(page, name, UiPlace::Centre({0.0f, RowY(row)}, {1680.0f, kTouch}));
  WhenNarrow(group, NarrowSlot(narrowSlot < 0 ? row : narrowSlot));
  Text& label = UiBuilder::Label(group.transform(), "Name", caption,
                                 UiPlace::Centre({-560.0f, 0.0f}, {560.0f, kTouch}),
                                 UiStyle::kBodyFont, TextAnchor::MiddleLeft, UiStyle::kTextLight);
  WhenNarrow(label.gameObject(), NarrowName(kNarrowRowWidth), kNarrowControlsBelow);
  return group.transform();
}

// A whole-number slider with its value beside it.
void NumberRow(SettingsMenu& menu, Transform& page, const char* name, const std::string& caption,
               int row, int Settings::*field, int min, int max, const std::string& unit,
               int narrowSlot = -1) {
  Transform& at = Row(page, name, caption, row, narrowSlot);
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
  WhenNarrow(track.gameObject(), NarrowControl({640.0f, 90.0f}, 0.0f), kNarrowControlsBelow);
  // Raised by 15 units so the slider's middle lines up with the value's.
  track.gameObject().GetComponent<engine::CompactPlace>()->position.y = 15.0f;
  WhenNarrow(value.gameObject(), UiPlace::At({1.0f, 0.0f}, {0.0f, 0.0f}, {220.0f, kTouch}),
             kNarrowControlsBelow);
  Ref<SettingsMenu> target(menu);
  slider.onValueChanged.AddListener([target, field](float v) { target->SetNumber(field, v); });
  menu.numbers.push_back({field, slider, value, unit});
}

void SwitchRow(SettingsMenu& menu, Transform& page, const char* name, const std::string& caption,
               int row, bool Settings::*field, int narrowSlot = -1) {
  Transform& at = Row(page, name, caption, row, narrowSlot);
  Button& button = UiBuilder::MakeButton(
      at, "Switch", "Off", UiPlace::Centre({-90.0f, 0.0f}, {240.0f, kTouch}), UiStyle::kSecondary);
  WhenNarrow(button.gameObject(), NarrowControl({240.0f, kTouch}), kNarrowControlsBelow);
  Ref<SettingsMenu> target(menu);
  UiBuilder::OnClick(button, [target, field] { target->Toggle(field); });
  menu.switches.push_back({field, UiBuilder::CaptionOf(button)});
}

// A switch in one half of a row (column 0 left, 1 right), for two that belong together. The
// left half lines up with the full rows' names and switches; the right half ends where their
// values do.
void HalfSwitchRow(SettingsMenu& menu, Transform& page, const char* name,
                   const std::string& caption, int row, int column, bool Settings::*field) {
  const bool left = column == 0;
  GameObject& group = UiBuilder::Group(
      page, name, UiPlace::Centre({left ? -420.0f : 420.0f, RowY(row)}, {840.0f, kTouch}));
  // Narrow, the two halves are two rows, one under the other.
  WhenNarrow(group, NarrowSlot(row + column, kNarrowHalfWidth));
  Text& label = UiBuilder::Label(
      group.transform(), "Name", caption,
      UiPlace::Centre({left ? -150.0f : -90.0f, 0.0f}, {left ? 540.0f : 500.0f, kTouch}),
      UiStyle::kBodyFont, TextAnchor::MiddleLeft, UiStyle::kTextLight);
  Button& button = UiBuilder::MakeButton(
      group.transform(), "Switch", "Off",
      UiPlace::Centre({left ? 330.0f : 300.0f, 0.0f}, {240.0f, kTouch}), UiStyle::kSecondary);
  WhenNarrow(label.gameObject(), NarrowName(kNarrowHalfWidth), kNarrowHalfWidth + 5.0f);
  WhenNarrow(button.gameObject(), NarrowControl({240.0f, kTouch}), kNarrowHalfWidth + 5.0f);
  Ref<SettingsMenu> target(menu);
  UiBuilder::OnClick(button, [target, field] { target->Toggle(field); });
  menu.switches.push_back({field, UiBuilder::CaptionOf(button)});
}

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
  // Narrow, each invert has a row of its own, so the last two rows move down one.
  SwitchRow(menu, page, "PauseOnFocusLoss", "Pause when I switch away", 4,
            &Settings::pauseOnFocusLoss, 5);
  NumberRow(menu, page, "FieldOfView", "Field of view", 5, &Settings::fieldOfView,
            Settings::kMinFieldOfView, Settings::kMaxFieldOfView, "\u00b0", 6);
}

// A row whose button steps through choices; returns the button's caption.
Text& ChoiceRow(SettingsMenu& menu, Transform& page, const char* name, const std::string& caption,
                int row, void (SettingsMenu::*next)()) {
  Transform& at = Row(page, name, caption, row);
  Button& choice = UiBuilder::MakeButton(
      at, "Choice", "", UiPlace::Centre({-30.0f, 0.0f}, {360.0f, kTouch}), UiStyle::kSecondary);
  WhenNarrow(choice.gameObject(), NarrowControl({360.0f, kTouch}), kNarrowControlsBelow);
  UiBuilder::OnClick(choice, menu, next);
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
    const float x = a < kPerColumn ? -430.0f : 430.0f;
    GameObject& row =
        UiBuilder::Group(page, std::string(KeyBindings::ActionName(action)),
                         UiPlace::Centre({x, RowY(a % kPerColumn)}, {790.0f, kTouch}));
    // Narrow, one column of every action.
    WhenNarrow(
        row, FromTop(kNarrowFirstRow + static_cast<float>(a) * (kTouch + 10.0f), {790.0f, kTouch}));
    UiBuilder::Label(row.transform(), "Name", KeyBindings::ActionLabel(action),
                     UiPlace::Centre({-215.0f, 0.0f}, {330.0f, kTouch}), UiStyle::kSmallFont + 4,
                     TextAnchor::MiddleLeft, UiStyle::kTextLight);
    const char* slots[] = {"Main", "Alternative"};
    for (int slot = 0; slot < KeyBindings::kSlots; ++slot) {
      Button& key = UiBuilder::MakeButton(
          row.transform(), slots[slot], "-",
          UiPlace::Centre({70.0f + 230.0f * static_cast<float>(slot), 0.0f}, {220.0f, kTouch}),
          slot == 0 ? UiStyle::kPrimary : UiStyle::kSecondary, UiStyle::kSmallFont);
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
  const float columns[] = {-660.0f, -95.0f, 365.0f, 745.0f};
  const float widths[] = {560.0f, 540.0f, 360.0f, 350.0f};
  const char* headings[] = {"", "Keyboard and mouse", "Gamepad", "Touch screen"};
  constexpr float kNarrowLine = 62.0f;
  constexpr float kNarrowColumn = 290.0f;
  constexpr float kNarrowColumnStep = 305.0f;
  for (int c = 0; c < 4; ++c) {
    Text& heading = UiBuilder::Label(page, std::string("Heading") + std::to_string(c), headings[c],
                                     UiPlace::Centre({columns[c], kTop}, {widths[c], kStep}),
                                     UiStyle::kSmallFont, TextAnchor::MiddleLeft, UiStyle::kAccent);
    // Narrow, each action's name has a line of its own above its three devices' columns.
    WhenNarrow(heading.gameObject(), FromTop(kNarrowFirstRow, {kNarrowColumn, kNarrowLine},
                                             kNarrowColumnStep * static_cast<float>(c - 2)));
  }
  const std::vector<ControlsRow> rows = ControlsGuide::Rows(KeyBindings());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    GameObject& row = UiBuilder::Group(
        page, "Row" + std::to_string(r),
        UiPlace::Centre({0.0f, kTop - kStep * static_cast<float>(r + 1)}, {1800.0f, kStep}));
    WhenNarrow(row, FromTop(kNarrowFirstRow + kNarrowLine + 10.0f +
                                static_cast<float>(r) * (2.0f * kNarrowLine + 10.0f),
                            {kNarrowRowWidth, 2.0f * kNarrowLine}));
    const std::string* texts[] = {&rows[r].what, &rows[r].keyboard, &rows[r].gamepad,
                                  &rows[r].touch};
    const char* names[] = {"What", "Keyboard", "Gamepad", "Touch"};
    for (int c = 0; c < 4; ++c) {
      Text& label =
          UiBuilder::Label(row.transform(), names[c], *texts[c],
                           UiPlace::Centre({columns[c], 0.0f}, {widths[c], kStep}),
                           UiStyle::kSmallFont - 6, TextAnchor::MiddleLeft, UiStyle::kTextLight);
      WhenNarrow(
          label.gameObject(),
          c == 0 ? UiPlace::At({0.0f, 1.0f}, {0.0f, 0.0f}, {kNarrowRowWidth, kNarrowLine})
                 : UiPlace::At({0.5f, 0.0f}, {kNarrowColumnStep * static_cast<float>(c - 2), 0.0f},
                               {kNarrowColumn, kNarrowLine}),
          1700.0f);
      if (c == 1) {
        label.Say(rows[r].keyboardSaid);  // the keys' names in the player's language
        guide.keyboard.push_back(label);
      }
    }
  }
}

// Language: a button per catalogue, two columns, and the system's language first.
void BuildLanguage(SettingsMenu&, Transform& page) {
  auto& languages = page.gameObject().AddComponent<LanguagePage>();
  std::vector<LanguagePage::Choice> choices{{"", "As the system", {}}};
  for (const platform::Language& language : platform::Translations::Available()) {
    choices.push_back({language.code == "en" ? "en" : language.code, language.name, {}});
  }
  Ref<LanguagePage> target(languages);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const float x = i % 2 == 0 ? -330.0f : 330.0f;
    Button& button = UiBuilder::MakeButton(
        page, "Language_" + (choices[i].code.empty() ? std::string("System") : choices[i].code),
        choices[i].name, UiPlace::Centre({x, RowY(static_cast<int>(i / 2))}, {600.0f, kTouch}),
        i == 0 ? UiStyle::kPrimary : UiStyle::kSecondary);
    WhenNarrow(
        button.gameObject(),
        FromTop(kNarrowFirstRow + static_cast<float>(i) * (kTouch + 10.0f), {600.0f, kTouch}));
    choices[i].caption = UiBuilder::CaptionOf(button);
    const std::string code = choices[i].code;
    UiBuilder::OnClick(button, [target, code] { target->Choose(code); });
  }
  languages.choices = std::move(choices);
}

}  // namespace

GameObject& SettingsScreen::Build(Transform& parent, const std::string& name,
                                  Ref<engine::AudioSource> click) {
  GameObject& screen = UiBuilder::Group(parent, name, UiPlace::Fill());
  // The tab row and the pages' corner buttons share the top: the reference width keeps them
  // apart.
  engine::ScrollPanel& scroller =
      UiBuilder::Scrolls(screen, {1920.0f, engine::Canvas::kSmallestLayoutSize.y});
  scroller.reflowBelow = UiStyle::kNarrowScreen;
  Transform& root = screen.transform();
  // Opaque and taking taps, so nothing of the screen beneath shows through or is tapped.
  UiBuilder::Picture(root, "Background", UiPlace::Fill(-UiStyle::kBleed), UiStyle::kBackground);
  auto& menu = screen.AddComponent<SettingsMenu>();
  menu.BtnClick_Sound = click;

  UiBuilder::MakeButton(root, "Back", "Back",
                        UiPlace::At(kUpperLeft, {kMargin, -20.0f}, {280.0f, kTouch}),
                        UiStyle::kQuiet);
  menu.keyMessage =
      UiBuilder::Label(root, "Message", "", UiPlace::At(kTop, {0.0f, -150.0f}, {1500.0f, 44.0f}),
                       UiStyle::kSmallFont, TextAnchor::MiddleCenter, UiStyle::kAccent);
  WhenNarrow(menu.keyMessage->gameObject(), FromTop(420.0f, {kNarrowRowWidth, 44.0f}));

  GameObject& tabs = UiBuilder::Group(root, "Tabs", UiPlace::Fill());
  GameObject& pages = UiBuilder::Group(root, "Pages", UiPlace::Fill());
  void (*builders[])(SettingsMenu&, Transform&) = {BuildSound, BuildControls, BuildDisplay,
                                                   BuildKeys,  BuildHelp,     BuildLanguage};
  static_assert(std::size(builders) == std::size(kPages));
  Ref<SettingsMenu> target(menu);
  Ref<engine::ScrollPanel> view(scroller);
  std::vector<float> narrowDepths;
  auto& current = tabs.AddComponent<ActiveTabMarks>();
  for (int p = 0; p < static_cast<int>(std::size(kPages)); ++p) {
    Button& tab = UiBuilder::MakeButton(
        tabs.transform(), kPages[p], kPages[p],
        UiPlace::At(kTop, {-530.0f + 210.0f * static_cast<float>(p), -20.0f}, {200.0f, kTouch}),
        UiStyle::kSecondary, UiStyle::kBodyFont);
    WhenNarrow(tab.gameObject(),
               FromTop(kNarrowTabsTop + static_cast<float>(p / 3) * (kTouch + 10.0f),
                       {280.0f, kTouch}, 300.0f * static_cast<float>(p % 3 - 1)));
    GameObject& page = UiBuilder::Group(pages.transform(), kPages[p], UiPlace::Fill());
    builders[p](menu, page.transform());
    narrowDepths.push_back(NarrowDepth(page.transform()));
    // Narrow, the screen scrolls down as far as the page shown reaches, from its top.
    const Vector2 narrowSize{960.0f, narrowDepths.back()};
    if (p == 0) scroller.reflowedSize = narrowSize;
    UiBuilder::OnClick(tab, [target, p, view, narrowSize] {
      target->ShowPage(p);
      view->reflowedSize = narrowSize;
      // Narrow and scrolled, the tap brings the page's first rows up under the tabs, so it
      // shows what it chose.
      const auto* seen = RectTransform::Of(view->transform().parent());
      if (view->overflows() && seen->canvasRect().width < UiStyle::kNarrowScreen) {
        view->ScrollTo({0.0f, kNarrowTabsTop + 2.0f * (kTouch + 10.0f) - 10.0f});
      }
    });
    page.SetActive(p == 0);
    menu.pages.push_back(page);
    // The shown page's tab carries a bar along its foot.
    Image& mark = UiBuilder::Picture(tab.transform(), "Current",
                                     UiPlace::At({0.5f, 0.0f}, {0.0f, 4.0f}, {160.0f, 10.0f}),
                                     UiStyle::kAccent, "", false);
    current.pages.emplace_back(page);
    current.marks.emplace_back(mark.gameObject());
  }
  screen.SetActive(false);
  return screen;
}

SettingsMenu& SettingsScreen::MenuOf(GameObject& screen) {
  auto* menu = screen.GetComponent<SettingsMenu>();
  if (menu == nullptr) throw MissingReference("SettingsMenu of '" + screen.name + "'");
  return *menu;
}

}  // namespace shelter
