/*
 * Edits a working copy of the stored settings and keeps the screen's widgets in step with it.
 * Handlers change settings_, save it and call Refresh, which redraws from the menu's own state
 * without reading the store. Update reloads the store each frame and replaces the copy when they
 * differ, so a change left unsaved is lost on the next frame. Rebinding spans frames: StartBinding
 * sets binding_, and Update passes the pressed key to TakeKey until one ends the wait.
 */
#include "shell/SettingsMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace shelter {

void SettingsMenu::OnEnable() {
  binding_.reset();
  settings_ = Settings::Load(Prefs());
  if (keyMessage) keyMessage->text = "";
  Refresh();
}

void SettingsMenu::Update() {
  // Runs before the reload: a new key is saved first, so the comparison below does not undo it.
  if (binding_) TakeKey(engine::Input::system().lastPressedKey());
  const Settings stored = Settings::Load(Prefs());
  if (!(stored == settings_)) {
    settings_ = stored;
    Refresh();
  }
}

void SettingsMenu::SetNumber(int Settings::*field, float value) {
  const int previous = settings_.*field;
  settings_.*field = static_cast<int>(std::lround(value));
  settings_.Clamp();
  // Compared after clamping: with the field of view at 60, a value of 40 clamps back to 60 and
  // nothing is written, yet Refresh still returns the slider to 60.
  if (settings_.*field != previous) Save();
  Refresh();
}

void SettingsMenu::Toggle(bool Settings::*field) {
  Click();
  settings_.*field = !(settings_.*field);
  Save();
  Refresh();
}

void SettingsMenu::NextFrameCap() {
  Click();
  // The next choice above the current cap; a stored cap between two choices goes to the upper.
  int next = kFrameCaps[0];
  // Relies on ascending order with 0 first: 75 goes to 90, and 240 finds nothing larger, so next
  // stays 0.
  for (int cap : kFrameCaps) {
    if (cap > settings_.frameCap) {
      next = cap;
      break;
    }
  }
  settings_.frameCap = next;
  Save();
  Refresh();
}

void SettingsMenu::NextQuality() {
  Click();
  settings_.graphicsQuality = (settings_.graphicsQuality + 1) % Settings::kQualityLevels;
  Save();
  Refresh();
}

void SettingsMenu::ShowPage(int page) {
  Click();
  binding_.reset();
  // An empty ref keeps its index; a page number outside the list hides every page.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == page);
  }
  Refresh();
}

void SettingsMenu::StartBinding(InputAction action, int slot) {
  Click();
  binding_ = Binding{action, slot};
  if (keyMessage)
    keyMessage->text = "Press a key for " + KeyBindings::ActionLabel(action) + " (Esc to cancel)";
  Refresh();
}

void SettingsMenu::ResetKeys() {
  Click();
  binding_.reset();
  settings_.keys.ResetToDefaults();
  if (keyMessage) keyMessage->text = "Keys reset to their defaults";
  Save();
  Refresh();
}

void SettingsMenu::Click() {
  if (BtnClick_Sound) BtnClick_Sound->Play();
}

std::string SettingsMenu::QualityText(int quality) {
  static const char* const kNames[] = {"Low", "Medium", "High"};
  return kNames[std::clamp(quality, 0, Settings::kQualityLevels - 1)];
}

std::string SettingsMenu::FrameCapText(int frameCap) {
  return frameCap <= 0 ? "No cap" : std::to_string(frameCap) + " fps";
}

void SettingsMenu::Save() { settings_.Save(Prefs()); }

void SettingsMenu::TakeKey(engine::KeyCode key) {
  if (key == engine::KeyCode::None) return;
  // Copied before the reset because the wait ends with whichever key comes, refused ones included.
  const Binding binding = *binding_;
  binding_.reset();
  using platform::Message;
  Message message = Message::Text("");
  // Tested before Bind, so Escape cancels and is never bound here.
  if (key == engine::KeyCode::Escape) {
    message = Message::Text("");
  } else if (KeyBindings::KeyName(key).empty()) {
    message = Message::Text("That key cannot be bound");
  } else if (std::optional<InputAction> holder;
             !settings_.keys.Bind(binding.action, binding.slot, key, &holder)) {
    // Reached when Bind refuses; holder must be set by then, as the message dereferences it.
    message = Message::Text("{key} is already used for {action}",
                            {Message::Own("key", std::string(KeyBindings::KeyName(key))),
                             Message::Own("action", KeyBindings::ActionLabel(*holder))});
  } else {
    Save();
  }
  if (keyMessage) keyMessage->Say(message);
  Refresh();
}

void SettingsMenu::Refresh() {
  for (const NumberControl& control : numbers) {
    const int value = settings_.*control.field;
    // Set without notifying, since a change handler that leads to SetNumber would call Refresh
    // again.
    if (control.slider) control.slider->SetValueWithoutNotify(static_cast<float>(value));
    if (control.value) control.value->text = std::to_string(value) + control.unit;
  }
  for (const SwitchControl& control : switches) {
    if (control.caption) control.caption->text = settings_.*control.field ? "On" : "Off";
  }
  if (frameCapText) frameCapText->text = FrameCapText(settings_.frameCap);
  if (qualityText) qualityText->text = QualityText(settings_.graphicsQuality);
  for (const KeyControl& control : keys) {
    if (!control.caption) continue;
    const bool waiting =
        binding_ && binding_->action == control.action && binding_->slot == control.slot;
    const engine::KeyCode key =
        settings_.keys.keys(control.action)[static_cast<std::size_t>(control.slot)];
    control.caption->text = waiting ? "Press a key" : std::string(KeyBindings::KeyName(key));
    if (!waiting && key == engine::KeyCode::None) control.caption->text = "-";
  }
}

}  // namespace shelter
