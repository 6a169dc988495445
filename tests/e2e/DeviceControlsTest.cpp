// The play scene on a desktop: the touch stick, look area and buttons step aside while the
// keyboard, mouse or gamepad is used and come back at a touch; the first play's welcome and the
// kit menu's game tab name the controls of the device in use, the keys as the player bound them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/SceneWorld.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "interaction/RovaMenuManager.h"

namespace {

using engine::KeyCode;
using shelter::e2e::SceneWorld;

class DeviceControlsTest : public ::testing::Test {
 protected:
  // Level 0; a later play goes straight into play, a first one shows the welcome first.
  void Play(bool later) {
    scenes.world.prefs().SetInt("Levels", 0);
    if (later) scenes.world.prefs().SetInt("CanShowPathways", 1);
    scenes.Open("GameplayScene");
    scenes.Step(5);
  }
  engine::InputSystem& input() { return engine::InputSystem::Of(scenes.world); }
  void Key(KeyCode key) {
    input().KeyDown(key);
    scenes.Step();
    input().KeyUp(key);
    scenes.Step();
  }
  void Touch(engine::Vector2 at) {
    input().TouchDown(7, at);
    scenes.Step();
    input().TouchUp(7, at);
    scenes.Step();
  }
  // What a finger on the stick would reach, and whether the stick is drawn.
  std::string AtStick() {
    engine::UiSystem& ui = engine::UiSystem::Of(scenes.world);
    const auto point = ui.ScreenPointOf("Hud/Play/Controls/Joystick");
    const engine::GameObject* hit = point ? ui.Raycast(*point) : nullptr;
    return hit != nullptr ? hit->name : "";
  }
  bool StickDrawn() {
    return scenes.At("Hud/Play/Controls/Joystick").GetComponent<engine::Image>()->enabled();
  }
  std::string Welcome() {
    return scenes.At("Hud/FirstPlay/Box/Text").GetComponent<engine::Text>()->text;
  }

  SceneWorld scenes;
};

TEST_F(DeviceControlsTest, TouchControlsStepAsideForKeysMouseAndPadAndReturnOnATouch) {
  Play(true);
  ASSERT_EQ(AtStick(), "Joystick");
  ASSERT_TRUE(StickDrawn());
  struct Case {
    const char* device;
    void (*use)(engine::InputSystem&);
  };
  const Case cases[] = {
      {"key", [](engine::InputSystem& in) { in.KeyDown(KeyCode::W); }},
      {"mouse",
       [](engine::InputSystem& in) {
         in.MouseMove({400.0f, 300.0f});
       }},
      {"gamepad", [](engine::InputSystem& in) { in.GamepadUsed(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    c.use(input());
    scenes.Step(2);
    input().KeyUp(KeyCode::W);
    EXPECT_FALSE(StickDrawn());
    EXPECT_NE(AtStick(), "Joystick") << "a hidden stick takes no touch";
    // A finger anywhere brings the controls back, and the next one reaches the stick.
    Touch({960.0f, 900.0f});
    EXPECT_TRUE(StickDrawn());
    EXPECT_EQ(AtStick(), "Joystick");
  }
}

TEST_F(DeviceControlsTest, TheWelcomeNamesTheControlsOfTheDeviceInUse) {
  Play(false);
  ASSERT_TRUE(scenes.At("Hud/FirstPlay").activeInHierarchy());
  EXPECT_NE(Welcome().find("Walk with the stick"), std::string::npos) << Welcome();
  Key(KeyCode::D);
  EXPECT_NE(Welcome().find("Walk with W A S D, look around with the mouse"), std::string::npos)
      << Welcome();
  EXPECT_NE(Welcome().find("press E on whatever lights up"), std::string::npos) << Welcome();
  // Interact bound to R: the text follows the binding.
  scenes.world.prefs().SetString("settings.key.Interact", "R,");
  scenes.Step();
  EXPECT_NE(Welcome().find("press R on whatever lights up"), std::string::npos) << Welcome();
  input().GamepadUsed();
  scenes.Step();
  EXPECT_NE(Welcome().find("Walk with the left stick"), std::string::npos) << Welcome();
  Touch({960.0f, 900.0f});
  EXPECT_NE(Welcome().find("Walk with the stick"), std::string::npos) << Welcome();
}

// The kit menu (Tab) on its game tab: what each control does, on the device in the hands.
TEST_F(DeviceControlsTest, TheMenusGameTabNamesTheControlsOfTheDeviceInUse) {
  Play(true);
  scenes.world.prefs().SetString("settings.key.Interact", "R,");
  Key(KeyCode::Tab);
  scenes.Step(3);  // the kit reads the press a frame or two on
  auto* menu = scenes.world.FindObjectOfType<shelter::RovaMenuManager>();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->menuPanel->activeInHierarchy()) << "Tab opens the menu";
  const auto shown = [&] {
    menu->SelectTab(shelter::RovaMenuManager::eMenuTab::GAME);
    scenes.Step();
    return menu->contentText->text;
  };
  struct Case {
    const char* device;
    std::function<void()> use;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"keys",
       [&] { Key(KeyCode::D); },
       {"Walk (drive the ambulance): W A S D, or the arrows",
        "Interact: pick up, put down, open, sit: R"}},
      {"gamepad",
       [&] { input().GamepadUsed(); },
       {"Walk (drive the ambulance): left stick", "Look around: right stick"}},
      {"touch",
       [&] {
         Touch({960.0f, 540.0f});
       },
       {"Look around: drag"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    c.use();
    const std::string text = shown();
    for (const std::string& line : c.lines) {
      EXPECT_NE(text.find(line), std::string::npos) << text;
    }
    EXPECT_EQ(text.find("Walk with the stick, look by dragging"), std::string::npos) << text;
  }
}

// Driving on a desktop: the touch pedals step aside while keys or a pad drive, and "Get out"
// names the key that does it too.
TEST_F(DeviceControlsTest, DrivingPedalsStepAsideAndGetOutNamesItsKey) {
  Play(true);
  scenes.At("Hud/Driving").SetActive(true);
  scenes.Step();
  const auto pedalDrawn = [&] {
    return scenes.At("Hud/Driving/Pedals/Accelerate").GetComponent<engine::Image>()->enabled();
  };
  const auto getOut = [&] {
    return scenes.At("Hud/Driving/GetOut/Label").GetComponent<engine::Text>()->text;
  };
  EXPECT_TRUE(pedalDrawn());
  EXPECT_EQ(getOut(), "Get out");
  Key(KeyCode::W);
  EXPECT_FALSE(pedalDrawn());
  EXPECT_EQ(getOut(), "Get out (Q)");
  input().GamepadUsed();
  scenes.Step();
  EXPECT_EQ(getOut(), "Get out (B)");
  Touch({960.0f, 540.0f});
  EXPECT_TRUE(pedalDrawn());
  EXPECT_EQ(getOut(), "Get out");
}

}  // namespace
