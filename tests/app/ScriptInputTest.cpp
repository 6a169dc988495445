// The script driver's device commands reach the game the way a person's hands do: a click
// captures the mouse, captured motion turns the view by the same angle at any frame rate, the
// player's sensitivity and invert apply, the view stops at 85 degrees up, Esc frees the
// pointer, and a key pressed and let go between two frames is still one use.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/ScriptDriver.h"
#include "engine/core/Time.h"
#include "engine/input/InputRouter.h"
#include "support/InteractionFixture.h"

namespace shelter::test {
namespace {

class ScriptInputTest : public InteractionFixture {
 protected:
  ScriptInputTest() { input().pollPhysicalInputs = true; }

  int Run(const std::string& script, double frameTime) {
    std::istringstream in(script);
    ScriptDriver driver(*world, out, frameTime);
    return driver.Run(in);
  }

  // Heading of the body, in (-180, 180].
  float Yaw() const {
    const float y = player().yaw();
    return y > 180.0f ? y - 360.0f : y;
  }

  std::ostringstream out;
};

// A click on the view, then 400 pixels to the right in uneven steps over several frames.
constexpr const char* kTurnRight = R"(mouse button left down
mouse button left up
frames 1
mouse move 150 0
frames 1
mouse move 200 0
mouse move 50 0
frames 3
)";

TEST_F(ScriptInputTest, TheSameMouseMovementTurnsTheSameAngleAtAnyFrameRate) {
  // 400 pixels at 0.1 look units a pixel and 2 degrees a unit.
  constexpr float kExpected = 80.0f;
  for (const double frameTime : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 240.0}) {
    Face(0.0f);
    out.str("");
    ASSERT_EQ(Run(kTurnRight, frameTime), ScriptDriver::kPassed) << out.str();
    EXPECT_TRUE(engine::InputRouter::Of(*world).captured());
    EXPECT_NEAR(Yaw(), kExpected, 0.01f) << "at " << 1.0 / frameTime << " frames a second";
    // Freed by Esc, the pointer moves but the view stays.
    ASSERT_EQ(Run("key Esc down\nkey Esc up\nmouse move 300 0\nframes 2\n", frameTime),
              ScriptDriver::kPassed)
        << out.str();
    EXPECT_FALSE(engine::InputRouter::Of(*world).captured());
    EXPECT_NEAR(Yaw(), kExpected, 0.01f) << "a free pointer turns nothing";
  }
}

TEST_F(ScriptInputTest, SensitivityAndInvertApplyToTheMouseAndThePitchStopsAt85) {
  const struct {
    const char* prefs;
    float yaw;
  } cases[] = {
      {"", 80.0f},
      {"set pref settings.mouseSensitivity 50\n", 40.0f},
      {"set pref settings.mouseSensitivity 50\nset pref settings.invertX 1\n", -40.0f},
  };
  for (const auto& c : cases) {
    Face(0.0f);
    out.str("");
    ASSERT_EQ(
        Run(std::string(c.prefs) + kTurnRight + "key Esc down\nkey Esc up\nframes 1\n", 1.0 / 60.0),
        ScriptDriver::kPassed)
        << out.str();
    EXPECT_NEAR(Yaw(), c.yaw, 0.01f) << c.prefs;
  }
  // Far more than enough to look straight up: the view stops short of it.
  ASSERT_EQ(Run("set pref settings.invertX 0\nmouse button left down\nmouse button left up\n"
                "frames 1\nmouse move 0 -3000\nframes 2\n",
                1.0 / 60.0),
            ScriptDriver::kPassed)
      << out.str();
  EXPECT_NEAR(player().pitch(), -85.0f, 0.01f);
}

TEST_F(ScriptInputTest, AKeyPressedAndReleasedBetweenTwoFramesIsOneUse) {
  int downs = 0;
  int helds = 0;
  for (int frame = 0; frame < 4; ++frame) {
    ASSERT_EQ(Run(frame == 0 ? "key E down\nkey E up\nframes 1\n" : "frames 1\n", 1.0 / 60.0),
              ScriptDriver::kPassed);
    if (input().GetButtonDown(eRovaInput::INTERACT)) ++downs;
    if (input().GetButton(eRovaInput::INTERACT)) ++helds;
  }
  EXPECT_EQ(downs, 1);
  EXPECT_LE(helds, 1);
  EXPECT_FALSE(input().GetButton(eRovaInput::INTERACT)) << "let go";
}

}  // namespace
}  // namespace shelter::test
