// A window that loses focus pauses the level as the pause button would, through the button the
// play scene handed over - not one found by its name - and only when a player could press it.
#include <gtest/gtest.h>

#include "app/App.h"
#include "e2e/SceneWorld.h"
#include "engine/core/Time.h"
#include "flow/PauseOnFocusLoss.h"

namespace shelter::e2e {
namespace {

class FocusPauseTest : public ::testing::Test {
 protected:
  void OpenLevel() {
    scenes.world.prefs().SetInt("AcceptP", 1);
    scenes.world.prefs().SetInt("CanShowPathways", 1);  // a later play: straight into play
    scenes.Open("GameplayScene");
  }
  bool PausePanelShown() { return scenes.At("Hud/PauseMenu").activeInHierarchy(); }

  SceneWorld scenes;
};

TEST_F(FocusPauseTest, PausesTheLevelThroughTheHandedOverButton) {
  OpenLevel();
  ASSERT_TRUE(PauseOnFocusLoss::instance);
  // Renamed, the button is still the one the scene handed over.
  scenes.At("Hud/Play/Screen/Pause_Btn").name = "Renamed";
  PauseForFocusLoss(scenes.world);
  scenes.Step();
  EXPECT_EQ(Time::timeScale, 0.0);
  EXPECT_TRUE(PausePanelShown());
}

TEST_F(FocusPauseTest, LeavesTimeAloneWhenNoPlayerCouldPause) {
  const struct {
    const char* name;
    void (*arrange)(SceneWorld&);
  } cases[] = {
      {"already paused", [](SceneWorld&) { Time::timeScale = 0.0; }},
      {"button hidden", [](SceneWorld& s) { s.At("Hud/Play/Screen/Pause_Btn").SetActive(false); }},
      {"button disabled",
       [](SceneWorld& s) {
         s.At("Hud/Play/Screen/Pause_Btn").GetComponent<Button>()->interactable = false;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneWorld fresh;
    fresh.world.prefs().SetInt("AcceptP", 1);
    fresh.world.prefs().SetInt("CanShowPathways", 1);
    fresh.Open("GameplayScene");
    c.arrange(fresh);
    const double before = Time::timeScale;
    PauseForFocusLoss(fresh.world);
    fresh.Step();
    EXPECT_EQ(Time::timeScale, before);
    EXPECT_FALSE(fresh.At("Hud/PauseMenu").activeInHierarchy());
    Time::timeScale = 1.0;
  }
}

// The menu has no pause button to hand over: a focus loss there does nothing, and says nothing.
TEST_F(FocusPauseTest, DoesNothingWhereNoSceneHandedOverAButton) {
  scenes.world.prefs().SetInt("AcceptP", 1);
  scenes.Open("MainMenu");
  platform::LogCapture log;
  PauseForFocusLoss(scenes.world);
  scenes.Step();
  EXPECT_EQ(Time::timeScale, 1.0);
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace shelter::e2e
