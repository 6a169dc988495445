// The shelter program as a user starts it: flags, exit codes, and what a run leaves behind.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SqlitePrefStore.h"
#include "scenes/levels/LevelCatalog.h"
#include "support/ProgramRun.h"
#include "support/TempHome.h"

namespace {

// The exit status of a run as another user who cannot reach the program or its assets.
constexpr int kCannotReachProgram = ProgramRun::kCannotReach;

struct Outcome {
  // Stays -1 when the program could not be started or was ended by a signal, a value no exit code
  // can have.
  int status = -1;
  std::string errors;  // standard error
};

// Runs the program with `args`, its data and state folders in `home`, on a bare environment;
// with `user`, as that user (the caller is root).
Outcome RunShelter(const std::vector<std::string>& args, const std::filesystem::path& home,
                   std::optional<uid_t> user = {}) {
  const ProgramResult result =
      ProgramRun{.args = args,
                 .home = home,
                 .inheritEnvironment = false,
                 .user = user,
                 .mustRead = {SHELTER_SOURCE_DIR "/assets/config/shelter.toml"},
                 .separateErrors = true}
          .Run();
  return Outcome{result.exitCode, result.errors};
}

class AppTest : public ::testing::Test {
 protected:
  // Must be declared before home: members are initialised in declaration order, and home takes its
  // path from here.
  const TempHome temp_{"app"};
  const std::filesystem::path home = temp_.path();
};

TEST_F(AppTest, HeadlessRunExitsCleanlyAndKeepsItsFilesInTheUsersFolders) {
  const Outcome run = RunShelter({"--headless", "--frames", "3", "--level", "4"}, home);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(std::filesystem::exists(home / "state/shelter/shelter.log"));
  // Opened only after the run has ended, so the test reads what the program really left on disk,
  // here the level given by the flag.
  platform::SqlitePrefStore prefs((home / "data/shelter/prefs.db").string());
  EXPECT_EQ(prefs.GetInt("Levels"), 4);
}

TEST_F(AppTest, PrefsFlagChoosesTheDatabase) {
  const auto path = home / "elsewhere.db";
  const Outcome run =
      RunShelter({"--headless", "--frames", "1", "--prefs", path.string(), "--level", "0"}, home);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(std::filesystem::exists(path));
  // The default database must not appear as well, or the flag would only have added a second one.
  EXPECT_FALSE(std::filesystem::exists(home / "data/shelter/prefs.db"));
}

// Binary mode and a whole-file read, so that damaged files can be compared byte for byte.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    names.push_back(file.path().filename().string());
  }
  // The iterator's order is unspecified. Sorted, prefs.db comes before prefs.db.corrupt-..., and
  // that name before its own -shm and -wal, which lets the tests rely on positions.
  std::sort(names.begin(), names.end());
  return names;
}

