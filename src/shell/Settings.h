// Settings: the player's own choices for the desktop game - volumes, looking, the view, the
// window, the UI, graphics quality, pausing and the key bindings.
//
// Owns: the values, their ranges and defaults, and their stored form.
// Depends on: PrefStore (the values live under keys of their own, all starting "settings.",
// never a key the game uses), KeyBindings.
// Never: applies itself; the windowed front end reads a Settings each frame and applies what
// changed (volumes to the mixer, the view to the renderer, the window to SDL).
// Design decision: the store holds integers and strings only, so fractional values are kept
// as whole percent (volumes, sensitivities, UI scale); a stored value out of range is clamped
// on load, and a stored key set that does not parse falls back to the defaults with a warning.
#pragma once

#include <string>
#include <string_view>

#include "shell/KeyBindings.h"

namespace platform {
class PrefStore;
}

namespace shelter {

struct Settings {
  static constexpr std::string_view kPrefix = "settings.";

  static constexpr int kMinFieldOfView = 60;
  static constexpr int kMaxFieldOfView = 110;
  static constexpr int kMinSensitivity = 10;  // percent
  static constexpr int kMaxSensitivity = 500;
  static constexpr int kMinUiScale = 50;  // percent
  static constexpr int kMaxUiScale = 200;
  static constexpr int kMaxFrameCap = 240;  // 0: no cap beyond vsync
  static constexpr int kMinFrameCap = 20;
  // Graphics quality: 0 Low, 1 Medium, 2 High.
  static constexpr int kQualityLevels = 3;
  static constexpr int kMinWindowSide = 320;
  static constexpr int kMaxWindowSide = 16384;

  // Percent, 0..100.
  int masterVolume = 100;
  int musicVolume = 80;
  int effectsVolume = 100;
  // Percent of the base look speed.
  int mouseSensitivity = 100;
  int touchSensitivity = 100;
  int gamepadSensitivity = 100;  // the right stick's look speed, apart from the mouse's
  bool invertX = false;
  bool invertY = false;
  int fieldOfView = 60;  // degrees, vertical
  bool fullscreen = false;
  bool vsync = true;
  int frameCap = 0;   // frames per second; 0 = uncapped
  int uiScale = 100;  // percent
  bool showFps = false;
  bool pauseOnFocusLoss = true;
  std::string language;        // a catalogue's code ("de", "ja"); empty: the system's language
  int graphicsQuality = 1;     // Medium
  bool soundCaptions = false;  // words for the sounds, at the edge they come from
  // The window's place and size when the game last closed, in screen points; width 0: none yet
  // (the window opens at its default size, centred).
  int windowX = 0;
  int windowY = 0;
  int windowWidth = 0;
  int windowHeight = 0;
  KeyBindings keys;

  // Every value into its range (a frame cap below the minimum but above 0 becomes the minimum).
  void Clamp();

  static Settings Load(const platform::PrefStore& prefs);
  void Save(platform::PrefStore& prefs) const;

  static std::string Key(std::string_view name) { return std::string(kPrefix) + std::string(name); }

  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace shelter
