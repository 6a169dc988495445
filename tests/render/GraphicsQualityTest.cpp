// Which things the main view leaves out as specks, at each graphics quality.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/GraphicsQuality.h"

namespace {

using engine::GraphicsQuality;
using engine::QualityProfile;

// 1 / tan(half the vertical field of view): 60 degrees (the player's view) and 40 (a close-up).
const float kWide = 1.0f / std::tan(0.5236f);
// The angle is half of 40 degrees in radians. The result is about 2.75 against 1.73 for kWide, so
// the same thing looks about 1.6 times larger.
const float kNarrow = 1.0f / std::tan(0.3491f);

TEST(GraphicsQualityTest, SpecksAreLeftOutAtLowAndMediumOnly) {
  struct Case {
    const char* what;
    float radius, distance, focal;
    bool low, medium, high;
  };
  // By radius * focal / distance, the bowl at 18 m comes to about 0.0048 and is dropped at Low,
  // while the tag at 8 m comes to 0.0065 and must stay. These rows therefore pin Low's cutoff from
  // both sides, as 0.0048 and 0.0022 (the bowl at 40 m) do Medium's.
  const Case cases[] = {
      {"a bowl at arm's length", 0.05f, 3.0f, kWide, true, true, true},
      {"a bowl across the yard", 0.05f, 18.0f, kWide, false, true, true},
      {"a bowl far down the road", 0.05f, 40.0f, kWide, false, false, true},
      {"the same bowl seen through a narrow view", 0.05f, 25.0f, kNarrow, false, true, true},
      {"a building at the edge of the fog", 5.0f, 150.0f, kWide, true, true, true},
      {"a crumb the eye is inside of", 0.05f, 0.02f, kWide, true, true, true},
      {"a tag on a cage at the room's far wall", 0.03f, 8.0f, kWide, true, true, true},
  };
  for (const Case& c : cases) {
    // A failed EXPECT_EQ doesn't stop the loop, so the trace tells which row failed.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(QualityProfile::Of(GraphicsQuality::Low).Shows(c.radius, c.distance, c.focal), c.low);
    EXPECT_EQ(QualityProfile::Of(GraphicsQuality::Medium).Shows(c.radius, c.distance, c.focal),
              c.medium);
    EXPECT_EQ(QualityProfile::Of(GraphicsQuality::High).Shows(c.radius, c.distance, c.focal),
              c.high);
  }
}

}  // namespace
