/*
 * Publishes itself, then shows the stored level's root and places the player, so `instance` is set
 * even when a table lookup stops Start.
 */
#include "flow/LevelHandler.h"

#include "flow/ProgressKeys.h"

namespace shelter {

void LevelHandler::Start() {
  instance = this;
  const int level = ProgressKeys::StoredLevel();
  At(Levels, level)->SetActive(true);
  const Transform& marker = At(StartPosition, level)->transform();
  Transform& player = Player->transform();
  player.SetPosition(marker.position());
  player.SetRotation(marker.rotation());
}

}  // namespace shelter
