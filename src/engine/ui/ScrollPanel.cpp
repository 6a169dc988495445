#include "engine/ui/ScrollPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace engine {

Rect ScrollPanel::parentRect() const {
  const RectTransform* own = RectTransform::Of(&transform());
  const RectTransform* parent = own != nullptr ? RectTransform::Of(own->parent()) : nullptr;
  // Inside another scrolling panel, what is seen of that one: a dialog over a scrolled screen
  // stays on the screen while the screen behind it scrolls.
  while (parent != nullptr && parent->scroller_ != nullptr) {
    const RectTransform* outer = RectTransform::Of(parent->parent());
    if (outer == nullptr) break;
    parent = outer;
  }
  return parent != nullptr ? parent->canvasRect() : Rect{};
}

Rect ScrollPanel::OwnPlace(const Rect& parent) const {
  const RectTransform* rt = RectTransform::Of(&transform());
  if (rt == nullptr) return parent;
  return RectTransform::ResolvePlace(parent, rt->anchorMin, rt->anchorMax, rt->pivot,
                                     rt->anchoredPosition(), rt->sizeDelta);
}

Vector2 ScrollPanel::MinimumIn(const Rect& own) const {
  return reflowBelow > 0.0f && own.width < reflowBelow ? reflowedSize : minimumSize;
}

Vector2 ScrollPanel::HiddenIn(const Rect& parent) const {
  const Rect own = OwnPlace(parent);
  const Vector2 minimum = MinimumIn(own);
  return {std::max(0.0f, minimum.x - own.width), std::max(0.0f, minimum.y - own.height)};
}

Vector2 ScrollPanel::ClampedOffset(Vector2 hiddenSize) const {
  const float across = movedAcross_ ? offset_.x : hiddenSize.x * startAcross;
  return {std::clamp(across, 0.0f, hiddenSize.x), std::clamp(offset_.y, 0.0f, hiddenSize.y)};
}

Rect ScrollPanel::Resolve(const Rect& given) const {
  const RectTransform* self = RectTransform::Of(&transform());
  const RectTransform* up = self != nullptr ? RectTransform::Of(self->parent()) : nullptr;
  const Rect parent = up != nullptr && up->scroller_ != nullptr ? parentRect() : given;
  const Rect own = OwnPlace(parent);
  const Vector2 hiddenSize = HiddenIn(parent);
  const Vector2 at = ClampedOffset(hiddenSize);
  const Vector2 size = own.size() + hiddenSize;
  // Across from the left edge; down from the top edge, so the top shows first.
  return {own.xMin() - at.x, own.yMax() - size.y + at.y, size.x, size.y};
}

Vector2 ScrollPanel::hidden() const { return HiddenIn(parentRect()); }

bool ScrollPanel::overflows() const {
  const Vector2 h = hidden();
  return h.x > 0.0f || h.y > 0.0f;
}

Vector2 ScrollPanel::offset() const { return ClampedOffset(hidden()); }

void ScrollPanel::ScrollTo(Vector2 wanted) {
  const Vector2 h = hidden();
  offset_ = {std::clamp(wanted.x, 0.0f, h.x), std::clamp(wanted.y, 0.0f, h.y)};
  movedAcross_ = true;
}

void ScrollPanel::Reveal(const Rect& r) {
  const Rect view = parentRect();
  Vector2 at = offset();
  // The margin shrinks for a widget that only just fits; one taller than the view shows its top.
  const float m =
      std::clamp(std::min(view.width - r.width, view.height - r.height) * 0.5f, 0.0f, revealMargin);
  // Across: the panel moves left (offset grows) to show what lies right of the view.
  if (r.xMax() + m > view.xMax()) at.x += r.xMax() + m - view.xMax();
  if (r.xMin() - m < view.xMin()) at.x -= view.xMin() - (r.xMin() - m);
  // Down: the panel moves up (offset grows) to show what lies below the view.
  if (r.yMin() - m < view.yMin()) at.y += view.yMin() - (r.yMin() - m);
  if (r.yMax() + m > view.yMax()) at.y -= r.yMax() + m - view.yMax();
  ScrollTo(at);
}

void ScrollPanel::OnEnable() {
  auto* rt = RectTransform::Of(&transform());
  if (rt == nullptr) {
    platform::Log::Error("UI: ScrollPanel on '" + name() + "' needs a RectTransform");
    return;
  }
  rt->scroller_ = this;
  // A screen shown again starts at its top.
  offset_ = Vector2{0.0f};
  movedAcross_ = false;
  dragging_ = false;
}

void ScrollPanel::OnDisable() {
  if (auto* rt = RectTransform::Of(&transform()); rt != nullptr && rt->scroller_ == this) {
    rt->scroller_ = nullptr;
  }
  dragging_ = false;
}

void ScrollPanel::OnBeginDrag(PointerEventData& data) {
  if (dragging_) return;
  dragging_ = true;
  dragPointer_ = data.pointerId;
  dragStartOffset_ = offset();
  dragStartPoint_ = data.canvasPosition;
}

void ScrollPanel::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.pointerId != dragPointer_) return;
  // The panel follows the finger: dragging up (y grows) shows what lies below.
  const Vector2 moved = data.canvasPosition - dragStartPoint_;
  ScrollTo({dragStartOffset_.x - moved.x, dragStartOffset_.y + moved.y});
}

void ScrollPanel::OnEndDrag(PointerEventData& data) {
  if (data.pointerId == dragPointer_) dragging_ = false;
}

void ScrollPanel::OnScroll(PointerEventData& data) {
  // A wheel turned away from the user (positive y) shows what is above.
  // With only the width to go, the plain wheel moves across: towards the user shows the right.
  Vector2 steps = data.delta;
  if (hidden().y <= 0.0f && steps.x == 0.0f) steps = {-steps.y, 0.0f};
  ScrollBy(Vector2{steps.x, -steps.y} * scrollSensitivity);
}

}  // namespace engine
