// The menus played with the keyboard alone, as a player without a mouse or touch screen does:
// Tab and the arrows move a visible focus between the widgets a finger could tap, Enter clicks
// the focused one, Esc goes back; a panel in front keeps the focus to itself; a slider takes
// Left / Right; a tap hides the ring; the keys belong to the walking player, not the focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/DesktopControls.h"
#include "app/ScriptDriver.h"
#include "e2e/SceneWorld.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::KeyCode;
using shelter::e2e::SceneWorld;

class KeyboardNavigationTest : public ::testing::Test {
 protected:
  KeyboardNavigationTest() { shelter::InstallDesktopControls(scenes.world); }

  // A key pressed and released, a frame each, as the window sends it.
  void Key(KeyCode key) {
    engine::InputSystem& input = engine::InputSystem::Of(scenes.world);
    input.KeyDown(key);
    scenes.Step();
    input.KeyUp(key);
    scenes.Step();
  }
  std::string Focused() {
    engine::UiSystem& ui = engine::UiSystem::Of(scenes.world);
    return ui.focusShown() ? ui.focused()->name : "";
  }
  // Tab until the widget named `name` has the focus (at most once round every candidate).
  void TabTo(const std::string& name) { MoveTo(name, {KeyCode::Tab}); }
  // The arrows in turn (each as far as it goes) until `name` has the focus.
  void MoveTo(const std::string& name, const std::vector<KeyCode>& keys) {
    for (int i = 0; i < 60 && Focused() != name; ++i) Key(keys[(i / 8) % keys.size()]);
    ASSERT_EQ(Focused(), name);
  }
  bool Shown(const std::string& path) { return scenes.At(path).activeInHierarchy(); }

  SceneWorld scenes;
};

TEST_F(KeyboardNavigationTest, FromTheFirstStartIntoALevelWithKeysAlone) {
  scenes.Open("MainMenu");
  ASSERT_TRUE(Shown("Menu/PrivacyPanel"));
  EXPECT_EQ(Focused(), "") << "no ring before a key asks for it";

  // The privacy panel is in front: the focus stays on its two buttons.
  Key(KeyCode::Tab);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Focused() == "ReadPolicy" || Focused() == "Accept") << Focused();
    Key(KeyCode::Tab);
  }
  TabTo("Accept");
  Key(KeyCode::Return);
  EXPECT_FALSE(Shown("Menu/PrivacyPanel"));
  EXPECT_EQ(scenes.world.prefs().GetInt("AcceptP"), 1);
  if (Shown("Menu/MainPanel/RewardsPanel")) {
    Key(KeyCode::Escape);  // the day's reward calendar, closed the way back
    EXPECT_FALSE(Shown("Menu/MainPanel/RewardsPanel"));
  }

  // Play, then Esc back to the main panel, then Play again with the arrows.
  TabTo("Play");
  Key(KeyCode::Return);
  ASSERT_TRUE(Shown("Menu/SelectionPanel"));
  Key(KeyCode::Escape);
  EXPECT_FALSE(Shown("Menu/SelectionPanel"));
  EXPECT_TRUE(Shown("Menu/MainPanel"));
  TabTo("Play");
  Key(KeyCode::Return);
  TabTo("Dog");
  Key(KeyCode::Return);
  // The level buttons: the arrows walk the grid; level 0 is the one a first start may play.
  Key(KeyCode::DownArrow);
  TabTo("Level0");
  Key(KeyCode::Return);
  scenes.Step(3);
  EXPECT_EQ(scenes.world.prefs().GetInt("Levels"), 0);
  const std::vector<std::string> events = scenes.analytics.events();
  EXPECT_NE(std::find(events.begin(), events.end(), "Game_Start: 0"), events.end())
      << "the level started";
}

TEST_F(KeyboardNavigationTest, ArrowsFollowTheLayoutAndATapHidesTheRing) {
  scenes.world.prefs().SetInt("AcceptP", 1);
  scenes.Open("MainMenu");
  scenes.At("Menu/MainPanel/RewardsPanel").SetActive(false);
  TabTo("Play");
  // Down from Play reaches a button below it, and Up comes back.
  Key(KeyCode::DownArrow);
  const std::string below = Focused();
  EXPECT_NE(below, "Play");
  EXPECT_NE(below, "");
  Key(KeyCode::UpArrow);
  EXPECT_EQ(Focused(), "Play");
  // At the edge the focus stays where it is.
  for (int i = 0; i < 8; ++i) Key(KeyCode::UpArrow);
  EXPECT_NE(Focused(), "");

  scenes.Tap("Menu/MainPanel/Credits");
  EXPECT_EQ(Focused(), "") << "the pointer took over: no ring";
  EXPECT_TRUE(Shown("Menu/CreditsPanel"));
  Key(KeyCode::Escape);
  EXPECT_TRUE(Shown("Menu/MainPanel"));
}

