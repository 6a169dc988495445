/*
 * Moves the player's choices between a Settings value and the prefs store. Load starts from the
 * member defaults, overwrites them with what the store holds, takes the key bindings as one set
 * and clamps last; Save skips entries whose stored value already matches. Both walk the same two
 * field tables and build their keys through Settings::Key. Save does not clamp, so code that may
 * push a value out of its range calls Clamp first.
 */
#include "shell/Settings.h"

#include <algorithm>
#include <atomic>

#include "platform/Log.h"
#include "platform/Notices.h"
#include "platform/PrefStore.h"

namespace shelter {
namespace {

// One table drives load and save, so a value cannot be stored under one key and read under
// another.
struct IntField {
  std::string_view name;
  int Settings::*value;
};
struct BoolField {
  std::string_view name;
  bool Settings::*value;
};

// A new int setting needs a row here as well as its member. Without one it is neither saved nor
// loaded, and since operator== still compares it, a screen that checks its copy against a fresh
// Load would see the change undone.
constexpr IntField kIntFields[] = {
    {"masterVolume", &Settings::masterVolume},
    {"musicVolume", &Settings::musicVolume},
    {"effectsVolume", &Settings::effectsVolume},
    {"mouseSensitivity", &Settings::mouseSensitivity},
    {"touchSensitivity", &Settings::touchSensitivity},
    {"gamepadSensitivity", &Settings::gamepadSensitivity},
    {"fieldOfView", &Settings::fieldOfView},
    {"frameCap", &Settings::frameCap},
    {"uiScale", &Settings::uiScale},
    {"graphicsQuality", &Settings::graphicsQuality},
    {"windowX", &Settings::windowX},
    {"windowY", &Settings::windowY},
    {"windowWidth", &Settings::windowWidth},
    {"windowHeight", &Settings::windowHeight},
};
// Stored as the integers 1 and 0; on load, any other non-zero integer also counts as true.
constexpr BoolField kBoolFields[] = {
    {"invertX", &Settings::invertX},
    {"invertY", &Settings::invertY},
    {"fullscreen", &Settings::fullscreen},
    {"vsync", &Settings::vsync},
    {"showFps", &Settings::showFps},
    {"pauseOnFocusLoss", &Settings::pauseOnFocusLoss},
    {"soundCaptions", &Settings::soundCaptions},
};

std::string BindingKey(InputAction action) {
  return Settings::Key("key." + std::string(KeyBindings::ActionName(action)));
}

// The stored keys count as one set. With no action stored the defaults are returned; with at least
// one, each missing action is filled in with its default keys, and a single entry that Parse
// refuses discards the whole set.
KeyBindings LoadBindings(const platform::PrefStore& prefs) {
  bool anyStored = false;
  for (int a = 0; a < kInputActionCount; ++a) {
    anyStored = anyStored || prefs.HasKey(BindingKey(static_cast<InputAction>(a)));
  }
  KeyBindings bindings;
  if (!anyStored) return bindings;
  // Start empty so a stored swap (interact on F, inventory on E) meets no default holding a key.
  bindings.Clear();
  for (int a = 0; a < kInputActionCount; ++a) {
    const auto action = static_cast<InputAction>(a);
    const std::string key = BindingKey(action);
    const std::string text =
        prefs.HasKey(key) ? prefs.GetString(key) : KeyBindings().Format(action);
    if (!bindings.Parse(action, text)) {
      platform::Log::Warning("settings: stored keys '" + text + "' for " +
                             std::string(KeyBindings::ActionName(action)) +
                             " do not parse or clash; using the default keys");
      // Settings are read again every frame: the player is told once a run.
      static std::atomic<bool> told{false};
      // exchange returns the earlier value, so just one caller sees false and posts, even if two
      // threads load at once.
      if (!told.exchange(true)) {
        platform::Notices::Post("Your key settings could not be read: the default keys are back.",
                                platform::NoticeSeverity::Warning, 10.0);
      }
      return KeyBindings();
    }
  }
  return bindings;
}

}  // namespace

void Settings::Clamp() {
  masterVolume = std::clamp(masterVolume, 0, 100);
  musicVolume = std::clamp(musicVolume, 0, 100);
  effectsVolume = std::clamp(effectsVolume, 0, 100);
  mouseSensitivity = std::clamp(mouseSensitivity, kMinSensitivity, kMaxSensitivity);
  touchSensitivity = std::clamp(touchSensitivity, kMinSensitivity, kMaxSensitivity);
  gamepadSensitivity = std::clamp(gamepadSensitivity, kMinSensitivity, kMaxSensitivity);
  fieldOfView = std::clamp(fieldOfView, kMinFieldOfView, kMaxFieldOfView);
  // Zero and below mean uncapped and become 0; above that, 5 becomes 20 and 300 becomes 240.
  frameCap = frameCap <= 0 ? 0 : std::clamp(frameCap, kMinFrameCap, kMaxFrameCap);
  uiScale = std::clamp(uiScale, kMinUiScale, kMaxUiScale);
  graphicsQuality = std::clamp(graphicsQuality, 0, kQualityLevels - 1);
  // A size out of range is no size at all: the window opens at its default.
  const auto side = [](int v) { return v >= kMinWindowSide && v <= kMaxWindowSide; };
  // One bad side drops both: 200 by 800 becomes 0 by 0. The position is left as it was.
  if (!side(windowWidth) || !side(windowHeight)) windowWidth = windowHeight = 0;
}

Settings Settings::Load(const platform::PrefStore& prefs) {
  Settings settings;
  for (const IntField& field : kIntFields) {
    const std::string key = Key(field.name);
    if (prefs.HasKey(key)) settings.*field.value = prefs.GetInt(key);
  }
  for (const BoolField& field : kBoolFields) {
    const std::string key = Key(field.name);
    if (prefs.HasKey(key)) settings.*field.value = prefs.GetInt(key) != 0;
  }
  settings.keys = LoadBindings(prefs);
  settings.language = prefs.GetString(Key("language"));
  settings.Clamp();
  return settings;
}

void Settings::Save(platform::PrefStore& prefs) const {
  for (const IntField& field : kIntFields) {
    const std::string key = Key(field.name);
    // HasKey is asked too, so a value that happens to equal GetInt's answer for a missing key is
    // still written on the first save.
    if (!prefs.HasKey(key) || prefs.GetInt(key) != this->*field.value) {
      prefs.SetInt(key, this->*field.value);
    }
  }
  for (const BoolField& field : kBoolFields) {
    const std::string key = Key(field.name);
    const int value = this->*field.value ? 1 : 0;
    if (!prefs.HasKey(key) || prefs.GetInt(key) != value) prefs.SetInt(key, value);
  }
  if (prefs.GetString(Key("language")) != language) prefs.SetString(Key("language"), language);
  for (int a = 0; a < kInputActionCount; ++a) {
    const auto action = static_cast<InputAction>(a);
    const std::string key = BindingKey(action);
    const std::string text = keys.Format(action);
    // After one save each action has an entry, so later loads parse stored text for all of them.
    if (!prefs.HasKey(key) || prefs.GetString(key) != text) prefs.SetString(key, text);
  }
}

}  // namespace shelter
