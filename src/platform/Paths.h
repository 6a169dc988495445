// Paths: where the game keeps its saves and logs on this machine.
//
// Data (the prefs store): $XDG_DATA_HOME/shelter, else ~/.local/share/shelter; the store's
// file is prefs.db in it (--prefs PATH overrides).
// State (log file, analytics lines): $XDG_STATE_HOME/shelter, else ~/.local/state/shelter.
// Never creates folders; callers create what they write into.
#pragma once

#include <string>

namespace platform {

std::string UserDataDir();
std::string UserStateDir();
std::string DefaultPrefsPath();  // UserDataDir() + "/prefs.db"

}  // namespace platform
