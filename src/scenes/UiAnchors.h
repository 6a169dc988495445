// UiAnchors: the anchor points the scenes hang their widgets on (a RectTransform's anchor and
// pivot, 0..1 across and up), one name each, so every screen means the same corner by the same
// name. UiPlace::At takes them.
#pragma once

#include "engine/core/Math.h"

namespace shelter::anchors {

inline constexpr engine::Vector2 kLowerLeft{0.0f, 0.0f};
inline constexpr engine::Vector2 kLowerRight{1.0f, 0.0f};
inline constexpr engine::Vector2 kUpperLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kUpperRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vector2 kRight{1.0f, 0.5f};
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};

}  // namespace shelter::anchors
