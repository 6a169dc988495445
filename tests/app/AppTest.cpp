// The shelter program as a user starts it: flags, exit codes, and what a run leaves behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SqlitePrefStore.h"

extern char** environ;

namespace {

struct Outcome {
  int status = -1;
  std::string errors;  // standard error
};

// Runs the program with `args`, its data and state folders in `home`.
Outcome RunShelter(const std::vector<std::string>& args, const std::filesystem::path& home) {
  const std::filesystem::path errFile = home / "stderr.txt";
  std::vector<std::string> argv{SHELTER_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  std::vector<std::string> env{"XDG_DATA_HOME=" + (home / "data").string(),
                               "XDG_STATE_HOME=" + (home / "state").string(),
                               "HOME=" + home.string(), "PATH=/usr/bin:/bin"};
  std::vector<char*> cenv;
  for (auto& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = 0;
  Outcome run;
  if (posix_spawn(&pid, SHELTER_BINARY, &actions, nullptr, cargv.data(), cenv.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(errFile);
  std::stringstream text;
  text << in.rdbuf();
  run.errors = text.str();
  return run;
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = std::filesystem::temp_directory_path() /
           ("shelter-app-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
  }
  void TearDown() override { std::filesystem::remove_all(home); }

  std::filesystem::path home;
};

TEST_F(AppTest, HeadlessRunExitsCleanlyAndKeepsItsFilesInTheUsersFolders) {
  const Outcome run = RunShelter({"--headless", "--frames", "3", "--level", "4"}, home);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(std::filesystem::exists(home / "state/shelter/shelter.log"));
  platform::SqlitePrefStore prefs((home / "data/shelter/prefs.db").string());
  EXPECT_EQ(prefs.GetInt("Levels"), 4);
}

TEST_F(AppTest, PrefsFlagChoosesTheDatabase) {
  const auto path = home / "elsewhere.db";
  const Outcome run = RunShelter({"--headless", "--frames", "1", "--prefs", path.string(),
                              "--level", "0"}, home);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(home / "data/shelter/prefs.db"));
}

TEST_F(AppTest, BadFlagsExitTwoWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--level", "11"}, "--level"},
      {{"--level", "-1"}, "--level"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "many"}, "--frames"},
      {{"--config", "/nonexistent/shelter.toml"}, "--config"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    const Outcome run = RunShelter(c.args, home);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("shelter --help"), std::string::npos);
  }
}

TEST_F(AppTest, BadConfigurationExitsOneNamingFileLineAndKey) {
  struct Case {
    std::string text;
    bool scripted;  // some keys are read only for scripted runs
    std::string key;
  };
  // A key of the wrong type that the start reads itself once ended the program through an
  // uncaught exception (an abort, no exit code).
  const Case cases[] = {
      {"[app]\nversion = \n", false, "app.version"},
      {"[locale]\nculture = 5\n", false, "locale.culture"},
      {"[analytics]\nwrite_file = \"yes\"\n", true, "analytics.write_file"},
      {"[ads.simulated]\nlatency_ms = \"slow\"\n", true, "ads.simulated.latency_ms"},
      {"[video_ads.simulated]\nfailing_units = [1]\n", true, "video_ads.simulated.failing_units"},
  };
  const auto config = home / "broken.toml";
  const auto script = home / "run.script";
  std::ofstream(script) << "frames 1\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::ofstream(config) << c.text;
    std::vector<std::string> args{"--headless", "--frames", "1", "--config", config.string()};
    if (c.scripted) args.insert(args.end(), {"--script", script.string()});
    const Outcome broken = RunShelter(args, home);
    EXPECT_EQ(broken.status, 1) << broken.errors;
    EXPECT_NE(broken.errors.find("broken.toml:2"), std::string::npos) << broken.errors;
    EXPECT_NE(broken.errors.find(c.key), std::string::npos) << broken.errors;
  }
}

TEST_F(AppTest, ScriptsRunHeadlessAndReportTheirOutcome) {
  struct Case {
    std::string script;
    int status;
  };
  const Case cases[] = {
      {"frames 2\nexpect pref Levels 2\n", 0},
      {"frames 1\nexpect pref Levels 5\n", 1},
      {"frames 1\njump\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const auto file = home / "run.script";
    std::ofstream(file) << c.script;
    const Outcome run =
        RunShelter({"--headless", "--level", "2", "--script", file.string()}, home);
    EXPECT_EQ(run.status, c.status) << run.errors;
  }
  // Refused before any window opens (scripts without --headless run in the window).
  const Outcome missing = RunShelter({"--script", (home / "missing.script").string()}, home);
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.errors.find("cannot read the script"), std::string::npos) << missing.errors;
}

TEST_F(AppTest, DemoChoosesItsOwnStartStoreAndScript) {
  const std::vector<std::vector<std::string>> cases = {
      {"--demo", "--prefs", "p.db"},
      {"--demo", "--level", "3"},
      {"--demo", "--script", "x"},
      {"--demo", "--scene", "MainMenu"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args[1]);
    const Outcome run = RunShelter(args, home);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("--demo"), std::string::npos) << run.errors;
  }
}

TEST_F(AppTest, VersionAndHelpExitZero) {
  const Outcome version = RunShelter({"--version"}, home);
  EXPECT_EQ(version.status, 0);
  const Outcome help = RunShelter({"--help"}, home);
  EXPECT_EQ(help.status, 0);
}

}  // namespace
