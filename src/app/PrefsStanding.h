// PrefsStanding: what the start does with how the prefs store opened - go on saving, go on and
// tell the player on screen that nothing will be saved, or stop before anything is built.
//
// Who calls it: App::Run, right after the store is opened and before any scene exists.
// Depends on: SqlitePrefStore (its Standing and problem text), Notices, Log, FrontEnd (the
// windowed run's message box).
// Never: lets a second copy of the game run on saves another copy holds, nor plays on a path
// that is not a save file of this game: both end the start with exit code 1, the reason on
// standard error, in the log and (windowed) in a box the player closes.
// Design decision: a store that opened but cannot be written still plays, since the saved
// progress was read; the notice stays until the player dismisses it.
#pragma once

namespace platform {
class SqlitePrefStore;
}

namespace shelter {

class FrontEnd;

class PrefsStanding {
 public:
  // -1 to go on; otherwise the exit code of a start that stops. `frontEnd` is null headless.
  static int Act(const platform::SqlitePrefStore& store, FrontEnd* frontEnd);
  // True when Act will stop the start (a front end is then worth making for its message box).
  static bool Stops(const platform::SqlitePrefStore& store);
};

}  // namespace shelter
