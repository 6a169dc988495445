/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Setters,
 * normalized writes and pointer input all end in Set, which clamps, stores, moves the anchors and
 * then notifies, so a listener sees visuals that already match. Range changes also refresh the
 * visuals themselves, since the same value can mean a new fraction.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

int Slider::axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::ClampValue(float value) const {
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  // NaN compares false with everything, so std::clamp would let it through; it becomes the lower
  // bound instead.
  if (std::isnan(value)) value = low;
  float clamped = std::clamp(value, low, high);
  if (wholeNumbers_) clamped = std::round(clamped);
  return clamped;
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  // With 5 held in 0..10, a maximum of 20 leaves the value alone and Set returns early, so the
  // call after it moves the fill from 0.5 to 0.25.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0.0f;
  return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(normalized));
}

void Slider::Set(float value, bool notify) {
  const float next = ClampValue(value);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(*this, "onValueChanged", value_);
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    // Reversed, the fill grows from the far end: n = 0.25 spans 0.75 to 1.
    fill->anchorMin[a] = reversed() ? 1.0f - n : 0.0f;
    fill->anchorMax[a] = reversed() ? 1.0f : n;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin[a] = handle->anchorMax[a] = reversed() ? 1.0f - n : n;
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::SetFromPointer(const PointerEventData& data) {
  // The track is the area the fill (or handle) moves in: its parent, else the slider itself.
  const RectTransform* moving = fillRect ? fillRect.get() : handleRect.get();
  const Transform* trackTransform = moving != nullptr ? moving->parent() : &transform();
  const auto* track = RectTransform::Of(trackTransform);
  if (track == nullptr) return;
  const Rect r = track->canvasRect();
  const int a = axis();
  if (r.size()[a] <= 0.0f) return;
  float n = Clamp01((data.canvasPosition[a] - r.min()[a]) / r.size()[a]);
  if (reversed()) n = 1.0f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data);
}

// Lets UiSystem begin the drag on the first move, whatever the distance.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data);
}

}  // namespace engine
