#include "platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// $HOME, else the user database's home of this user: never the current folder, which would
// scatter saves wherever the game happened to be started (a desktop launcher with no HOME, a
// service). "/" is the last resort of an account with no home entry at all.
std::string HomeDir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return "/";
}

std::string FromXdg(const char* variable, const char* fallback) {
  const char* xdg = std::getenv(variable);
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/shelter";
  std::string base = HomeDir();
  if (base.size() > 1 && base.back() == '/') base.pop_back();
  return (base == "/" ? "" : base) + "/" + fallback + "/shelter";
}

}  // namespace

std::string UserDataDir() { return FromXdg("XDG_DATA_HOME", ".local/share"); }
std::string UserStateDir() { return FromXdg("XDG_STATE_HOME", ".local/state"); }
std::string DefaultPrefsPath() { return UserDataDir() + "/prefs.db"; }

std::string ProgramDir() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.parent_path().string();
}

}  // namespace platform
