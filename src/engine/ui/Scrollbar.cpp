/*
 * Keeps a value and a handle length, both limited to 0..1, and shows them by writing the handle's
 * anchors along the bar's axis. A drag works out the value from where it began and passes it
 * through Set, which notifies listeners only on a real change.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

int Scrollbar::axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
  return direction == Direction::TopToBottom || direction == Direction::RightToLeft;
}

void Scrollbar::Set(float value, bool notify) {
  // NaN compares unequal even to itself, so letting it through would defeat the unchanged test
  // below.
  const float next = std::isnan(value) ? 0.0f : Clamp01(value);
  if (next == value_) return;
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(*this, "onValueChanged", value_);
}

void Scrollbar::SetSize(float size) {
  size_ = std::isnan(size) ? 0.0f : Clamp01(size);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.get();
  if (handle == nullptr) return;
  const int a = axis();
  // Value 0.5 with size 0.2 starts at 0.5 * 0.8 = 0.4, so the handle spans 0.4..0.6.
  const float start = (reversed() ? 1.0f - value_ : value_) * (1.0f - size_);
  handle->anchorMin[a] = start;
  handle->anchorMax[a] = start + size_;
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
  dragStartValue_ = value_;
  dragStartPoint_ = data.canvasPosition;
}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (!IsInteractable()) return;
  const RectTransform* handle = handleRect.get();
  const auto* track = RectTransform::Of(handle != nullptr ? handle->parent() : &transform());
  if (track == nullptr) return;
  const int a = axis();
  const float freeLength = track->canvasRect().size()[a] * (1.0f - size_);
  if (freeLength <= 0.0f) return;
  // On a track of 200 with size 0.2, 160 is free, and 40 units of movement change the value by
  // 0.25.
  float moved = (data.canvasPosition[a] - dragStartPoint_[a]) / freeLength;
  if (reversed()) moved = -moved;
  SetValue(dragStartValue_ + moved);
}

}  // namespace engine
