// The settings screen as a player uses it from the main menu: each control writes its stored
// setting at once and shows the stored value, a tap on a key then a key press rebinds it, a key
// another action holds is refused with a message, and Back returns to the menu.
#include <gtest/gtest.h>

#include <string>

#include "e2e/SceneWorld.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::KeyCode;

// The fixture stores the consent, opens the main menu and taps its way into the settings, so each
// test starts on the open settings screen. Tests act through taps, key events and the slider, then
// compare what the labels show with what the prefs hold. A frame is stepped after each action and
// before its result is read.
constexpr const char* kScreen = "Menu/SettingsPanel";

class SettingsScreenTest : public ::testing::Test {
 protected:
  SettingsScreenTest() {
    scenes.world.prefs().SetInt("AcceptP", 1);
    scenes.Open("MainMenu");
    scenes.At("Menu/MainPanel/RewardsPanel").SetActive(false);  // the first launch's calendar
    Tap("Menu/MainPanel/Settings");
  }

  // The tap returns the name of the object it hit, so a control hidden under another one fails
  // here. A failed ASSERT_EQ leaves only this helper, and the calling test carries on.
  void Tap(const std::string& path) {
    const std::string hit = scenes.Tap(path);
    ASSERT_EQ(hit, scenes.At(path).name) << path << " is covered";
    scenes.Step();
  }
  std::string TextAt(const std::string& path) {
    return scenes.At(std::string(kScreen) + "/" + path).GetComponent<engine::Text>()->text;
  }
  int Pref(const std::string& key) { return scenes.world.prefs().GetInt("settings." + key); }
  // Both keys of an action share one string, main key first, then a comma and the alternative:
  // "R," is R with no alternative.
  std::string Keys(const std::string& action) {
    return scenes.world.prefs().GetString("settings.key." + action);
  }
  // Press and release each get a frame of their own, so the screen sees the key held for a frame.
  void PressKey(KeyCode key) {
    auto& input = engine::InputSystem::Of(scenes.world);
    input.KeyDown(key);
    scenes.Step();
    input.KeyUp(key);
    scenes.Step();
  }

  shelter::e2e::SceneWorld scenes;
};

TEST_F(SettingsScreenTest, OpensFromTheMenuAndBackReturnsToIt) {
  EXPECT_TRUE(scenes.At(kScreen).activeInHierarchy());
  EXPECT_FALSE(scenes.At("Menu/MainPanel").activeSelf());
  EXPECT_EQ(scenes.Plays("MenuManager"), 1) << "the settings button clicks";
  Tap(std::string(kScreen) + "/Back");
  EXPECT_FALSE(scenes.At(kScreen).activeSelf());
  EXPECT_TRUE(scenes.At("Menu/MainPanel").activeSelf());
  // The count runs on from the fixture's tap on the settings button: one click there, one for
  // Back.
  EXPECT_EQ(scenes.Plays("MenuManager"), 2);
}

