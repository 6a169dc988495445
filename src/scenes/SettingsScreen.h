// SettingsScreen: builds the settings screen both the main menu and the play scene's pause menu
// show - pages for sound, controls, display and keys, picked by tabs along the top - and wires
// its widgets to the screen's SettingsMenu.
//
// Who calls it: MainMenuScene and GameplayHud, each giving the parent, the click sound and the
// name; the host wires the screen's "Back" button (the director's SettingsBack_Btn in play).
// Depends on: UiBuilder, SettingsMenu (shell), Settings (the ranges of its values).
// Never: holds a value or decides anything; SettingsMenu reads and writes the stored settings.
// Paths (for scripts), under the screen: Back, Tabs/Sound, Tabs/Controls, Tabs/Display,
// Tabs/Keys, Tabs/Help (the controls of every device), Pages/Sound/MasterVolume/Slider and
// .../Value, Pages/Controls/InvertY/Switch (caption "On" / "Off"), Pages/Display/FrameCap/Choice,
// Pages/Keys/Interact/Main and
// .../Alternative, Pages/Keys/Reset, Message.
// Design decision: one full-screen panel with pages rather than one long scrolled list, so
// every control keeps a fingertip's size and stays on a 2400 x 1080 phone's 970 canvas units
// of height without scrolling; the cost is a tap on a tab to reach a group.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace shelter {

class SettingsMenu;

class SettingsScreen {
 public:
  static constexpr const char* kPages[] = {"Sound", "Controls", "Display",
                                           "Keys",  "Help",     "Language"};

  // The screen, hidden, as a child of `parent` filling it.
  static GameObject& Build(Transform& parent, const std::string& name,
                           Ref<engine::AudioSource> click);
  static SettingsMenu& MenuOf(GameObject& screen);
};

}  // namespace shelter
