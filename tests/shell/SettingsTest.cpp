// The player's settings and key bindings: stored under keys of their own, clamped, and
// rebindable without clashes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/Notices.h"
#include "shell/KeyBindings.h"
#include "shell/Settings.h"

namespace {

using engine::KeyCode;
using shelter::InputAction;
using shelter::KeyBindings;
using shelter::Settings;

// An in-memory prefs store that also keeps every key written, to show which keys are touched.
class KeyRecordingPrefs final : public platform::PrefStore {
 public:
  int GetInt(std::string_view key) const override { return store_.GetInt(key); }
  void SetInt(std::string_view key, int value) override {
    // emplace keeps the first value written under a key and ignores later ones. That is enough
    // here, because the keys are what the test looks at; the store below holds the latest value.
    written.emplace(key, std::to_string(value));
    store_.SetInt(key, value);
  }
  std::string GetString(std::string_view key) const override { return store_.GetString(key); }
  void SetString(std::string_view key, std::string_view value) override {
    written.emplace(key, value);
    store_.SetString(key, value);
  }
  bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
  // Everything lives in memory, so there is nothing to write out at the end of a frame or on a
  // flush.
  void EndFrame() override {}
  void Flush() override {}

  std::map<std::string, std::string, std::less<>> written;

 private:
  platform::MemoryPrefStore store_;
};

TEST(SettingsTest, SavedValuesLoadBackAndUseOnlyTheirOwnKeys) {
  KeyRecordingPrefs prefs;
  prefs.SetInt("Levels", 3);  // a game key must stay as it is
  // Forgets the seeding write above; otherwise "Levels" would fail the prefix check meant for the
  // keys that Save writes.
  prefs.written.clear();

  Settings settings;
  settings.masterVolume = 40;
  // A stored 0 has to load back as 0 and not be mistaken for an absent key.
  settings.musicVolume = 0;
  settings.mouseSensitivity = 250;
  settings.invertY = true;
  settings.fieldOfView = 95;
  settings.frameCap = 60;
  settings.vsync = false;
  settings.uiScale = 125;
  settings.pauseOnFocusLoss = false;
  ASSERT_TRUE(settings.keys.Bind(InputAction::Interact, 0, KeyCode::R));
  settings.Save(prefs);

  // Without this the loop below would pass on an empty map, even if Save wrote nothing.
  EXPECT_FALSE(prefs.written.empty());
  for (const auto& [key, value] : prefs.written) {
    // rfind with position 0 can match only at the start, so this tests for the prefix.
    EXPECT_EQ(key.rfind("settings.", 0), 0u) << key;
  }
  EXPECT_EQ(prefs.GetInt("Levels"), 3);
  EXPECT_EQ(Settings::Load(prefs), settings);
  // Both key slots are stored in one string with a comma between them; the empty part after it is
  // the unused second slot.
  EXPECT_EQ(prefs.GetString("settings.key.Interact"), "R,");
}

TEST(SettingsTest, AbsentKeysGiveDefaultsAndStoredValuesAreClamped) {
  platform::MemoryPrefStore prefs;
  EXPECT_EQ(Settings::Load(prefs), Settings{});

  struct Case {
    const char* key;
    int stored;
    int Settings::*field;
    int expected;
  };
  // Each row stores a value outside its range and names the limit it should land on: a field of
  // view of 30 loads as 60, and 200 as 110. The frame cap has two lower results: 5 rises to the
  // minimum, while -1 becomes 0.
  const Case cases[] = {
      {"settings.fieldOfView", 30, &Settings::fieldOfView, 60},
      {"settings.fieldOfView", 200, &Settings::fieldOfView, 110},
      {"settings.masterVolume", -5, &Settings::masterVolume, 0},
      {"settings.effectsVolume", 180, &Settings::effectsVolume, 100},
      {"settings.touchSensitivity", 0, &Settings::touchSensitivity, Settings::kMinSensitivity},
      {"settings.gamepadSensitivity", 900, &Settings::gamepadSensitivity,
       Settings::kMaxSensitivity},
      {"settings.frameCap", 5, &Settings::frameCap, Settings::kMinFrameCap},
      {"settings.frameCap", -1, &Settings::frameCap, 0},
      {"settings.frameCap", 1000, &Settings::frameCap, Settings::kMaxFrameCap},
      {"settings.uiScale", 10, &Settings::uiScale, Settings::kMinUiScale},
  };
  for (const Case& c : cases) {
    // A new store for each row, so only the one key under test is present.
    platform::MemoryPrefStore store;
    store.SetInt(c.key, c.stored);
    EXPECT_EQ(Settings::Load(store).*c.field, c.expected) << c.key << " = " << c.stored;
  }
}

TEST(SettingsTest, StoredKeySwapLoadsAndBrokenKeysFallBackToDefaults) {
  // Interact and inventory swapped: each stored key is the other's default, so loading one
  // action at a time over the defaults would clash.
  platform::MemoryPrefStore prefs;
  prefs.SetString("settings.key.Interact", "F,");
  prefs.SetString("settings.key.PutInInventory", "E,G");
  const Settings loaded = Settings::Load(prefs);
  EXPECT_EQ(loaded.keys.keys(InputAction::Interact)[0], KeyCode::F);
  EXPECT_EQ(loaded.keys.keys(InputAction::PutInInventory)[0], KeyCode::E);
  EXPECT_EQ(loaded.keys.keys(InputAction::PutInInventory)[1], KeyCode::G);
  EXPECT_EQ(loaded.keys.keys(InputAction::MoveForward),
            KeyBindings::Defaults(InputAction::MoveForward));

  // Notices are shared by the whole process, so one left by an earlier test would spoil the count
  // below.
  platform::Notices::Clear();
  // Three ways to be unusable: a name no key has, a key that belongs to MoveForward, and the same
  // key in both slots.
  for (const char* broken : {"Nope,", "W,", "E,E"}) {
    platform::LogCapture logs;
    prefs.SetString("settings.key.Interact", broken);
    // One bad entry resets all the bindings: the stored "E,G" for PutInInventory is readable, yet
    // it is dropped as well.
    EXPECT_EQ(Settings::Load(prefs).keys, KeyBindings()) << broken;
    // The capture is new for each value, so every failed load must log, although the notice
    // appears only once.
    EXPECT_FALSE(logs.lines().empty()) << broken;
  }
  // The player is told on screen, once a run (the window reads the settings every frame).
  const std::vector<platform::Notice> notices = platform::Notices::Current();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, "Your key settings could not be read: the default keys are back.");
  platform::Notices::Clear();
}

