// gameState: the director's state of the play scene - which of its three state objects the
// scene shows (menu, tutorial, play).
//
// The numbers are part of the scene's wiring (a button passes the state it selects), so they
// are fixed: mainMenu 0, tutorial 1, gamePlay 2. A value outside them can still be stored
// (GameManager::CurrentGameState keeps it and sets nothing up).
#pragma once

namespace shelter {

enum class gameState : int { mainMenu = 0, tutorial = 1, gamePlay = 2 };

}  // namespace shelter
