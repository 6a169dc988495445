#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::string FromXdg(const char* variable, const char* fallback) {
  const char* xdg = std::getenv(variable);
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/shelter";
  const char* home = std::getenv("HOME");
  std::string base = home != nullptr && home[0] != '\0' ? home : ".";
  return base + "/" + fallback + "/shelter";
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
