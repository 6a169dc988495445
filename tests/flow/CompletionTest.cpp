// Level completion and unlocking: the director's completion operations, the Complete
// component, the level-select locks and the level's start-up arrangement.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/Complete.h"
#include "flow/GameManager.h"
#include "flow/LevelHandler.h"
#include "flow/unlock.h"
#include "support/FlowFixture.h"

namespace shelter::test {
namespace {

// Drives level completion through GameManager and Complete and checks what it leaves behind: the
// panel, the "Unlock" preference, the time scale and the sent events. The table tests go one step
// further and start an unlock screen on the stored progress, which brings "UnlockStatus" up to
// date and opens level buttons. Tests arrange objects and preferences first, call Step so that
// start-up code runs, and then act. LevelHandler has a fixture of its own, where the "Levels"
// preference must pick both the level root to show and the marker for the player.
class CompletionTest : public FlowFixture {
 protected:
  // The panel begins hidden, so finding it active later proves that the call under test showed it.
  // The caller still has to call Step before using the director, and can adjust fields and
  // preferences until then.
  GameManager& Director(int level) {
    GameManager& director = MakeDirector(level);
    director.CompletePenal = Make("CompletePenal", false);
    MakeServices();
    return director;
  }

  // The level-select screen with `buttons` level buttons, locked; its start runs at the next
  // Step.
  unlock& LevelSelect(int buttons) {
    unlock& screen = Make("LevelSelect").AddComponent<unlock>();
    for (int i = 0; i < buttons; ++i) {
      // Locks and Button are filled in parallel: entry i of both belongs to level i, and
      // OpenLevels reads them with one shared index.
      screen.Locks.push_back(Make("Lock " + std::to_string(i)));
      GameObject& object = MakeUi("Level " + std::to_string(i));
      object.AddComponent<Image>();
      object.AddComponent<engine::Button>().interactable = false;
      screen.Button.push_back(object);
    }
    return screen;
  }

