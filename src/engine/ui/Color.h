// Color: a colour with alpha, as widgets and labels carry it.
//
// Owns: four floats, each 0..1 in normal use (nothing clamps them; a fade may overshoot).
// Depends on: nothing.
// Never: converts to or from bytes; the renderer does that when it draws.
// Design decision: a plain struct with named channels (label.color.a = 0.5f reads as the game
// means it) instead of a vector type, at the cost of writing the few operators here.
#pragma once

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}

  // Channel by channel, as a tint multiplies a picture's colour.
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
inline constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color green{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace Colors

}  // namespace engine
