// BuildVersion: the game's one version number, set by the build (project() in CMakeLists.txt).
//
// Owns: nothing; the number is compiled in.
// Depends on: the SHELTER_VERSION definition of the platform library's build.
// Never: is written anywhere else: --version, the log's first line, the menus' version labels,
// the AppStream metadata, the manual page and the Debian package all take it from the build.
// Design decision: a plain "major.minor" decimal (such as 1.2), because the menus show it as a
// number and name the next patch after it.
#pragma once

#include <string>

namespace platform {

std::string BuildVersion();

}  // namespace platform
