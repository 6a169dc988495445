// SettingsMenu: the settings screen's behaviour, shared by the main menu and the play scene's
// pause menu - its sliders and value labels, on / off switches, the frame cap choice, its
// pages, and the key bindings list where a tap on a key then a key press rebinds it.
//
// Who calls it: the settings screen's widgets (wired by the scene's settings screen builder);
// the engine (OnEnable, Update).
// Depends on: Settings (the stored values, under keys of their own), KeyBindings, engine input
// (the key the device pressed this frame), engine UI (Slider, Text).
// Never: applies a setting itself. Every change is written to the prefs store at once, and the
// windowed front end, which re-reads the store each frame, applies it on the next frame.
// Design decision: the screen re-reads the store each frame while it is open and shows what it
// finds, so a change made elsewhere (F11 switching the window to full screen) never leaves a
// stale switch on the screen; the cost is one parse of the stored settings per frame, only
// while the screen is open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/KeyBindings.h"
#include "shell/Settings.h"

namespace shelter {

class SettingsMenu : public Component {
 public:
  // The frame caps the choice steps through; 0 is no cap.
  static constexpr int kFrameCaps[] = {0, 30, 60, 90, 120, 144, 240};

  struct NumberControl {
    int Settings::*field;
    Ref<engine::Slider> slider;
    Ref<Text> value;  // the number beside the slider
    std::string unit;
  };
  struct SwitchControl {
    bool Settings::*field;
    Ref<Text> caption;  // "On" / "Off"
  };
  struct KeyControl {
    InputAction action;
    int slot;
    Ref<Text> caption;  // the key's name; "Press a key" while it waits for one
  };

  Ref<engine::AudioSource> BtnClick_Sound;
  std::vector<NumberControl> numbers;
  std::vector<SwitchControl> switches;
  std::vector<KeyControl> keys;
  Ref<Text> frameCapText;
  Ref<Text> qualityText;
  Ref<Text> keyMessage;  // why a key was refused
  std::vector<Ref<GameObject>> pages;

  void OnEnable() override;
  void Update() override;

  // Widget handlers.
  void SetNumber(int Settings::*field, float value);
  void Toggle(bool Settings::*field);
  void NextFrameCap();
  void NextQuality();  // Low, Medium, High, then Low again
  void ShowPage(int page);
  void StartBinding(InputAction action, int slot);  // the next key pressed binds
  void ResetKeys();
  void Click();  // the click sound alone (a back button the host wires)

  // The frame cap's caption: "No cap" or "60 fps".
  static std::string FrameCapText(int frameCap);
  // "Low", "Medium" or "High".
  static std::string QualityText(int quality);

  const Settings& settings() const { return settings_; }
  bool isBinding() const { return binding_.has_value(); }

 private:
  struct Binding {
    InputAction action;
    int slot;
  };

  void Save();
  void Refresh();
  void TakeKey(engine::KeyCode key);

  Settings settings_;
  std::optional<Binding> binding_;
};

}  // namespace shelter
