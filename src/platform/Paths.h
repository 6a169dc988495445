// Paths: where the game keeps its saves and logs on this machine.
//
// Data (the prefs store): $XDG_DATA_HOME/shelter, else ~/.local/share/shelter; the store's
// file is prefs.db in it (--prefs PATH overrides).
// State (log file, analytics lines): $XDG_STATE_HOME/shelter, else ~/.local/state/shelter.
// "~" is $HOME, else (unset, empty or relative) the user's home in the user database.
// The program's own folder, from which it finds what was installed with it (assets, the window
// module), wherever the installation was put.
// Never creates folders; callers create what they write into.
#pragma once

#include <string>

namespace platform {

std::string UserDataDir();
std::string UserStateDir();
std::string DefaultPrefsPath();  // UserDataDir() + "/prefs.db"
// The folder of the running program (/proc/self/exe, links resolved); empty if unknown.
std::string ProgramDir();

}  // namespace platform
