// ScrollRect: a scroll view; moves its content under a finger and lets it glide on release
// (the credits list, the computer's notification and adoption lists).
//
// Owns: content / viewport references, the scroll axes, movement type (elastic by default:
// the content may be pulled past its ends and springs back), inertia and its deceleration,
// the velocity (canvas units per second, readable and writable), onValueChanged.
// Depends on: RectTransform (content moves by its anchored position), Scrollbar (kept in step
// both ways: a drag writes the bar's value, a write to the bar moves the content), UiSystem
// (delivers the drag; lays the content out before LateUpdate).
// Never: moves on game time: gliding uses unscaled time, so a list still scrolls while the game
// is paused (the completion panel stops game time).
// Normalized position: vertically 1 shows the top of the content and 0 the bottom;
// horizontally 0 shows the left end and 1 the right. Writing it (or the bar) stops the glide
// along that axis: code has taken over.
// Design decision: the motion model follows the usual touch scroll view: while dragging, the
// velocity is smoothed towards the drag speed (factor 10 per second); released, it decays by
// decelerationRate per second and snaps to 0 below 1 unit/s; an overstretched elastic content
// returns with a critically damped spring over `elasticity` seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this object's own rect is the window
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the velocity left after one second
  float scrollSensitivity = 30.0f;  // canvas units per mouse-wheel step
  Ref<Scrollbar> verticalScrollbar;
  Ref<Scrollbar> horizontalScrollbar;
  UiEvent<Vector2> onValueChanged;  // the normalized position, after the content moved

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = Vector2{0.0f}; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition() const;
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  // The view as a rect in canvas units (the viewport's, else this object's).
  Rect viewRect() const { return viewBounds(); }
  // Moves the content the least so that `canvasRect` (canvas units, a rect inside the content)
  // lies in the view, and stops any glide: the keyboard focus went there.
  void Reveal(const Rect& canvasRect);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 private:
  Rect viewBounds() const;
  // Content bounds widened to the view's size when smaller, around the content's pivot.
  Rect contentBounds() const;
  // How far the content must move (per axis) to sit within its limits if it moved by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetNormalizedPosition(float value, int axis);
  void SetContentPosition(Vector2 position);
  bool AxisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }
  void SyncScrollbars();
  void BindScrollbars();
  void UnbindScrollbars();

  Vector2 velocity_{0.0f};
  bool dragging_ = false;
  int dragPointer_ = 0;
  Vector2 pointerStart_{0.0f};
  Vector2 contentStart_{0.0f};
  Vector2 previousPosition_{0.0f};
  bool hasPrevious_ = false;
  Ref<Scrollbar> boundVertical_;
  Ref<Scrollbar> boundHorizontal_;
  int verticalListener_ = 0;
  int horizontalListener_ = 0;
};

}  // namespace engine
