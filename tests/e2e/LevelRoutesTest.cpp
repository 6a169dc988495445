// Every level of the catalogue, played by its route (assets/routes/levelN.script) from its
// first frame, ends the way its catalogue row says: "Unlock" one higher, and time stopped by
// the director's completion or still running after the Complete component's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scenes/levels/LevelCatalog.h"
#include "support/ProgramRun.h"
#include "support/TempHome.h"

namespace shelter {
namespace {

namespace fs = std::filesystem;

const fs::path kRoutes = fs::path(SHELTER_SOURCE_DIR) / "assets" / "routes";

// A later play of the level: consent given, the first-play screen seen.
std::string ScriptFor(const LevelRow& row) {
  const std::string n = std::to_string(row.level);
  const bool directorCompletes = row.completion != LevelCompletion::CompleteLevel;
  std::string script = "set pref AcceptP 1\nset pref CanShowPathways 1\nset pref Levels " + n +
                       "\nload GameplayScene\nframes 3\nexpect scene GameplayScene\n";
  script += "include " + (kRoutes / ("level" + n + ".script")).string() + "\n";
  script += "expect pref Unlock " + std::to_string(row.level + 1) + "\n";
  if (directorCompletes) script += "expect event \"Level_Complete: " + n + "\"\n";
  script += std::string("expect timescale ") + (directorCompletes ? "0" : "1") + "\n";
  script += "expect active Hud/CompletePanel true\n";
  return script;
}

class LevelRoutesTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelRoutesTest, TheRouteCompletesTheLevelByItsPath) {
  const LevelRow& row = LevelCatalog::Row(GetParam());
  const fs::path route = kRoutes / ("level" + std::to_string(row.level) + ".script");
  ASSERT_TRUE(fs::exists(route)) << "level " << row.level << " has no route: " << route;
  const TempHome home("routes", "level" + std::to_string(row.level));
  const fs::path script = home.path() / "level.script";
  std::ofstream(script) << ScriptFor(row);
  const ProgramResult result = ProgramRun{{"--headless", "--script", script.string(), "--prefs",
                                           (home.path() / "prefs.db").string()},
                                          home.path()}
                                   .Run();
  EXPECT_EQ(result.exitCode, 0) << "level " << row.level << ":\n" << result.output;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LevelRoutesTest, ::testing::Range(0, LevelCatalog::kCount));

}  // namespace
}  // namespace shelter
