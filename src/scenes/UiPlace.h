// UiPlace: where a UI object sits in its parent's rectangle - anchors, pivot, position, size -
// in the few shapes the scenes use (centred, hung on an edge or corner, stretched).
//
// Owns: five numbers, applied to a RectTransform by UiBuilder.
// Depends on: engine RectTransform conventions (canvas units of the 1920 x 1080 reference, y up).
// Never: scales with the screen; the canvas does that. A canvas on a 2400 x 1080 phone is about
// 2150 x 970 units, so everything hung on the centre must fit in 970 units of height.
// Design decision: corners and edges are anchored where they sit (a back button hangs on the
// lower-left corner, a close button on its box's upper-right one), so wide phones spread the
// screen out instead of stretching buttons; the cost is that a builder states each anchor.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace shelter {

struct UiPlace {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 position{0.0f, 0.0f};
  engine::Vector2 size{100.0f, 100.0f};

  // Centred on the parent's centre, moved by `position`.
  static UiPlace Centre(engine::Vector2 position, engine::Vector2 size);
  // Hung on the point `anchor` of the parent ({0, 0} lower left, {1, 1} upper right) by the same
  // point of its own rect, moved by `position` (inwards is up and right from {0, 0}).
  static UiPlace At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
  // The whole parent rect, less `inset` on every side.
  static UiPlace Fill(float inset = 0.0f);

  void ApplyTo(engine::RectTransform& rect) const;
};

}  // namespace shelter
