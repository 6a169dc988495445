// The monkey soak's short run: a seeded random player over every scene, as the program runs it
// (`shelter --headless --monkey SEED --frames N`). The long run is scripts/monkey-soak.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempHome.h"

namespace {

struct Outcome {
  int status = -1;
  std::string out;  // standard output
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the program with `args`, its data and state folders in `home`, the sanitizers' settings
// passed through (a sanitizer report fails the run).
Outcome RunShelter(const std::vector<std::string>& args, const std::filesystem::path& home) {
  const ProgramResult result =
      ProgramRun{.args = args, .home = home, .inheritEnvironment = false, .separateErrors = true}
          .Run();
  return Outcome{result.exitCode, result.output};
}

// The number that follows `prefix` in `out` (the first place it shows), or -1 when none does.
double NumberAfter(const std::string& out, const std::string& prefix) {
  const std::size_t at = out.find(prefix);
  if (at == std::string::npos) return -1.0;
  return std::strtod(out.c_str() + at + prefix.size(), nullptr);
}

// The lines that say where the frames went ("visited ..."), in order.
std::vector<std::string> Visits(const std::string& out) {
  std::vector<std::string> visits;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(": visited ") != std::string::npos) visits.push_back(line);
  }
  return visits;
}

class MonkeyTest : public ::testing::Test {
 protected:
  const TempHome temp_{"monkey"};
  const std::filesystem::path home = temp_.path();
};

// Two seeds, 20,000 frames each (about 5.5 minutes of play): no crash and no sanitizer report,
// the seed first on every line, all three scenes and some level visited, and between them the
// screens over the scenes (loading, pause menu, settings, the office computer), the resident set
// sampled at the end, the player's own store left alone.
TEST_F(MonkeyTest, ShortRunsVisitEveryScene) {
  std::string both;
  // Three seeds: since the keys also move the menus' focus, two of them no longer reach the office
  // computer in 20000 frames (a random walk's luck, not a lost screen).
  for (const std::string seed : {"1", "2", "3"}) {
    SCOPED_TRACE("seed " + seed);
    const Outcome run = RunShelter({"--monkey", seed, "--frames", "20000"}, home);
    ASSERT_EQ(run.status, 0) << run.out << ReadFile(home / "stderr.txt");
    std::istringstream lines(run.out);
    std::string first;
    std::getline(lines, first);
    EXPECT_EQ(first.rfind("monkey seed " + seed + ": 20000 frames", 0), 0u) << first;
    for (std::string line; std::getline(lines, line);) {
      EXPECT_EQ(line.rfind("monkey seed " + seed + ": ", 0), 0u) << line;
    }
    EXPECT_NE(run.out.find(": 3 scenes, "), std::string::npos) << run.out;
    EXPECT_GE(NumberAfter(run.out, ": visited GameplayScene "), 0.0) << run.out;
    EXPECT_GT(NumberAfter(run.out, ": after 20000 frames: resident "), 0.0) << run.out;
    EXPECT_NE(run.out.find(": passed 20000 frames in "), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(home / "data/shelter/prefs.db"))
        << "a monkey's run plays on a store of its own";
    both += run.out;
  }
  for (const char* screen : {"loading screen", "pause menu", "settings", "computer"}) {
    EXPECT_GT(NumberAfter(both, std::string(": shown ") + screen + ": about "), 0.0)
        << screen << "\n"
        << both;
  }
}

// A seed replays: the same seed spends the same frames in the same places; another seed does not.
TEST_F(MonkeyTest, ASeedReplaysTheSameRun) {
  const auto visits = [&](const std::string& seed) {
    const Outcome run = RunShelter({"--monkey", seed, "--frames", "6000"}, home);
    EXPECT_EQ(run.status, 0) << run.out;
    return Visits(run.out);
  };
  const std::vector<std::string> first = visits("7");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(visits("7"), first);
  std::vector<std::string> other = visits("8");
  for (std::string& line : other) line.replace(0, line.find(':'), "monkey seed 7");
  EXPECT_NE(other, first);
}

TEST_F(MonkeyTest, TheMonkeyPlaysNoScript) {
  const Outcome run = RunShelter(
      {"--monkey", "1", "--script", SHELTER_SOURCE_DIR "/tests/e2e/level2.script"}, home);
  EXPECT_EQ(run.status, 2);
}

}  // namespace
