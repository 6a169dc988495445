// The bath's wash station as a player meets it on level 4: once the dog is in the tub the wash
// buttons come up on one spot, and at each step the tool that is lit, the button a finger on that
// spot hits and the close-up that shows belong to the same step - rinse, shampoo, sponge, dryer,
// second rinse - until the second rinse completes the level. Both on a 16:9 screen and on a wide
// phone, where the HUD's controls spread out round the buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/SceneWorld.h"
#include "engine/anim/Outline.h"
#include "engine/core/Camera.h"
#include "interaction/RovaInteractablePickupScript.h"

namespace {

using shelter::e2e::SceneWorld;

const std::string kStation = "Shelter/Bath/WashStation/";
const std::string kButtons = "WashCanvas/Buttons/";
const std::string kDog = "Levels/Level4/MuddyDog";

class WashStationWiringTest : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  WashStationWiringTest() : scenes(GetParam()) {
    scenes.world.prefs().SetInt("AcceptP", 1);
    scenes.world.prefs().SetInt("CanShowPathways", 1);
    scenes.world.prefs().SetInt("Levels", 4);
    scenes.Open("GameplayScene");
  }

  bool Exists(const std::string& path) {
    try {
      scenes.At(path);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }
  // The station lights a tool through the first outline on its object.
  bool Lit(const std::string& path) {
    const auto* outline = scenes.At(path).GetComponent<engine::Outline>();
    return outline != nullptr && outline->enabled();
  }
  bool Shown(const std::string& path) { return scenes.At(path).activeInHierarchy(); }
  std::string View() {
    const engine::Camera* main = engine::Camera::main();
    return main != nullptr ? main->gameObject().name : "";
  }

  SceneWorld scenes;
};

TEST_P(WashStationWiringTest, EachStepsButtonToolAndCloseUpAgreeUntilTheSecondRinseCompletes) {
  EXPECT_FALSE(Shown("WashCanvas/Buttons")) << "no wash buttons before the dog is in the tub";
  const std::string walking = View();
  // The kit's put-back of the dog into the tub fires the pickup's put-back event.
  scenes.At(kDog).GetComponent<shelter::RovaInteractablePickupScript>()->pickupOrPutBack(true);
  scenes.Step();
  ASSERT_TRUE(Shown("WashCanvas/Buttons"));

  struct Step {
    std::string button;
    std::string tool;  // lit before the step, gone once it starts
    std::string view;  // the close-up while it runs
    int seconds;
    std::vector<std::string> litAfter;
  };
  const Step steps[] = {
      {"NozzleButton",
       "Bench/PlayerHandNozzle",
       "WashCamera",
       5,
       {kStation + "Bench/playerhandShampoo"}},
      {"ShampooButton",
       "Bench/playerhandShampoo",
       "WashCamera",
       4,
       {kStation + "Bench/playerHandSponge"}},
      {"SpangeButton",
       "Bench/playerHandSponge",
       "WashCamera",
       5,
       {kStation + "Bench/PlayerHandDrayer", kStation + "Bench/PlayerhandNozzle2"}},
      {"DrayerButton", "Bench/PlayerHandDrayer", "DryCamera", 4, {kDog}},
      {"NozzleButton2", "Bench/PlayerhandNozzle2", "WashCamera", 5, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    EXPECT_TRUE(Shown(kStation + step.tool));
    EXPECT_TRUE(Lit(kStation + step.tool)) << "the step's tool is the one lit";
    const std::string hit = scenes.Tap(kButtons + step.button);
    ASSERT_EQ(hit, step.button) << "the button on top of the stack";
    EXPECT_FALSE(Exists(kStation + step.tool));
    EXPECT_EQ(View(), step.view);
    EXPECT_FALSE(Shown("Hud/CompletePanel"));
    scenes.Step(step.seconds * 60 + 2);
    for (const std::string& next : step.litAfter) EXPECT_TRUE(Lit(next)) << next;
  }
  EXPECT_EQ(View(), walking) << "back to the player's own eyes";
  EXPECT_TRUE(Shown("Levels/Level4/Level5FootSetp"));
  EXPECT_TRUE(Shown("Hud/CompletePanel"));
}

INSTANTIATE_TEST_SUITE_P(Screens, WashStationWiringTest,
                         ::testing::Values(engine::Vector2{1920.0f, 1080.0f},
                                           engine::Vector2{2400.0f, 1080.0f}),
                         [](const ::testing::TestParamInfo<engine::Vector2>& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
