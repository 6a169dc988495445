// MessageBox: a message the player must see although the game will not open its window (a
// second copy of the game started on the same saves ends at once).
//
// Owns: nothing beyond the call; SDL's video subsystem is started and stopped around it.
// Depends on: SDL2.
// Never: waits without a display: with none it returns false at once, and the caller has
// already written the message to standard error.
// Design decision: SDL's own simple message box (the desktop's dialog where SDL can reach one,
// else its X11 box), so no GL context or game frame is needed to say one sentence.
#pragma once

#include <string>

namespace engine {

// Shows an error box and returns once the player closes it; false when none could be shown.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
