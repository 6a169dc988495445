// RenderSettings: the player's settings as the windowed front end applies them, in the units
// the devices want (volumes 0..1, sensitivity as a factor).
//
// Owns: plain values; the app fills them from its stored settings.
// Depends on: nothing.
// Never: reads or writes the prefs store; the app owns the stored form and the key bindings.
// Design decision: a plain struct compared each frame with the one last applied, so a change
// made in a settings panel shows on the next frame without any notification plumbing; the
// cost is one small comparison per frame.
#pragma once

#include "engine/render/GraphicsQuality.h"

namespace engine {

struct RenderSettings {
  float masterVolume = 1.0f;
  float musicVolume = 0.8f;
  float effectsVolume = 1.0f;
  float mouseSensitivity = 1.0f;
  float touchSensitivity = 1.0f;
  float gamepadSensitivity = 1.0f;  // the right stick's look speed
  bool invertX = false;
  bool invertY = false;
  float fieldOfView = 60.0f;  // degrees; a camera at the default 60 shows exactly this
  bool fullscreen = false;
  bool vsync = true;
  int frameCap = 0;  // frames per second, 0 = none
  float uiScale = 1.0f;
  bool showFps = false;
  bool pauseOnFocusLoss = true;
  GraphicsQuality quality = GraphicsQuality::Medium;
  // Where the window opens (screen points); width 0: the default size, centred. Read at open.
  int windowX = 0;
  int windowY = 0;
  int windowWidth = 0;
  int windowHeight = 0;

  friend bool operator==(const RenderSettings&, const RenderSettings&) = default;
};

}  // namespace engine
