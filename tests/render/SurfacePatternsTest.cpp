// The baked surface patterns: each picture, repeated as often as Repeats says, reproduces the
// pattern on the whole uv square (so a wrong repeat count or a picture of the wrong part
// shows), and the patterns darken where they should.
#ifdef SHELTER_TEST_WINDOW
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SurfacePatterns.h"

namespace {

using namespace engine;

float SrgbToLinear(std::uint8_t byte) {
  const float c = static_cast<float>(byte) / 255.0f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

TEST(SurfacePatternsTest, TiledPictureReproducesThePatternEverywhere) {
  constexpr int kSize = 256;
  for (const SurfacePattern pattern :
       {SurfacePattern::Stripes, SurfacePattern::Footprints, SurfacePattern::Checker}) {
    const std::vector<std::uint8_t> picture = SurfacePatterns::Bake(pattern, kSize);
    ASSERT_EQ(picture.size(), std::size_t{kSize} * kSize * 4);
    const glm::vec2 repeats = SurfacePatterns::Repeats(pattern);
    int checked = 0;
    int off = 0;
    for (int y = 0; y < 97; ++y) {
      for (int x = 0; x < 97; ++x) {
        const glm::vec2 uv((x + 0.31f) / 97.0f, (y + 0.57f) / 97.0f);
        const glm::vec2 tile = glm::fract(uv * repeats) * static_cast<float>(kSize);
        const auto tx = static_cast<std::size_t>(tile.x);
        const auto ty = static_cast<std::size_t>(tile.y);
        const float got = SrgbToLinear(picture[(ty * kSize + tx) * 4]);
        const float keep = 1.0f - SurfacePatterns::Darkening(pattern, uv);
        ++checked;
        // Nearest texel against the exact value: only the hard edges of the checker may miss.
        if (std::abs(got - keep * keep) > 0.03f) ++off;
      }
    }
    EXPECT_LT(off, checked / 50) << "pattern " << static_cast<int>(pattern) << ": " << off << " of "
                                 << checked << " points differ";
  }
}

TEST(SurfacePatternsTest, PatternsDarkenWhereTheirShapesAre) {
  struct Case {
    SurfacePattern pattern;
    glm::vec2 uv;
    float darkening;
  };
  const Case cases[] = {
      {SurfacePattern::Stripes, {0.0f, 0.3f}, 0.28f},    // on a stripe
      {SurfacePattern::Stripes, {0.125f, 0.7f}, 0.0f},   // between two
      {SurfacePattern::Checker, {0.01f, 0.01f}, 0.0f},   // a light square
      {SurfacePattern::Checker, {0.13f, 0.01f}, 0.18f},  // the dark one beside it
      {SurfacePattern::Checker, {0.13f, 0.13f}, 0.0f},   // and the light one diagonally
      // A print's pad on the left in the first row, on the right in the second.
      {SurfacePattern::Footprints, {0.32f / 3.0f, 0.38f / 3.0f}, 0.65f},
      {SurfacePattern::Footprints, {0.68f / 3.0f, 0.38f / 3.0f}, 0.0f},
      {SurfacePattern::Footprints, {0.68f / 3.0f, 1.38f / 3.0f}, 0.65f},
      {SurfacePattern::Footprints, {0.32f / 3.0f, 1.38f / 3.0f}, 0.0f},
      {SurfacePattern::None, {0.5f, 0.5f}, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SurfacePatterns::Darkening(c.pattern, c.uv), c.darkening, 0.01f)
        << "pattern " << static_cast<int>(c.pattern) << " at " << c.uv.x << ", " << c.uv.y;
  }
}

}  // namespace
#endif