TEST_F(SettingsScreenTest, ControlsStoreTheirValueAndShowIt) {
  EXPECT_EQ(TextAt("Pages/Sound/MusicVolume/Value"), "80%") << "the default shown";
  scenes.At(std::string(kScreen) + "/Pages/Sound/MasterVolume/Slider")
      .GetComponent<engine::Slider>()
      ->SetValue(40.4f);
  scenes.Step();
  EXPECT_EQ(Pref("masterVolume"), 40);
  EXPECT_EQ(TextAt("Pages/Sound/MasterVolume/Value"), "40%");

  EXPECT_TRUE(scenes.At(std::string(kScreen) + "/Tabs/Sound/Current").activeSelf());
  Tap(std::string(kScreen) + "/Tabs/Controls");
  EXPECT_FALSE(scenes.At(std::string(kScreen) + "/Pages/Sound").activeSelf());
  scenes.Step();
  // The shown page's tab is marked, and only that one.
  EXPECT_TRUE(scenes.At(std::string(kScreen) + "/Tabs/Controls/Current").activeSelf());
  EXPECT_FALSE(scenes.At(std::string(kScreen) + "/Tabs/Sound/Current").activeSelf());
  Tap(std::string(kScreen) + "/Pages/Controls/InvertY/Switch");
  EXPECT_EQ(Pref("invertY"), 1);
  EXPECT_EQ(TextAt("Pages/Controls/InvertY/Switch/Label"), "On");
  Tap(std::string(kScreen) + "/Pages/Controls/InvertY/Switch");
  EXPECT_EQ(Pref("invertY"), 0);

  EXPECT_EQ(TextAt("Pages/Controls/FieldOfView/Value"), "60\u00b0");

  Tap(std::string(kScreen) + "/Tabs/Display");
  // Graphics quality starts at Medium and steps round.
  EXPECT_EQ(TextAt("Pages/Display/GraphicsQuality/Choice/Label"), "Medium");
  for (const char* quality : {"High", "Low", "Medium"}) {
    Tap(std::string(kScreen) + "/Pages/Display/GraphicsQuality/Choice");
    EXPECT_EQ(TextAt("Pages/Display/GraphicsQuality/Choice/Label"), quality);
  }
  Tap(std::string(kScreen) + "/Pages/Display/GraphicsQuality/Choice");
  EXPECT_EQ(Pref("graphicsQuality"), 2);
  const char* const caps[] = {"30 fps",  "60 fps",  "90 fps", "120 fps",
                              "144 fps", "240 fps", "No cap"};
  for (const char* cap : caps) {
    Tap(std::string(kScreen) + "/Pages/Display/FrameCap/Choice");
    EXPECT_EQ(TextAt("Pages/Display/FrameCap/Choice/Label"), cap);
  }
  EXPECT_EQ(Pref("frameCap"), 0);

  // A value stored elsewhere (F11 in the window) shows without reopening the screen.
  scenes.world.prefs().SetInt("settings.fullscreen", 1);
  scenes.Step();
  EXPECT_EQ(TextAt("Pages/Display/Fullscreen/Switch/Label"), "On");
}

TEST_F(SettingsScreenTest, KeysRebindRefuseConflictsAndReset) {
  Tap(std::string(kScreen) + "/Tabs/Keys");
  const std::string interact = std::string(kScreen) + "/Pages/Keys/Interact/Main";
  EXPECT_EQ(TextAt("Pages/Keys/Interact/Main/Label"), "E");

  Tap(interact);
  EXPECT_EQ(TextAt("Pages/Keys/Interact/Main/Label"), "Press a key");
  PressKey(KeyCode::R);
  EXPECT_EQ(TextAt("Pages/Keys/Interact/Main/Label"), "R");
  EXPECT_EQ(Keys("Interact"), "R,");

  // A refused key must leave the earlier binding alone, in the label and in the store.
  Tap(interact);
  PressKey(KeyCode::W);  // moving forward holds it
  EXPECT_EQ(TextAt("Message"), "W is already used for Move forward");
  EXPECT_EQ(TextAt("Pages/Keys/Interact/Main/Label"), "R");
  EXPECT_EQ(Keys("Interact"), "R,");

  // Escape ends the wait without binding itself, so the G pressed afterwards must not land in the
  // empty slot.
  Tap(std::string(kScreen) + "/Pages/Keys/Interact/Alternative");
  PressKey(KeyCode::Escape);  // changes nothing
  EXPECT_EQ(TextAt("Pages/Keys/Interact/Alternative/Label"), "-");
  EXPECT_EQ(Keys("Interact"), "R,");
  PressKey(KeyCode::G);  // no longer waiting
  EXPECT_EQ(Keys("Interact"), "R,");

  Tap(std::string(kScreen) + "/Pages/Keys/Reset");
  EXPECT_EQ(TextAt("Pages/Keys/Interact/Main/Label"), "E");
  EXPECT_EQ(Keys("Interact"), "E,");
}

}  // namespace
