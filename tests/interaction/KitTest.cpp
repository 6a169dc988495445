// The kit as a scene gets it: the core's objects and the player's start point, the scene-start
// placing from the level handler, and the HUD's interaction button following the reticle.
#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "flow/LevelHandler.h"
#include "interaction/RovaCore.h"
#include "interaction/RovaDefaultHUD.h"
#include "interaction/RovaKitPrefabs.h"
#include "support/InteractionFixture.h"

namespace shelter::test {
namespace {

class KitTest : public FlowFixture {
 protected:
  // A core on an inactive object, so its start points are set before it wakes.
  RovaCore& MakeCore(float markerSpacing) {
    GameObject& object = Make("RovaCore", false);
    RovaCore& core = object.AddComponent<RovaCore>();
    // Eleven markers, for levels 0 to 10, each with its own yaw of 9 degrees per level, so the
    // player's final pose tells which marker was used.
    for (int level = 0; level <= 10; ++level) {
      Transform& marker = Make("Start " + std::to_string(level)).transform();
      marker.localPosition = {markerSpacing * static_cast<float>(level), 0.0f, 1.0f};
      marker.SetEulerAngles({0.0f, 9.0f * static_cast<float>(level), 0.0f});
      core.StartPosition.push_back(marker);
    }
    // Activating wakes the core, which reads the start points then; they must all be in the list
    // by now.
    object.SetActive(true);
    return core;
  }
};

TEST_F(KitTest, TheCoreCreatesTheKitAndPlacesThePlayerAtTheLevelsStart) {
  // The level has to be stored before the core wakes. Level 3 with a spacing of 2 gives x = 6, and
  // 3 times 9 degrees gives the yaw of 27 checked below.
  prefs().SetInt("Levels", 3);
  RovaCore& core = MakeCore(2.0f);
  for (const char* name :
       {"RovaEventSystem(Clone)", "RovaDefaultHUD(Clone)", "RovaInteractionManager(Clone)",
        "RovaPlayerController(Clone)", "RovaInputManager(Clone)", "RovaSaveLoadManager(Clone)",
        "RovaMenu(Clone)"}) {
    EXPECT_NE(GameObject::Find(name), nullptr) << name;
  }
  EXPECT_EQ(RovaCore::Instance().get(), &core);
  ASSERT_NE(core.HUDContainer->GetComponent<RovaDefaultHUD>(), nullptr);
  EXPECT_TRUE(core.HUDContainer->GetComponent<RovaDefaultHUD>()->RectileObject);
  const Transform& body = core.player->transform();
  EXPECT_LT(glm::distance(body.position(), Vector3(6.0f, 0.0f, 1.0f)), 1e-4f);
  EXPECT_NEAR(body.eulerAngles().y, 27.0f, 1e-3f);
}

TEST_F(KitTest, TheSaveLoadManagerPlacesThePlayerAtTheLevelHandlersStart) {
  prefs().SetInt("Levels", 2);
  // A spacing of zero puts the core's own markers all at one point, so the position checked at the
  // end can only come from the level handler's list.
  RovaCore& core = MakeCore(0.0f);
  GameObject& handlerObject = Make("LevelHandler", false);
  LevelHandler& handler = handlerObject.AddComponent<LevelHandler>();
  for (int level = 0; level <= 10; ++level) {
    GameObject& marker = Make("Level start " + std::to_string(level));
    // Level 2 gives z = 3 * 2 = 6, the expected place being (-5, 0, 6).
    marker.transform().localPosition = {-5.0f, 0.0f, 3.0f * static_cast<float>(level)};
    handler.StartPosition.push_back(marker);
    handler.Levels.push_back(Make("Level root " + std::to_string(level), false));
  }
  // As with the core, the handler wakes only once its lists are filled.
  handlerObject.SetActive(true);
  Step(3);
  EXPECT_LT(glm::distance(core.player->transform().position(), Vector3(-5.0f, 0.0f, 6.0f)), 0.05f);
}

// Uses the interaction fixture instead of a whole core, so the HUD is created by the test itself.
class HudTest : public InteractionFixture {};

TEST_F(HudTest, TheInteractionButtonShowsAndHidesWithTheReticle) {
  GameManager& director = MakeDirector(0);
  GameObject& hudObject = Instantiate(RovaKitPrefabs::Hud());
  auto& hud = *hudObject.GetComponent<RovaDefaultHUD>();
  Step();
  // The button belongs to the director and not to the HUD, so the test follows the reticle's state
  // across two objects.
  GameObject& button = *director.interactionButton;
  EXPECT_FALSE(button.activeSelf());  // hidden by the director at start

  Pickup("Ball", Ahead(1.5f));
  // Two frames, so that the look can find the ball and the HUD can follow, whichever of them is
  // updated first.
  Step(2);
  EXPECT_TRUE(hud.isReticleActive());
  EXPECT_TRUE(button.activeSelf());

  Face(180.0f);
  Step(2);
  EXPECT_FALSE(hud.isReticleActive());
  EXPECT_FALSE(button.activeSelf());
  EXPECT_TRUE(hud.RectileObject->activeSelf());  // the reticle object itself is the game's
}

}  // namespace
}  // namespace shelter::test
