// ScriptFile: whether a path may be read as a script (the --script file and every include):
// a regular file, through links only to one, that this user can read.
//
// Who calls it: App::Parse for --script, ScriptDriver for each include.
// Depends on: POSIX stat.
// Never: opens anything but the file it checks; a folder, a device, a pipe or a dangling link
// is named as such instead of reading as an empty script that "passed".
// Design decision: a check before the open rather than after, so the message says what the
// path is; the cost is the usual gap between a check and an open, harmless for a script.
#pragma once

#include <string>

namespace shelter {

class ScriptFile {
 public:
  // Empty when the path is a readable regular file; otherwise what it is, to follow "the
  // script PATH is ...".
  static std::string Problem(const std::string& path);
};

}  // namespace shelter
