// TextAnchor: where text sits in its rect, and where a list places children that do not fill
// its width. Upper / middle / lower by left / center / right, in reading order.
#pragma once

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 for left, 0.5 for center, 1 for right.
constexpr float HorizontalFraction(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

}  // namespace engine
