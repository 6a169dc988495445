/*
 * Computes darkening patterns from uv and samples one repeat of a pattern into a square picture.
 * Bake maps each texel into a single repeat through Repeats, asks Darkening for the amount there
 * and encodes the result. The frequencies in Darkening and the counts in Repeats must change
 * together, or the picture no longer tiles.
 */
#include "engine/render/SurfacePatterns.h"

#include <algorithm>
#include <cmath>

namespace engine::SurfacePatterns {
namespace {

float Smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float Fract(float x) { return x - std::floor(x); }

// Flooring keeps this right for negative whole numbers: -1 gives -1 + 2 = 1, so odd.
bool Odd(float whole) { return whole - 2.0f * std::floor(whole * 0.5f) >= 1.0f; }

// The dot product is a squared distance, so the soft edge begins at about 0.89 of the radius.
float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radius) {
  const glm::vec2 d = (p - centre) / radius;
  return 1.0f - Smoothstep(0.8f, 1.0f, glm::dot(d, d));
}

float LinearToSrgb(float c) {
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

float Darkening(SurfacePattern pattern, glm::vec2 uv) {
  switch (pattern) {
    case SurfacePattern::Stripes:  // four stripes across u
      // Darkest at whole quarters of u, clear midway: u = 0 gives 0.28, u = 0.125 gives 0.
      return 0.28f * Smoothstep(0.45f, 0.55f, std::abs(Fract(uv.x * 4.0f) - 0.5f) * 2.0f);
    case SurfacePattern::Footprints: {  // paw prints walking along v, left and right in turn
      const float row = std::floor(uv.y * 3.0f);
      const glm::vec2 cell(Fract(uv.x * 3.0f), Fract(uv.y * 3.0f));
      const float side = Odd(row) ? 0.18f : -0.18f;
      const glm::vec2 p = cell - glm::vec2(0.5f + side, 0.0f);
      float print = Ellipse(p, {0.0f, 0.38f}, {0.13f, 0.14f});
      // Taking the maximum keeps overlapping pads from darkening twice.
      print = std::max(print, Ellipse(p, {-0.12f, 0.62f}, {0.05f, 0.07f}));
      print = std::max(print, Ellipse(p, {0.0f, 0.68f}, {0.05f, 0.07f}));
      print = std::max(print, Ellipse(p, {0.12f, 0.62f}, {0.05f, 0.07f}));
      return 0.65f * print;
    }
    case SurfacePattern::Checker: {  // eight squares a unit
      return Odd(std::floor(uv.x * 8.0f) + std::floor(uv.y * 8.0f)) ? 0.18f : 0.0f;
    }
    case SurfacePattern::None: break;
  }
  return 0.0f;
}

glm::vec2 Repeats(SurfacePattern pattern) {
  switch (pattern) {
    case SurfacePattern::Stripes: return {4.0f, 1.0f};     // a stripe and a gap
    // Three rows per unit, two to a repeat, make 1.5.
    case SurfacePattern::Footprints: return {3.0f, 1.5f};  // a column, a left and a right row
    case SurfacePattern::Checker: return {4.0f, 4.0f};     // two by two squares
    case SurfacePattern::None: break;
  }
  return {1.0f, 1.0f};
}

std::vector<std::uint8_t> Bake(SurfacePattern pattern, int size) {
  // The fill sets alpha to 255; the loop writes only the colour bytes.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
  const glm::vec2 repeats = Repeats(pattern);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Texel centres of one repeat, in the shape's uv.
      const glm::vec2 at((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                         (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
      const float keep = 1.0f - Darkening(pattern, at / repeats);
      // A darkening of 0.28 keeps 0.72, squared 0.5184, stored as 191.
      const auto byte = static_cast<std::uint8_t>(std::lround(LinearToSrgb(keep * keep) * 255.0f));
      std::uint8_t* texel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      texel[0] = texel[1] = texel[2] = byte;
    }
  }
  return rgba;
}

}  // namespace engine::SurfacePatterns
