// The window module (libshelter_window.so): the program needs none of the window's libraries,
// a windowed run loads the module, and a missing or broken module is a clear message naming
// --headless, never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kModule = "libshelter_window.so";

struct Outcome {
  bool exited = false;  // false: ended by a signal
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs `program` with `args` and exactly the environment `env` (no display in it).
// A run still going after `limitSeconds` (0: no limit) is killed and reported as not exited.
Outcome RunProgram(const fs::path& program, const std::vector<std::string>& args,
                   std::vector<std::string> env, const fs::path& home, int limitSeconds = 0) {
  // The GL and X libraries leave allocations of their own at exit under the leak checker.
  env.push_back("LSAN_OPTIONS=detect_leaks=0");
  const ProgramResult result = ProgramRun{.args = args,
                                          .home = home,
                                          .environment = env,
                                          .inheritEnvironment = false,
                                          .program = program,
                                          .limitSeconds = limitSeconds}
                                   .Run();
  return Outcome{result.exited, result.exitCode, result.output};
}

class WindowModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(home_ / "frames.script") << "frames 3\n"; }

  static bool BuiltWithWindow() {
    return fs::exists(fs::path(SHELTER_BINARY).parent_path() / kModule);
  }

  const TempHome temp_{"module"};
  const fs::path home_ = temp_.path();
};

// What the loader maps for the program itself (as ldd shows it): a headless run maps this and
// nothing more.
TEST_F(WindowModuleTest, ProgramNeedsNoWindowLibrary) {
  const Outcome listed = RunProgram(SHELTER_BINARY, {}, {"LD_TRACE_LOADED_OBJECTS=1"}, home_);
  ASSERT_EQ(listed.status, 0) << listed.output;
  ASSERT_NE(listed.output.find("libstdc++"), std::string::npos) << listed.output;
  for (const char* library : {"libSDL2", "libGL", "libGLEW", "libGLX", "libX11", "libimgui",
                              "libstb", "libpulse", "libasound", "libwayland", kModule}) {
    EXPECT_EQ(listed.output.find(library), std::string::npos) << library << "\n" << listed.output;
  }
}

// Without a display the module still loads (every symbol bound at once): the message is the
// window's own, not the loader's.
TEST_F(WindowModuleTest, WindowedRunLoadsTheModuleBeforeFindingNoDisplay) {
  if (!BuiltWithWindow()) GTEST_SKIP() << "this build has no window module";
  for (const std::string& args : {std::string("--frames 3"), std::string("--script")}) {
    SCOPED_TRACE(args);
    std::vector<std::string> argv{"--prefs", (home_ / "prefs.db").string()};
    if (args == "--script") {
      argv.insert(argv.end(), {"--script", (home_ / "frames.script").string()});
    } else {
      argv.insert(argv.end(), {"--frames", "3"});
    }
    // SDL's dummy video driver has no GL: the window cannot open on any machine.
    const Outcome run = RunProgram(SHELTER_BINARY, argv, {"SDL_VIDEODRIVER=dummy"}, home_);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("cannot open the game window"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("window module"), std::string::npos) << run.output;
  }
}

// No display named at all (no DISPLAY, no WAYLAND_DISPLAY, no driver asked for): SDL would fall
// back to its offscreen driver and the game would run unseen until killed. The run ends at once
// with exit 1 and says to use --headless; asked for by name, the invisible driver is allowed.
TEST_F(WindowModuleTest, WithNoDisplayTheWindowRefusesAtOnceNamingHeadless) {
  if (!BuiltWithWindow()) GTEST_SKIP() << "this build has no window module";
  const std::vector<std::string> prefs{"--prefs", (home_ / "prefs.db").string()};
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, {"--script", (home_ / "frames.script").string()}}) {
    std::vector<std::string> args = prefs;
    args.insert(args.end(), extra.begin(), extra.end());
    SCOPED_TRACE(extra.empty() ? "plain" : "scripted");
    const Outcome run = RunProgram(SHELTER_BINARY, args, {}, home_, 60);
    ASSERT_TRUE(run.exited) << "still running after a minute: the invisible window\n" << run.output;
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("shelter --headless"), std::string::npos) << run.output;
  }
  std::vector<std::string> asked = prefs;
  asked.insert(asked.end(), {"--frames", "3"});
  const Outcome offscreen =
      RunProgram(SHELTER_BINARY, asked, {"SDL_VIDEODRIVER=offscreen"}, home_, 60);
  EXPECT_EQ(offscreen.output.find("no display was found"), std::string::npos) << offscreen.output;
}

// A copy of the program in a folder of its own, with no module or a file that is not one.
TEST_F(WindowModuleTest, MissingOrBrokenModuleExitsOneNamingHeadless) {
  if (!BuiltWithWindow()) GTEST_SKIP() << "this build has no window module";
  const fs::path folder = home_ / "bin";
  fs::create_directories(folder);
  const fs::path program = folder / "shelter";
  fs::copy_file(SHELTER_BINARY, program);
  // Moved away from its assets too: it is told where they are.
  const std::string assets = std::string("SHELTER_ASSETS=") + SHELTER_SOURCE_DIR + "/assets";
  struct Case {
    const char* name;
    const char* moduleText;  // nullptr: no file at all
  };
  for (const Case& c : {Case{"absent", nullptr}, Case{"not a library", "not a library\n"}}) {
    SCOPED_TRACE(c.name);
    fs::remove(folder / kModule);
    if (c.moduleText != nullptr) std::ofstream(folder / kModule) << c.moduleText;
    for (const char* mode : {"--frames", "--script"}) {
      SCOPED_TRACE(mode);
      const std::string value =
          std::string(mode) == "--frames" ? "3" : (home_ / "frames.script").string();
      const Outcome run = RunProgram(
          program, {"--prefs", (home_ / "prefs.db").string(), mode, value}, {assets}, home_);
      ASSERT_TRUE(run.exited) << run.output;
      EXPECT_EQ(run.status, 1) << run.output;
      EXPECT_NE(run.output.find("window module"), std::string::npos) << run.output;
      EXPECT_NE(run.output.find(kModule), std::string::npos) << run.output;
      EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    }
    // The same program still plays headless.
    EXPECT_EQ(RunProgram(program, {"--headless", "--frames", "3"}, {assets}, home_).status, 0);
  }
}

}  // namespace
