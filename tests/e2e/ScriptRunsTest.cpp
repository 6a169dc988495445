// The game from the outside: the real program runs each script of tests/e2e headless, on a
// prefs file and data folders of its own, and must end it with exit 0; and the demo plays
// through the levels without touching the player's store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SqlitePrefStore.h"
#include "scenes/levels/LevelCatalog.h"
#include "support/ProgramRun.h"
#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(SHELTER_SOURCE_DIR) / "tests" / "e2e";

// One installation: its scripts run one after another on the same prefs file, as a player
// starting the game again.
struct Installation {
  std::string name;
  std::vector<std::string> scripts;
};

// ctest shows an installation by its name, not its bytes.
void PrintTo(const Installation& installation, std::ostream* out) { *out << installation.name; }

const std::vector<Installation>& Installations() {
  static const std::vector<Installation> installations = {
      {"FreshInstallationReachesTheLoadingScreen", {"fresh_install"}},
      {"SecondLaunchSkipsTheConsent", {"fresh_install", "second_launch"}},
      {"StoredProgressOpensTheLevelsUpToIt", {"unlocked_levels"}},
      {"DailyRewardOfTheFirstLaunchIsClaimed", {"daily_reward"}},
      {"LevelZeroFromTheFirstPlayToTheNextLevel", {"level0"}},
      {"LevelZeroWithItsGuidanceAtEachStep", {"guidance"}},
      {"LevelZeroAgainOnALaterPlay", {"level0", "level0_again"}},
      {"LevelOneOnALaterPlayToTheNextLevel", {"level1"}},
      {"FreshInstallationThenLevelsZeroAndOne", {"fresh_install", "level0", "level1"}},
      {"LevelFiveToTheNextLevel", {"level5"}},
      {"LevelFourToTheNextLevel", {"level4"}},
      {"LevelFourTwice", {"level4", "level4"}},
      {"LevelFourAfterARestartFromThePauseMenu", {"level4_restart"}},
      {"LevelFourAfterGettingOutOfTheAmbulanceAwayFromAZone", {"level4_get_out"}},
      {"LevelTwoToTheNextLevel", {"level2"}},
      {"LevelTwoThreeTimesOnOneShelter", {"level2", "level2_replay"}},
      {"LevelTwoRestartedAfterTheCageOffer", {"level2_restart"}},
      {"LevelTwoWithEveryCatCageHandedOut", {"level2_cages_full"}},
      {"LevelThreeTwiceToTheNextLevel", {"level3", "level3"}},
      {"LevelSevenTwiceToTheNextLevel", {"level7", "level7"}},
      {"LevelNineThenAgainIntoTheNextFreePlace", {"level9", "level9_again"}},
      {"LevelNineWithEveryDogPlaceHandedOut", {"level9_full"}},
      {"LevelNineThenTheFeedingLevels", {"level9", "level3", "level7"}},
      {"FullContainersStayOutOfTheInventoryAndFitOnlyTheirBowl", {"feeding_guards"}},
      {"LevelSixToTheNextLevel", {"level6"}},
      {"LevelSixTwice", {"level6", "level6"}},
      {"LevelSixRestartedWhileTheVanWaits", {"level6_restart"}},
      {"LevelTenToTheMainMenu", {"level10"}},
      {"LevelTenTwice", {"level10", "level10"}},
      {"LevelTenRestartedWhileTheVanWaits", {"level10_restart"}},
      {"TheFirstLevelsBandageEndsTheTutorialToTheMainMenu", {"tutorial_finish"}},
      {"LevelEightToTheNextLevel", {"level8"}},
      {"LevelEightTwiceOnOneInstallation", {"level8", "level8"}},
      {"LevelEightLeftWhileItsCompletionIsOnItsWay", {"level8_leave"}},
      {"FreshInstallationPlaysLevelsZeroAndOneInOneRun", {"first_levels"}},
      {"FreshInstallationPlaysOnThenLevelOneAgainAfterARestart", {"first_levels", "replay_level1"}},
      {"LevelZeroPlayedByAPersonsKeysAndMouseOnly", {"person_level0"}},
      {"LevelOnePlayedByAPersonsKeysAndMouseOnly", {"person_level1"}},
  };
  return installations;
}

using Result = ProgramResult;

