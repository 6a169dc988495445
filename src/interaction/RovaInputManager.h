// RovaInputManager: the kit's input - one virtual button per button input of eRovaInput,
// pressed and released by the touch buttons, the gameplay director, the office computer and
// the keyboard, and the axes the player controller reads.
//
// Who calls it: the touch buttons and game code through `Instance()` (the press / release
// operations); RovaInteractionManagerScript, RovaPlayerController and the menu every frame
// (GetButton, GetButtonDown, GetButtonUp, GetAxis); the engine (Awake, Update).
// Depends on: engine input (keys, mouse buttons and the "Horizontal" / "Look X" style axes),
// Time::frameCount (the frame numbers of presses and releases).
// Never: reads a gone-down or gone-up in the frame of the press itself: a press in frame N
// reads as down in frame N + 1 only, so it does not matter whether a pointer event, a keyboard
// poll or the interaction manager runs first within a frame.
// Design decision: physical keys are polled in Update and fed through the very same Press and
// Release as the touch buttons, so a key and a touch on the same input combine (a second
// source pressing a held input changes nothing). Both frame numbers start at -5 so no input
// reads as down or up in the first frames.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/KeyCode.h"
#include "interaction/eRovaInput.h"

namespace shelter {

class RovaInputManager : public Component {
 public:
  // The press / release record of one button input.
  struct RovaInputButton {
    eRovaInput id = eRovaInput::INTERACT;
    std::string friendlyName;
    std::int32_t lastPressedFrame = -5;
    std::int32_t releasedFrame = -5;
    bool pressed = false;

    void Press();
    void Release();
  };

  // A physical control that plays a button input: a key, or a mouse button (0 left, 1 right,
  // 2 middle) when `mouseButton` is not negative.
  struct Binding {
    eRovaInput input;
    KeyCode key = KeyCode::None;
    int mouseButton = -1;
  };

  static inline Ref<RovaInputManager> _instance;
  static Ref<RovaInputManager> Instance() { return _instance; }

  // The keyboard and mouse bindings polled each frame (the defaults are the desktop layout:
  // E interact, F put in inventory, Tab menu, Q / Backspace close, R examine, Z and the right
  // mouse button zoom, A / D menu tabs, W / S menu pages, Space, C, Left Shift).
  std::vector<Binding> bindings = DefaultBindings();
  bool pollPhysicalInputs = true;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  // Queries (an axis id logs the kit's error line and answers false).
  bool GetButton(eRovaInput id);
  bool GetButtonDown(eRovaInput id);
  bool GetButtonUp(eRovaInput id);
  // The engine axis behind an axis input; 0 (and an error line) for a button id.
  float GetAxis(eRovaInput id) const;
  // Releases every virtual button.
  void FlushInputs();

  // Press and release by id, for the operations below, the polling and the script driver.
  void PressButton(eRovaInput id);
  void ReleaseButton(eRovaInput id);
  const RovaInputButton* FindButton(eRovaInput id) const;

  // The virtual-button operations of the touch buttons and game code.
  void InteractionButtonIsPressed();
  void InteractionButtonIsReleased();
  void InventoryButtonIsPressed();
  void InventoryButtonIsReleased();
  void PutInInventoryButtonIsPressed();
  void PutInInventoryButtonIsReleased();
  void UndockBtnIsPressed();
  void UndockBtnIsResleased();

  static std::vector<Binding> DefaultBindings();

 private:
  RovaInputButton* Button(eRovaInput id);
  bool Lookup(eRovaInput id, RovaInputButton*& button);
  void PollBindings();
  bool BindingHeld(eRovaInput input) const;

  std::map<eRovaInput, RovaInputButton> buttons_;
  std::map<eRovaInput, std::string> axes_;
};

}  // namespace shelter