  // Level buttons open, in index order (lock hidden and button interactable, both or neither).
  std::vector<int> OpenLevels(const unlock& screen) {
    std::vector<int> open;
    for (std::size_t i = 0; i < screen.Locks.size(); ++i) {
      const bool lockHidden = !screen.Locks[i]->activeSelf();
      const bool interactable = screen.Button[i]->GetComponent<engine::Button>()->interactable;
      // A non-fatal check, so a mismatch is reported with its index and the scan goes on. The
      // returned list follows the interactable flag, not the lock.
      EXPECT_EQ(lockHidden, interactable) << "button " << i;
      if (interactable) open.push_back(static_cast<int>(i));
    }
    return open;
  }
};

// Both ends are included: Range(0, 8) yields nine levels, 0 to 8. A first above last yields an
// empty list.
std::vector<int> Range(int first, int last) {
  std::vector<int> levels;
  for (int i = first; i <= last; ++i) levels.push_back(i);
  return levels;
}

TEST_F(CompletionTest, CompleteTwiceShowsThePanelStoresTheSameUnlockAndSendsTwoEvents) {
  GameManager& director = Director(3);
  Step();
  director.Complete();
  EXPECT_TRUE(director.CompletePenal->activeSelf());
  // The stored value is the completed level plus one, 3 + 1 = 4. The second call below must store
  // 4 again and not 5, because it is worked out from the level and not from what is already
  // stored.
  EXPECT_EQ(prefs().GetInt("Unlock"), 4);
  EXPECT_EQ(Time::timeScale, 0.0);
  director.Complete();
  EXPECT_EQ(prefs().GetInt("Unlock"), 4);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Level_Complete: 3", "Level_Complete: 3"}));
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

// In the rows below, unlockAfter is the completed level plus one, and unlockStatusAfter is the
// larger of that and the status before, so progress is not lost by replaying an early level.
struct UnlockCase {
  const char* name;
  int unlockStatusBefore;  // -1: no keys at all
  int completedLevel;      // -1: nothing completed
  int unlockAfter;
  int unlockStatusAfter;
  std::vector<int> open;
};

class UnlockTableTest : public CompletionTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTableTest, TheLevelSelectScreenOpensButtonsUpToTheHighestUnlock) {
  const UnlockCase& c = GetParam();
  // A value of -1 skips the write, so the key is really absent instead of holding -1; the NoKeys
  // row expects both keys to read as 0 afterwards.
  if (c.unlockStatusBefore >= 0) prefs().SetInt("UnlockStatus", c.unlockStatusBefore);
  if (c.completedLevel >= 0) {
    GameManager& director = Director(c.completedLevel);
    Step();
    director.Complete();
    // Complete has frozen time; it runs again before the level-select screen is built and started.
    Time::timeScale = 1.0;
  }
  // Eleven buttons have indices 0 to 10, so the value 11 stored after level 10 has no button of
  // its own. That case must open all eleven without an error line.
  unlock& screen = LevelSelect(11);
  Step();
  EXPECT_EQ(prefs().GetInt("Unlock"), c.unlockAfter);
  EXPECT_EQ(prefs().GetInt("UnlockStatus"), c.unlockStatusAfter);
  EXPECT_EQ(OpenLevels(screen), c.open);
  EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines();
}

// Level3WithStatus8 traced: completing level 3 stores Unlock 4, the status stays at the higher 8,
// and buttons 0 to 8 open. In Level4Fresh there is no status yet, so the new 5 becomes the status
// and buttons 0 to 5 open.
INSTANTIATE_TEST_SUITE_P(Progress, UnlockTableTest,
                         ::testing::Values(UnlockCase{"NoKeys", -1, -1, 0, 0, {0}},
                                           UnlockCase{"Level3WithStatus8", 8, 3, 4, 8, Range(0, 8)},
                                           UnlockCase{"Level2WithStatus7", 7, 2, 3, 7, Range(0, 7)},
                                           UnlockCase{"Level4Fresh", -1, 4, 5, 5, Range(0, 5)},
                                           UnlockCase{"Level10", -1, 10, 11, 11, Range(0, 10)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompletionTest, DoubleDogPickAddsOneToUnlockWithoutLookingAtTheLevel) {
  GameManager& director = Director(7);
  auto& body = director.gameObject().AddComponent<Rigidbody>();
  auto& box = director.gameObject().AddComponent<BoxCollider>();
  // The collider, volume and stored unlock start away from their expected results, so a call that
  // changed nothing would fail the checks below.
  box.SetEnabled(false);
  prefs().SetInt("Unlock", 4);
  AudioListener::volume = 0.3f;
  Step();
  director.DoubleDogPick();
  // The result is 4 + 1, taken from the stored value. Had it come from level 7, as in Complete, it
  // would be 8.
  EXPECT_EQ(prefs().GetInt("Unlock"), 5);
  EXPECT_TRUE(body.isKinematic);
  EXPECT_TRUE(box.enabled());
  EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
  EXPECT_EQ(Time::timeScale, 0.0);
  // Time is frozen as in Complete, but this path shows no panel and sends no event.
  EXPECT_FALSE(director.CompletePenal->activeSelf());
  EXPECT_TRUE(Events().empty());

  prefs().SetInt("Unlock", std::numeric_limits<int>::max());  // a tampered store
  director.DoubleDogPick();
  // Adding one to the largest int would be signed overflow, which is undefined in C++, so the
  // value has to stay at the limit.
  EXPECT_EQ(prefs().GetInt("Unlock"), std::numeric_limits<int>::max()) << "held, not wrapped";
}

TEST_F(CompletionTest, FirstLevelCompleteShowsThePanelOnlyWhenTheDogCanBePutBack) {
  for (const bool canPutBack : {false, true}) {
    // Both passes share one fixture and its preferences, but get a new director with a hidden
    // panel. The check for a missing "Unlock" key therefore also covers the pass before.
    GameManager& director = Director(2);
    director.canPutBackDog = canPutBack;
    Step();
    director.FirstLevelComplete();
    EXPECT_EQ(director.CompletePenal->activeSelf(), canPutBack);
    EXPECT_FALSE(prefs().HasKey("Unlock"));
    EXPECT_EQ(Time::timeScale, 1.0);
  }
}

TEST_F(CompletionTest, CompleteLevelWhileTimeIsFrozenWaitsForTimeToRun) {
  Director(5);
  Complete& completion = Make("Completion").AddComponent<Complete>();
  completion.Complete_Penal = Make("Complete_Penal", false);
  Step();
  EXPECT_TRUE(Complete::instance == &completion);
  Time::timeScale = 0.0;
  completion.CompleteLevel();
  // Five seconds of frames at time scale 0 must add nothing to the delay.
  StepSeconds(5.0);
  EXPECT_FALSE(completion.Complete_Penal->activeSelf());
  Time::timeScale = 1.0;
  // The delay is two seconds of scaled time: 1.9 seconds is still too early, and 0.2 more makes
  // 2.1, just past it.
  StepSeconds(1.9);
  EXPECT_FALSE(completion.Complete_Penal->activeSelf());
  EXPECT_FALSE(prefs().HasKey("Unlock"));
  StepSeconds(0.2);
  EXPECT_TRUE(completion.Complete_Penal->activeSelf());
  EXPECT_EQ(prefs().GetInt("Unlock"), 6);
  EXPECT_EQ(Time::timeScale, 1.0) << "this completion does not freeze time";
  EXPECT_TRUE(Events().empty()) << "and sends no event";
}

// ---------------------------------------------------------------------------------------------
// The level's start-up arrangement.

class LevelHandlerTest : public FlowFixture {
 protected:
  LevelHandler& Handler(int entries) {
    LevelHandler& handler = Make("LevelHandler").AddComponent<LevelHandler>();
    for (int i = 0; i < entries; ++i) {
      // Roots start hidden, so an active one was shown either by the handler or by the test
      // itself.
      handler.Levels.push_back(Make("Level " + std::to_string(i), false));
      GameObject& marker = Make("Start " + std::to_string(i));
      // The pose encodes the index: marker 3 stands at (3, 0.5, -3) with a yaw of 30 degrees, so
      // the player's final pose tells which marker was used.
      marker.transform().localPosition = {float(i), 0.5f, -float(i)};
      marker.transform().SetEulerAngles({0.0f, 10.0f * float(i), 0.0f});
      handler.StartPosition.push_back(marker);
    }
    handler.Player = Make("Player");
    return handler;
  }
};

TEST_F(LevelHandlerTest, ShowsTheLevelsRootAndPlacesThePlayerOnItsMarker) {
  prefs().SetInt("Levels", 3);
  LevelHandler& handler = Handler(11);
  handler.Levels[5]->SetActive(true);  // the scene's own choice stays
  Step();
  EXPECT_TRUE(LevelHandler::instance == &handler);
  for (int i = 0; i < 11; ++i) {
    // Root 3 comes from the stored level and root 5 was active beforehand: the handler shows its
    // own root and does not hide others.
    EXPECT_EQ(handler.Levels[i]->activeSelf(), i == 3 || i == 5) << "level root " << i;
  }
  const Transform& player = handler.Player->transform();
  EXPECT_NEAR(glm::distance(player.position(), Vector3(3.0f, 0.5f, -3.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(player.eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(LevelHandlerTest, AStoredLevelWithoutAnEntryStopsTheStartUpWithOneErrorLine) {
  // The lists hold entries 0 to 10, so 11 is the first index past the end.
  prefs().SetInt("Levels", 11);
  LevelHandler& handler = Handler(11);
  // No marker stands at this point, so a player still found here was not placed at all.
  handler.Player->transform().localPosition = {7.0f, 7.0f, 7.0f};
  Step();
  EXPECT_EQ(logs.ErrorCount(), 1) << ErrorLines();
  EXPECT_TRUE(logs.Contains("out of range"));
  for (int i = 0; i < 11; ++i) EXPECT_FALSE(handler.Levels[i]->activeSelf());
  EXPECT_NEAR(glm::distance(handler.Player->transform().position(), Vector3(7.0f)), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace shelter::test
