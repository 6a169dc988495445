// Scrollbar: a position 0..1 along a track with a handle whose length shows how much of the
// content is visible. For a vertical bar 1 is the top of the list and 0 the bottom.
//
// Owns: value (always 0..1), size (handle length as a fraction of the track, 0..1),
// direction, the handle rect, onValueChanged.
// Depends on: Selectable; a ScrollRect listens to onValueChanged to move its content, and
// writes back with SetValueWithoutNotify when the content moves under a finger.
// Never: fires onValueChanged for a write that changes nothing, or for SetValueWithoutNotify;
// that is what keeps a scroll view and its bar from feeding each other.
// Design decision: dragging the handle moves the value by the dragged distance over the
// track's free length (track * (1 - size)), so the handle stays under the finger.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
 public:
  enum class Direction { BottomToTop, TopToBottom, LeftToRight, RightToLeft };

  Direction direction = Direction::BottomToTop;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float size() const { return size_; }
  void SetSize(float size);

  void OnEnable() override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  int axis() const;
  bool reversed() const;

  float value_ = 0.0f;
  float size_ = 0.2f;
  float dragStartValue_ = 0.0f;
  Vector2 dragStartPoint_{0.0f};
};

}  // namespace engine
