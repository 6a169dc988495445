// Slider: a value between a minimum and a maximum, shown as a fill (the loading bar) and
// optionally moved by dragging.
//
// Owns: min, max, value (always within [min, max]), whole-number snapping, onValueChanged.
// Depends on: Selectable; RectTransform (fillRect / handleRect are re-anchored to show the
// value, along `direction`).
// Never: holds a value outside its range: SetValue clamps, and so do SetMinValue / SetMaxValue
// for the value already held. A value pushed past the maximum reads back as the maximum
// exactly, so code waiting for "value == 1" sees it.
// Design decision: range and value are set through setters, not fields, because every write
// has to clamp and move the fill; onValueChanged fires only when the value really changes.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool value);

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnEnable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  float ClampValue(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& data);
  int axis() const;
  bool reversed() const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
};

}  // namespace engine
