/*
 * Keeps the fill amount within 0..1 and cuts a rect down to the filled part.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
  // NaN, as from 0/0, would slip through a clamp's comparisons, so it counts as empty.
  fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount);
}

Rect Image::FilledRect(const Rect& full) const {
  if (!filled) return full;
  const float w = full.width * fillAmount_;
  const float h = full.height * fillAmount_;
  switch (fillDirection) {
    case FillDirection::LeftToRight: return {full.x, full.y, w, full.height};
    // The right edge stays: x 10, width 200, fill 0.25 gives x 160, width 50.
    case FillDirection::RightToLeft: return {full.xMax() - w, full.y, w, full.height};
    case FillDirection::BottomToTop: return {full.x, full.y, full.width, h};
    case FillDirection::TopToBottom: return {full.x, full.yMax() - h, full.width, h};
    case FillDirection::Radial: return full;
  }
  return full;
}

}  // namespace engine
