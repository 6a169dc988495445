/*
 * Makes one or two state calls on the director: a stored 0 puts the tutorial call before play.
 */
#include "scenes/gameplay/GameplayOpening.h"

#include "flow/GameManager.h"
#include "flow/ProgressKeys.h"

namespace shelter {

void GameplayOpening::Start() {
  Ref<GameManager> director = GameManager::instance;
  if (Prefs().GetInt(ProgressKeys::kCanShowPathways) == 0) {
    director->CurrentGameState(gameState::tutorial);
  }
  director->CurrentGameState(gameState::gamePlay);
}

}  // namespace shelter
