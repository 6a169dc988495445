/*
 * Moves a content rect behind a view by writing its anchored position, driven by drags, the wheel,
 * scrollbars, focus reveals and a glide in LateUpdate. Each mover works out a wanted position, and
 * those bound by limits ask CalculateOffset how far it lies outside them. LateUpdate runs last in
 * the frame's path: it advances the spring or glide, then compares the position with the one it
 * saw before and, on a change, updates the bars and fires onValueChanged, so the movers notify
 * nobody themselves. They share velocity_, which a drag feeds, the glide spends and the other
 * movers zero.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// How far an overstretched content follows the finger: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  // A view without size would divide by zero below, so the overstretch passes through undamped.
  if (viewSize <= 0.0f) return overStretching;
  // In a view of 400, a pull of 100 gives about 48 and one of 200 about 86; the result nears the
  // view's size but never reaches it.
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring from `current` towards `target` over about `smoothTime` seconds;
// `speed` carries the spring's velocity from frame to frame.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps omega finite when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // This approximates exp(-x) and stays between 0 and 1 for any positive dt, so a long frame can't
  // make the spring blow up.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Both sides true is an approach from below that went past; both false is one from above that
  // reached or passed the target.
  if ((target - current > 0.0f) == (output > target)) {  // never overshoot the target
    output = target;
    speed = 0.0f;
  }
  return output;
}

}  // namespace

Rect ScrollRect::viewBounds() const {
  if (const RectTransform* view = viewport.get()) return view->canvasRect();
  if (const auto* own = RectTransform::Of(&transform())) return own->canvasRect();
  return {};
}

Rect ScrollRect::contentBounds() const {
  const RectTransform* c = content.get();
  if (c == nullptr) return {};
  Rect bounds = c->canvasRect();
  const Rect view = viewBounds();
  Vector2 low = bounds.min();
  Vector2 high = bounds.max();
  for (int a = 0; a < 2; ++a) {
    // Content 100 tall in a view of 400 has an excess of 300; with pivot y 1 all of it goes below,
    // so a short list rests at the top and has no range to scroll.
    const float excess = view.size()[a] - bounds.size()[a];
    if (excess > 0.0f) {
      low[a] -= excess * c->pivot[a];
      high[a] += excess * (1.0f - c->pivot[a]);
    }
  }
  return Rect::MinMax(low.x, low.y, high.x, high.y);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{0.0f};
  if (movementType == MovementType::Unrestricted) return offset;
  const Rect c = contentBounds();
  const Rect v = viewBounds();
  // Only the edges are shifted here, so a caller can test a move before making it.
  const Vector2 low = c.min() + delta;
  const Vector2 high = c.max() + delta;
  if (horizontal) {
    // A gap has opened at the left: a low edge at 30 with the view starting at 0 gives -30. The
    // bounds are at least as wide as the view, so the right side can't have a gap too.
    if (low.x > v.xMin()) {
      offset.x = v.xMin() - low.x;
    } else if (high.x < v.xMax()) {
      offset.x = v.xMax() - high.x;
    }
  }
  if (vertical) {
    if (high.y < v.yMax()) {
      offset.y = v.yMax() - high.y;
    } else if (low.y > v.yMin()) {
      offset.y = v.yMin() - low.y;
    }
  }
  return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
  const Rect c = contentBounds();
  const Rect v = viewBounds();
  Vector2 result{0.0f};
  for (int a = 0; a < 2; ++a) {
    const float hidden = c.size()[a] - v.size()[a];
    // Nothing is hidden, so there is no range to divide by: 0 at rest, 1 while the content is
    // pushed left or down.
    if (hidden <= 0.0f) {
      result[a] = v.min()[a] > c.min()[a] ? 1.0f : 0.0f;
    } else {
      // With 600 hidden and 300 of it before the view's low edge this gives 0.5. It isn't clamped,
      // so overstretched content reads below 0 or above 1.
      result[a] = (v.min()[a] - c.min()[a]) / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const Rect bounds = contentBounds();
  const Rect v = viewBounds();
  const float hidden = bounds.size()[axis] - v.size()[axis];
  // The inverse of normalizedPosition: with 600 hidden and the view starting at 0, a value of 0.25
  // puts the content's low edge at -150.
  const float wantedLow = v.min()[axis] - value * hidden;
  Vector2 position = c->anchoredPosition();
  const float next = position[axis] + wantedLow - bounds.min()[axis];
  // A write this close to the present position is dropped and leaves the glide running.
  if (std::abs(position[axis] - next) <= 0.01f) return;
  position[axis] = next;
  c->SetAnchoredPosition(position);
  velocity_[axis] = 0.0f;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::Reveal(const Rect& r) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const Rect v = viewBounds();
  Vector2 delta{0.0f};
  // The content moves up (y grows) to bring up what lies below the view, and so on.
  if (vertical) {
    if (r.yMin() < v.yMin()) delta.y = v.yMin() - r.yMin();
    // Tested second, so the top wins when the rect is taller than the view: for -50..450 in a view
    // of 0..400, delta goes from 50 to -50. Horizontally the left edge wins the same way.
    if (r.yMax() + delta.y > v.yMax()) delta.y = v.yMax() - r.yMax();
  }
  if (horizontal) {
    if (r.xMax() > v.xMax()) delta.x = v.xMax() - r.xMax();
    if (r.xMin() + delta.x < v.xMin()) delta.x = v.xMin() - r.xMin();
  }
  if (movementType != MovementType::Unrestricted) delta += CalculateOffset(delta);
  SetContentPosition(c->anchoredPosition() + delta);
  velocity_ = Vector2{0.0f};
}

void ScrollRect::BindScrollbars() {
  if (Scrollbar* bar = verticalScrollbar.get()) {
    // The bar listened to is kept apart from the public field, so UnbindScrollbars removes the
    // listener from the right bar even if the field was reassigned. The listener captures this, so
    // it must go when the component is disabled.
    boundVertical_ = bar;
    verticalListener_ =
        bar->onValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
  }
  if (Scrollbar* bar = horizontalScrollbar.get()) {
    boundHorizontal_ = bar;
    horizontalListener_ =
        bar->onValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
  }
}

void ScrollRect::UnbindScrollbars() {
  if (Scrollbar* bar = boundVertical_.get()) bar->onValueChanged.RemoveListener(verticalListener_);
  if (Scrollbar* bar = boundHorizontal_.get()) {
    bar->onValueChanged.RemoveListener(horizontalListener_);
  }
  boundVertical_.Reset();
  boundHorizontal_.Reset();
}

void ScrollRect::OnEnable() {
  BindScrollbars();
  // Makes the next LateUpdate update the bars and report the position even if the content hasn't
  // moved, and keeps an old position out of the drag speed.
  hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
  UnbindScrollbars();
  dragging_ = false;
  velocity_ = Vector2{0.0f};
}

void ScrollRect::SyncScrollbars() {
  const Rect c = contentBounds();
  const Rect v = viewBounds();
  const Vector2 offset = CalculateOffset(Vector2{0.0f});
  const Vector2 position = normalizedPosition();
  const auto sync = [&](Scrollbar* bar, int a) {
    if (bar == nullptr) return;
    // A view of 400 over content of 1000 gives 0.4; pulled 100 past an end it gives 0.3, so the
    // handle shrinks with the overstretch.
    const float visible =
        c.size()[a] > 0.0f ? (v.size()[a] - std::abs(offset[a])) / c.size()[a] : 1.0f;
    bar->SetSize(visible);
    // Notifying would come back through the bar's listener into SetNormalizedPosition, which
    // zeroes the velocity and would end the glide.
    bar->SetValueWithoutNotify(position[a]);
  };
  sync(verticalScrollbar.get(), 1);
  sync(horizontalScrollbar.get(), 0);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const float dt = static_cast<float>(Time::unscaledDeltaTime);
  if (dt > 0.0f) {
    const Vector2 offset = CalculateOffset(Vector2{0.0f});
    if (!dragging_ && (offset != Vector2{0.0f} || velocity_ != Vector2{0.0f})) {
      const Vector2 current = c->anchoredPosition();
      Vector2 position = current;
      for (int a = 0; a < 2; ++a) {
        // Chosen per axis, so one axis can spring back while the other still glides.
        if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
          float speed = velocity_[a];
          position[a] = SmoothDamp(current[a], current[a] + offset[a], speed, elasticity, dt);
          velocity_[a] = std::abs(speed) < 1.0f ? 0.0f : speed;
        } else if (inertia) {
          // Raising the rate to dt makes the decay independent of frame rate: from 1000, half a
          // second leaves about 367 and a second half leaves 135, as one full second would.
          velocity_[a] *= std::pow(decelerationRate, dt);
          if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
          position[a] += velocity_[a] * dt;
        } else {
          velocity_[a] = 0.0f;
        }
      }
      if (movementType == MovementType::Clamped) position += CalculateOffset(position - current);
      SetContentPosition(position);
    }
    if (dragging_ && inertia && hasPrevious_) {
      const Vector2 dragVelocity = (c->anchoredPosition() - previousPosition_) / dt;
      // At dt 0.02 the velocity moves a fifth of the way to the drag speed; the cap keeps frames
      // over 0.1 s from overshooting it.
      const float t = std::min(1.0f, dt * 10.0f);
      velocity_ += (dragVelocity - velocity_) * t;
    }
  }
  const Vector2 now = c->anchoredPosition();
  if (!hasPrevious_ || now != previousPosition_) {
    SyncScrollbars();
    onValueChanged.Invoke(*this, "onValueChanged", normalizedPosition());
  }
  // This was read before the listeners ran, so if one moves the content the next frame reports
  // that too.
  previousPosition_ = now;
  hasPrevious_ = true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2{0.0f}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  // A second finger can't take over a running drag; OnDrag and OnEndDrag also ignore its id.
  if (dragging_ || !content) return;
  dragging_ = true;
  dragPointer_ = data.pointerId;
  pointerStart_ = data.canvasPosition;
  contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.pointerId != dragPointer_ || !content) return;
  const Vector2 current = content->anchoredPosition();
  // Measured from the start of the drag, not summed up per event, so the content meets the finger
  // again when it comes back from an overstretch.
  Vector2 position = contentStart_ + (data.canvasPosition - pointerStart_);
  const Vector2 offset = CalculateOffset(position - current);
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Rect v = viewBounds();
    for (int a = 0; a < 2; ++a) {
      // The offset has already put the content at its limit; this lets it out again by the damped
      // amount, so 100 too far in a view of 400 shows as about 48.
      if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], v.size()[a]);
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  Vector2 steps = data.delta;
  if (vertical && !horizontal) {
    // A list that scrolls only vertically also obeys a sideways wheel when that is the stronger:
    // (3, 1) scrolls by 3.
    if (std::abs(steps.x) > std::abs(steps.y)) steps.y = steps.x;
    steps.x = 0.0f;
  }
  // A wheel turned away from the user shows what is above: the content moves down.
  const Vector2 current = c->anchoredPosition();
  Vector2 position = current + Vector2{steps.x, -steps.y} * scrollSensitivity;
  // Elastic content is held to its limits here too, so the wheel doesn't overstretch it.
  if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - current);
  SetContentPosition(position);
  velocity_ = Vector2{0.0f};
}

}  // namespace engine