// The log lines at error level that come from the prefs store.
std::vector<std::string> PrefsErrors(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.find("[error] prefs:") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

// A player's prefs file damaged before the game starts: the game must start fresh and keep
// the damaged file beside the new one under prefs.db.corrupt-<date>-<time>.
TEST_F(AppTest, ADamagedPrefsFileIsKeptAsideAndTheGameStartsFresh) {
  struct Case {
    const char* name;
    void (*prepare)(const std::filesystem::path& file);
  };
  const Case cases[] = {
      {"truncated",
       [](const std::filesystem::path& file) {
         {
           platform::SqlitePrefStore store(file.string());
           store.SetInt("Levels", 7);
           for (int i = 0; i < 300; ++i) {
             store.SetString("Saved" + std::to_string(i), std::string(200, 'a' + i % 26));
           }
         }
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
       }},
      {"zero-length", [](const std::filesystem::path& file) { WriteBytes(file, ""); }},
      {"garbage",
       [](const std::filesystem::path& file) {
         std::string garbage;
         while (garbage.size() < 5000) garbage += "no database here, only words; ";
         WriteBytes(file, garbage);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto folder = home / "data/shelter";
    std::filesystem::remove_all(home / "data");
    std::filesystem::remove_all(home / "state");
    std::filesystem::create_directories(folder);
    const auto prefs = folder / "prefs.db";
    c.prepare(prefs);
    const std::string damaged = ReadBytes(prefs);
    std::filesystem::remove(folder / "prefs.db.lock");  // the lock of the store that made it
    ASSERT_EQ(FilesIn(folder), std::vector<std::string>{"prefs.db"});

    const auto script = home / "fresh.script";
    std::ofstream(script) << "expect pref Levels 0\nset pref Levels 3\nframes 2\n";
    const Outcome run = RunShelter({"--headless", "--script", script.string()}, home);
    EXPECT_EQ(run.status, 0) << run.errors;

    // The fresh file and the damaged one; SQLite's trial open of a file with a header leaves
    // an empty -wal and a -shm, and they go aside with it.
    const std::vector<std::string> files = FilesIn(folder);
    ASSERT_GE(files.size(), 2u);
    ASSERT_EQ(files[0], "prefs.db");
    const std::string aside = files[1];
    EXPECT_EQ(aside.rfind("prefs.db.corrupt-", 0), 0u) << aside;
    for (std::size_t i = 2; i < files.size(); ++i) {
      EXPECT_TRUE(files[i] == aside + "-shm" || files[i] == aside + "-wal" ||
                  files[i] == "prefs.db.lock")
          << files[i];
    }
    EXPECT_EQ(ReadBytes(folder / aside), damaged);

    const std::string log = ReadBytes(home / "state/shelter/shelter.log");
    const std::vector<std::string> errors = PrefsErrors(log);
    ASSERT_EQ(errors.size(), 1u) << log;
    EXPECT_NE(errors[0].find("is not a usable prefs database"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find((folder / aside).string()), std::string::npos) << errors[0];
    EXPECT_NE(run.errors.find((folder / aside).string()), std::string::npos) << run.errors;

    EXPECT_EQ(platform::SqlitePrefStore::IntegrityCheck(prefs.string()), "ok");
    platform::SqlitePrefStore reopened(prefs.string());
    EXPECT_TRUE(reopened.asidePath().empty());
    EXPECT_EQ(reopened.GetInt("Levels"), 3);
    EXPECT_FALSE(reopened.HasKey("Saved0"));
  }
}

// A data folder the game may not write in (a read-only mount, a locked-down home): the game
// plays on the saved prefs in memory, says so once in its log and on standard error, and
// leaves the folder as it was. Modes do not stop root, so as root the game runs as nobody.
TEST_F(AppTest, AReadOnlyDataFolderRunsInMemoryOnTheSavedPrefsAndSaysSo) {
  constexpr uid_t kNobody = 65534;
  struct Case {
    const char* name;
    bool saved;
  };
  for (const Case& c : {Case{"saved progress", true}, Case{"no prefs file yet", false}}) {
    SCOPED_TRACE(c.name);
    const auto folder = home / "data/shelter";
    std::filesystem::remove_all(home / "data");
    std::filesystem::remove_all(home / "state");
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(home / "state");
    const auto prefs = folder / "prefs.db";
    if (c.saved) {
      platform::SqlitePrefStore store(prefs.string());
      store.SetInt("Levels", 5);
      store.SetString("Reward_Claim_Datetime", "12/22/2026 09:15:00");
    }
    const std::vector<std::string> before = FilesIn(folder);
    const std::string bytes = c.saved ? ReadBytes(prefs) : "";

    std::optional<uid_t> user;
    if (geteuid() == 0) {
      user = kNobody;
      for (const auto& path : {home, home / "state", home / "data", folder}) {
        ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0) << path;
      }
      if (c.saved) {
        ASSERT_EQ(chown(prefs.c_str(), kNobody, kNobody), 0);
      }
    }
    ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
    if (!user && access(folder.c_str(), W_OK) == 0) {
      chmod(folder.c_str(), 0700);
      GTEST_SKIP() << "this user writes through a 0500 folder";
    }

    const auto script = home / "readonly.script";
    std::ofstream(script) << "expect pref Levels " << (c.saved ? 5 : 0)
                          << "\nset pref Levels 6\nframes 3\nexpect pref Levels 6\n";
    chmod(script.c_str(), 0644);
    const Outcome run = RunShelter({"--headless", "--script", script.string()}, home, user);
    chmod(folder.c_str(), 0700);
    if (run.status == 126) GTEST_SKIP() << "cannot run the game as uid " << kNobody;
    if (run.status == kCannotReachProgram) {
      GTEST_SKIP() << "uid " << kNobody << " cannot reach " << SHELTER_BINARY
                   << " or the game's assets (a folder on the way is closed to other users); "
                      "run the tests from a checkout others may read";
    }
    EXPECT_EQ(run.status, 0) << run.errors;

    EXPECT_EQ(FilesIn(folder), before);
    if (c.saved) {
      EXPECT_EQ(ReadBytes(prefs), bytes);
    }
    const std::string log = ReadBytes(home / "state/shelter/shelter.log");
    const std::vector<std::string> errors = PrefsErrors(log);
    ASSERT_EQ(errors.size(), 1u) << log;
    for (const std::string& words :
         {"its folder " + folder.string() + " is not writable",
          std::string(c.saved ? "the saved prefs (entries read: 2) in memory"
                              : "fresh prefs in memory"),
          std::string("progress will not be saved this run")}) {
      EXPECT_NE(errors[0].find(words), std::string::npos) << errors[0];
      EXPECT_NE(run.errors.find(words), std::string::npos) << run.errors;
    }
  }
}

TEST_F(AppTest, BadFlagsExitTwoWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--level", std::to_string(shelter::LevelCatalog::kCount)}, "--level"},
      {{"--level", "-1"}, "--level"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "many"}, "--frames"},
      {{"--config", "/nonexistent/shelter.toml"}, "--config"},
      {{"--dt", "nan"}, "--dt"},
      {{"--dt", "inf"}, "--dt"},
      {{"--dt", "0"}, "--dt"},
      // The scenes there are, named, so the player can pick one.
      {{"--scene", "Nowhere"}, "the scenes are GameplayScene, MainMenu"},
      {{"--headless", "--screenshot", "x.png"}, "--screenshot needs the window"},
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
      // Keys the scenes read are checked at the start too: these once built an empty world.
      {"[developer]\nad_test_panel = \"yes\"\n", false, "developer.ad_test_panel"},
      {"[app]\nversion = 1.2\n", false, "app.version"},
      {"[ads.simulated]\nlatency_ms = 5\n", false, "ads.simulated.latency_ms"},
      {"\n" + std::string("a") + std::string(100, '.') + " = 1\n", false, "dotted parts"},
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
    EXPECT_EQ(broken.errors.find("Scene failed to build"), std::string::npos) << broken.errors;
  }
}

TEST_F(AppTest, ScriptsRunHeadlessAndReportTheirOutcome) {
  struct Case {
    std::string script;
    int status;
  };
  // The level flag stores 2, so the first script passes with 0, the second fails its expectation
  // with 1, and the unknown command jump gives 2.
  const Case cases[] = {
      {"frames 2\nexpect pref Levels 2\n", 0},
      {"frames 1\nexpect pref Levels 5\n", 1},
      {"frames 1\njump\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const auto file = home / "run.script";
    std::ofstream(file) << c.script;
    const Outcome run = RunShelter({"--headless", "--level", "2", "--script", file.string()}, home);
    EXPECT_EQ(run.status, c.status) << run.errors;
  }
  // Refused before any window opens (scripts without --headless run in the window).
  const Outcome missing = RunShelter({"--script", (home / "missing.script").string()}, home);
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.errors.find("cannot read the script"), std::string::npos) << missing.errors;
}

TEST_F(AppTest, DemoChoosesItsOwnStartStoreAndScript) {
  // Each row adds to the demo one flag for something the demo sets itself, and the program must
  // refuse the pair instead of letting one side win.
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
  // Run without the headless flag, these must still end by themselves, because RunShelter waits
  // with no time limit.
  const Outcome version = RunShelter({"--version"}, home);
  EXPECT_EQ(version.status, 0);
  const Outcome help = RunShelter({"--help"}, home);
  EXPECT_EQ(help.status, 0);
}

}  // namespace