TEST_F(KeyboardNavigationTest, SettingsSliderTakesLeftAndRight) {
  scenes.world.prefs().SetInt("AcceptP", 1);
  scenes.Open("MainMenu");
  scenes.At("Menu/MainPanel/RewardsPanel").SetActive(false);
  TabTo("Settings");
  Key(KeyCode::Return);
  ASSERT_TRUE(Shown("Menu/SettingsPanel"));
  TabTo("Slider");
  auto* slider = engine::UiSystem::Of(scenes.world).focused()->GetComponent<engine::Slider>();
  ASSERT_NE(slider, nullptr);
  const float before = slider->value();
  Key(KeyCode::LeftArrow);
  EXPECT_LT(slider->value(), before);
  Key(KeyCode::RightArrow);
  Key(KeyCode::RightArrow);
  EXPECT_GT(slider->value(), before - 0.001f);
  EXPECT_EQ(Focused(), "Slider") << "Left / Right adjust it and keep the focus";
  Key(KeyCode::Escape);
  EXPECT_FALSE(Shown("Menu/SettingsPanel"));
}

TEST_F(KeyboardNavigationTest, WhileThePlayerWalksTheKeysAreNotTheFocus) {
  scenes.world.prefs().SetInt("Levels", 1);
  scenes.world.prefs().SetInt("CanShowPathways", 1);
  scenes.Open("GameplayScene");
  scenes.Step(60);
  ASSERT_EQ(shelter::ControlsNow(scenes.world), engine::FocusInput::Controls::Walking);
  // The arrows walk and Enter does nothing to the touch buttons on screen.
  Key(KeyCode::DownArrow);
  Key(KeyCode::Return);
  EXPECT_EQ(Focused(), "");
  EXPECT_EQ(shelter::ControlsNow(scenes.world), engine::FocusInput::Controls::Walking);
  // Tab opens the player's menu, a panel over the view: the keys are the focus's there.
  Key(KeyCode::Tab);
  EXPECT_EQ(shelter::ControlsNow(scenes.world), engine::FocusInput::Controls::Free);
  Key(KeyCode::DownArrow);
  EXPECT_NE(Focused(), "");
}

// Seated at the office computer the keys move over its screen: Tab to the day's task, Enter
// accepts it and the player stands up, as the tap does in the level scripts.
TEST_F(KeyboardNavigationTest, TheOfficeComputerByKeys) {
  std::istringstream sit(
      "set pref AcceptP 1\nset pref CanShowPathways 1\nset pref Levels 1\n"
      "load GameplayScene\nframes 3\ngoto Shelter/Doorways/OfficeEntrance\n"
      "goto Shelter/Office/ComputerSeat\nlook Shelter/Office/ComputerSeat\n"
      "press interact\nframes 2\nrelease interact\nwait 1.5\n"
      "expect active Computer/Screen true\n");
  std::ostringstream log;
  shelter::ScriptDriver driver(scenes.world, log, 1.0 / 60.0);
  ASSERT_EQ(driver.Run(sit), shelter::ScriptDriver::kPassed) << log.str();
  ASSERT_EQ(shelter::ControlsNow(scenes.world), engine::FocusInput::Controls::Seated);

  // Tab stays the player's menu key here; the arrows move over the screen.
  const std::vector<KeyCode> arrows{KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                    KeyCode::LeftArrow};
  Key(KeyCode::DownArrow);
  EXPECT_NE(Focused(), "");
  MoveTo("Notifications", arrows);
  Key(KeyCode::Return);
  EXPECT_TRUE(Shown("Computer/Screen/Notifications"));
  MoveTo("HomeTab", arrows);
  Key(KeyCode::Return);
  MoveTo("Accept", arrows);
  Key(KeyCode::Return);
  scenes.Step(120);
  EXPECT_FALSE(Shown("Computer/Screen")) << "the task accepted: the player stood up";
  // Walking again, the keys are the walker's: no ring is left on the play screen's buttons.
  ASSERT_EQ(shelter::ControlsNow(scenes.world), engine::FocusInput::Controls::Walking);
  EXPECT_EQ(Focused(), "");
}

}  // namespace
