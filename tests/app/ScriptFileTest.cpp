// Scripts and their includes must be regular files: a folder once ran as an empty script that
// "passed".
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/ScriptFile.h"
#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;

// Checks that only a path leading to a regular file is taken as a script, first by asking
// ScriptFile::Problem and then by running the program itself. Each Case makes one entry in a
// temporary home and gives a fragment of the complaint expected, or an empty text for a file that
// may be read. The table test uses one home for all its cases, so every entry needs a name of its
// own.
struct Case {
  const char* name;
  std::function<fs::path(const fs::path& home)> make;
  const char* problem;  // "" for a script that may be read
};

const Case kCases[] = {
    {"a script",
     [](const fs::path& home) {
       std::ofstream(home / "ok.script") << "frames 1\n";
       return home / "ok.script";
     },
     ""},
    {"a link to a script",
     [](const fs::path& home) {
       std::ofstream(home / "real.script") << "frames 1\n";
       fs::create_symlink(home / "real.script", home / "link.script");
       return home / "link.script";
     },
     ""},
    {"a folder",
     [](const fs::path& home) {
       fs::create_directory(home / "routes");
       return home / "routes";
     },
     "a folder"},
    {"a dangling link",
     [](const fs::path& home) {
       fs::create_symlink(home / "gone.script", home / "dangling.script");
       return home / "dangling.script";
     },
     "a link to nothing"},
    {"a pipe",
     [](const fs::path& home) {
       // No writer ever opens this pipe, so a check that simply opened it for reading would hang.
       mkfifo((home / "pipe.script").c_str(), 0600);
       return home / "pipe.script";
     },
     "not a regular file"},
    {"missing", [](const fs::path& home) { return home / "missing.script"; }, "not readable"},
};

TEST(ScriptFile, OnlyRegularFilesMayBeReadAsScripts) {
  const TempHome home("scriptfile");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string problem = shelter::ScriptFile::Problem(c.make(home.path()).string());
    // Needs its own branch: a search for an empty text succeeds in any string and would let an
    // unwanted complaint pass.
    if (*c.problem == '\0') {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
  }
}

TEST(ScriptFile, TheProgramRefusesAScriptThatIsNotARegularFile) {
  const TempHome home("scriptfile");
  fs::create_directory(home.path() / "routes");
  mkfifo((home.path() / "pipe.script").c_str(), 0600);  // would block a reader for ever
  for (const char* name : {"routes", "pipe.script"}) {
    SCOPED_TRACE(name);
    // Sends errors into the same pipe, as popen with r reads standard output only.
    const std::string command = std::string(SHELTER_BINARY) + " --headless --script " +
                                (home.path() / name).string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // pclose gives the wait status, not the exit code, which WEXITSTATUS takes out of it.
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2) << output;
    EXPECT_NE(output.find("cannot read the script"), std::string::npos) << output;
    EXPECT_EQ(output.find("script passed"), std::string::npos) << output;
  }
}

}  // namespace
