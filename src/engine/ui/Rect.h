// Rect: an axis-aligned rectangle in UI units (canvas units or screen pixels).
//
// Owns: the lower-left corner and the size. Y grows upwards, so yMax() is the top edge.
// Depends on: Math (Vector2).
// Never: stores a negative size on purpose; Intersect of disjoint rects yields an empty one.
// Design decision: Contains includes the lower and left edges and excludes the upper and right
// ones, so two widgets that share an edge never both claim a point on it.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool empty() const { return width <= 0.0f || height <= 0.0f; }

  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }

  // The common part; empty (zero size) when they do not overlap.
  Rect Intersect(const Rect& other) const {
    const float left = std::max(xMin(), other.xMin());
    const float bottom = std::max(yMin(), other.yMin());
    const float right = std::min(xMax(), other.xMax());
    const float top = std::min(yMax(), other.yMax());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