TEST(KeyBindingsTest, BindRefusesKeysOfOtherActionsAndResetRestoresDefaults) {
  KeyBindings keys;
  std::optional<InputAction> conflict;
  // W belongs to MoveForward, so the call fails, names that action through the last argument and
  // leaves Interact on E.
  EXPECT_FALSE(keys.Bind(InputAction::Interact, 0, KeyCode::W, &conflict));
  EXPECT_EQ(conflict, InputAction::MoveForward);
  EXPECT_EQ(keys.keys(InputAction::Interact)[0], KeyCode::E);

  // The action's own other key swaps slots instead of clashing.
  EXPECT_TRUE(keys.Bind(InputAction::Close, 0, KeyCode::Backspace));
  // Close starts as Q and Backspace. Putting Backspace in slot 0 moves Q to slot 1, so neither key
  // is lost.
  EXPECT_EQ(keys.keys(InputAction::Close)[0], KeyCode::Backspace);
  EXPECT_EQ(keys.keys(InputAction::Close)[1], KeyCode::Q);

  EXPECT_TRUE(keys.Bind(InputAction::Interact, 0, KeyCode::R));
  EXPECT_EQ(keys.Prompt(InputAction::Interact), "R");
  keys.ResetToDefaults();
  // The reset has two changes to undo, the swapped Close keys and the rebound Interact.
  EXPECT_EQ(keys, KeyBindings());
  EXPECT_EQ(keys.Prompt(InputAction::Run), "Left Shift");
}

TEST(KeyBindingsTest, TranslateSendsTheGameKeyOfTheBoundAction) {
  KeyBindings keys;
  ASSERT_TRUE(keys.Bind(InputAction::Interact, 0, KeyCode::R));
  struct Case {
    KeyCode pressed;
    KeyCode game;
  };
  // The game only knows the default keys, so a pressed key is turned into the first default key of
  // the action it is bound to. None means that the press is not passed on.
  const Case cases[] = {
      {KeyCode::R, KeyCode::E},        // rebound interact reaches the game as E
      {KeyCode::E, KeyCode::None},     // the old interact key is held back
      {KeyCode::UpArrow, KeyCode::W},  // an alternative key plays its action
      {KeyCode::Backspace, KeyCode::Q},   {KeyCode::RightShift, KeyCode::LeftShift},
      {KeyCode::Escape, KeyCode::Escape},  // keys no action uses pass through
      {KeyCode::Alpha3, KeyCode::Alpha3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keys.Translate(c.pressed), c.game) << KeyBindings::KeyName(c.pressed);
  }
}

TEST(KeyBindingsTest, EveryKeyNameParsesBackToItsKey) {
  // Starts at 1, leaving out the code with value 0. The round trip also shows that no two keys
  // share a name, since a shared name could parse back to only one of them.
  for (int i = 1; i < engine::kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    const std::string_view name = KeyBindings::KeyName(key);
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_EQ(KeyBindings::ParseKey(name), key) << name;
  }
  EXPECT_EQ(KeyBindings::ParseKey("Nope"), std::nullopt);
}

}  // namespace
