// Where saves and logs go: the XDG folders when set to absolute paths, else the home folder,
// which comes from the user database when HOME is unset or useless - never the current folder.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Paths.h"

namespace platform {
namespace {

// Sets (or, with nullopt, unsets) a variable for the length of a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::string DatabaseHome() { return getpwuid(getuid())->pw_dir; }

TEST(PathsTest, DataAndStateFoldersFollowXdgThenHomeThenTheUserDatabase) {
  struct Case {
    const char* name;
    std::optional<std::string> home, xdgData, xdgState;
    std::string data, state;
  };
  const std::string db = DatabaseHome();
  const Case cases[] = {
      {"xdg", "/home/p", "/d", "/s", "/d/shelter", "/s/shelter"},
      {"home", "/home/p", std::nullopt, std::nullopt, "/home/p/.local/share/shelter",
       "/home/p/.local/state/shelter"},
      // A relative XDG path is ignored, as the base-directory rules say.
      {"relative xdg", "/home/p", "data", "", "/home/p/.local/share/shelter",
       "/home/p/.local/state/shelter"},
      {"home unset", std::nullopt, std::nullopt, std::nullopt, db + "/.local/share/shelter",
       db + "/.local/state/shelter"},
      {"home empty", "", std::nullopt, std::nullopt, db + "/.local/share/shelter",
       db + "/.local/state/shelter"},
      {"home relative", "here", std::nullopt, std::nullopt, db + "/.local/share/shelter",
       db + "/.local/state/shelter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnv home("HOME", c.home);
    const ScopedEnv data("XDG_DATA_HOME", c.xdgData);
    const ScopedEnv state("XDG_STATE_HOME", c.xdgState);
    EXPECT_EQ(UserDataDir(), c.data);
    EXPECT_EQ(UserStateDir(), c.state);
    EXPECT_EQ(DefaultPrefsPath(), c.data + "/prefs.db");
    EXPECT_EQ(UserDataDir().rfind('/', 0), 0u) << "a path relative to the current folder";
  }
}

TEST(PathsTest, ProgramDirIsTheFolderOfTheRunningProgram) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(ProgramDir(), self.parent_path().string());
}

}  // namespace
}  // namespace platform
