/*
 * Turns the position of one finger on the base into a direction held in the input system. Press
 * and drag go through Follow, lift and disable through Release, and both publish the axes.
 */
#include "engine/input/Joystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

void Joystick::OnPointerDown(PointerEventData& data) {
  if (held_) return;
  held_ = true;
  pointerId_ = data.pointerId;
  Follow(data);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Joystick::OnDrag(PointerEventData& data) {
  if (held_ && data.pointerId == pointerId_) Follow(data);
}

void Joystick::OnPointerUp(PointerEventData& data) {
  if (held_ && data.pointerId == pointerId_) Release();
}

// The axes keep their value until set again, so without this a stick disabled mid-drag would go on
// steering.
void Joystick::OnDisable() { Release(); }

void Joystick::Follow(const PointerEventData& data) {
  const auto* base = RectTransform::Of(&transform());
  if (base == nullptr) return;
  const Rect area = base->canvasRect();
  const float radius = 0.5f * std::min(area.width, area.height);
  if (radius <= 0.0f) return;
  Vector2 offset = (data.canvasPosition - area.center()) / radius;
  const float length = glm::length(offset);
  // A finger 100 units right of centre with radius 50 gives length 2, cut to 1.
  if (length > 1.0f) offset /= length;
  direction_ = length < deadZone ? Vector2{0.0f} : offset;
  // The knob uses offset, not direction_, so it still moves inside the dead zone.
  if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition(offset * radius * handleRange);
  Publish();
}

void Joystick::Release() {
  held_ = false;
  direction_ = Vector2{0.0f};
  if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition(Vector2{0.0f});
  Publish();
}

void Joystick::Publish() {
  InputSystem& input = InputSystem::Of(world());
  input.SetAxis(horizontalAxis, direction_.x);
  input.SetAxis(verticalAxis, direction_.y);
}

}  // namespace engine