// The program with `args`, in `home` (its data, state and prefs; also its working folder), the
// rest of the environment as the test's own (so sanitizer settings reach it).
Result RunProgram(const std::vector<std::string>& args, const fs::path& home) {
  return ProgramRun{args, home}.Run();
}

class ScriptRunsTest : public ::testing::TestWithParam<Installation> {};

TEST_P(ScriptRunsTest, EndsWithExitZero) {
  const TempHome home("e2e", GetParam().name);
  const fs::path prefs = home.path() / "prefs.db";
  for (const std::string& script : GetParam().scripts) {
    const fs::path file = kScripts / (script + ".script");
    ASSERT_TRUE(fs::exists(file)) << file;
    const Result result = RunProgram(
        {"--headless", "--script", file.string(), "--prefs", prefs.string()}, home.path());
    ASSERT_EQ(result.exitCode, 0) << script << ".script:\n" << result.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptRunsTest, ::testing::ValuesIn(Installations()),
                         [](const ::testing::TestParamInfo<Installation>& info) {
                           return info.param.name;
                         });

std::size_t Find(const std::string& text, const std::string& what, std::size_t from = 0) {
  return text.find(what, from);
}

// The demo plays a fresh installation through the levels on a store of its own, so a player's
// progress (here: consent given, level 7 reached) neither changes what it plays nor is changed.
TEST(DemoTest, PlaysTheLevelsAndLeavesThePlayersStoreAlone) {
  const TempHome home("e2e", "demo");
  const fs::path playerStore = home.path() / "data" / "shelter" / "prefs.db";
  fs::create_directories(playerStore.parent_path());
  {
    platform::SqlitePrefStore prefs(playerStore.string());
    prefs.SetInt("AcceptP", 1);
    prefs.SetInt("Levels", 7);
    prefs.EndFrame();
    prefs.Flush();
  }
  const Result result = RunProgram({"--demo", "--headless"}, home.path());
  ASSERT_EQ(result.exitCode, 0) << result.output;

  const std::string& out = result.output;
  EXPECT_NE(Find(out, "prefs store in memory"), std::string::npos) << out;
  // The steps, stamped with the game time, and each objective as it appears, in play order.
  EXPECT_NE(Find(out, "] demo.script 10: expect scene Splash"), std::string::npos) << out;
  EXPECT_NE(Find(out, "] level0.script "), std::string::npos) << out;
  const std::size_t level0 = Find(out, "] objective: \"Go to the Ambulance and reach the Location");
  const std::size_t level1 = Find(out, "] objective: \"Pick up the Medical Kit Box", level0);
  const std::size_t level2 = Find(out, "] objective: \"Pick up the Emergency Rescue Dog", level1);
  EXPECT_NE(level0, std::string::npos) << out;
  EXPECT_NE(level1, std::string::npos) << out;
  EXPECT_NE(level2, std::string::npos) << out;
  // Every level's route ran, one after another, and the last Next went back to the menu.
  std::size_t at = 0;
  for (int level = 0; level < shelter::LevelCatalog::kCount; ++level) {
    at = Find(out, "] level" + std::to_string(level) + ".script ", at);
    ASSERT_NE(at, std::string::npos) << "level " << level << " was not played:\n" << out;
  }
  EXPECT_NE(Find(out, "expect scene MainMenu", at), std::string::npos) << out;
  EXPECT_NE(Find(out, "script passed"), std::string::npos) << out;

  platform::SqlitePrefStore prefs(playerStore.string());
  EXPECT_EQ(prefs.GetInt("Levels"), 7);
  EXPECT_FALSE(prefs.HasKey("Unlock"));
  EXPECT_FALSE(prefs.HasKey("Cash"));
}

// A script nobody runs would pass silently forever.
TEST(ScriptFilesTest, EveryScriptInTheFolderIsRun) {
  std::set<std::string> run;
  for (const Installation& i : Installations()) run.insert(i.scripts.begin(), i.scripts.end());
  std::vector<std::string> unused;
  for (const fs::directory_entry& entry : fs::directory_iterator(kScripts)) {
    if (entry.path().extension() == ".script" && !run.contains(entry.path().stem().string())) {
      unused.push_back(entry.path().filename().string());
    }
  }
  EXPECT_TRUE(unused.empty()) << "not in Installations(): " << ::testing::PrintToString(unused);
}

}  // namespace
