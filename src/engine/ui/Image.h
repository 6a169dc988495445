// Image: a named picture drawn in its rect, tinted, optionally filled part-way (stat bars,
// the loading bar).
//
// Owns: the picture name, the fill amount (always 0..1) and the fill direction.
// Depends on: Graphic.
// Never: loads the picture; the renderer looks the name up (an empty name draws a plain
// rectangle of the colour).
// Design decision: the fill amount is clamped when set, so need values outside 0..100 that the
// game divides by 100 show as an empty or full bar; reading back returns the clamped value.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Radial };

class Image : public Graphic {
 public:
  std::string sprite;   // picture name
  bool filled = false;  // false: the whole picture; true: fillAmount of it, along fillDirection
  FillDirection fillDirection = FillDirection::LeftToRight;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // The part of `full` a linear fill shows (all of it when not filled or radial).
  Rect FilledRect(const Rect& full) const;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
