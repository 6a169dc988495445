/*
 * Waits a frame after its own start, then picks the start marker for the stored level and has
 * RovaCore put the player there.
 */
#include "interaction/RovaSaveLoadManager.h"

#include "flow/LevelHandler.h"
#include "flow/ProgressKeys.h"
#include "interaction/RovaCore.h"
#include "interaction/RovaPlayerController.h"

namespace shelter {

void RovaSaveLoadManager::Start() {
  if (placePlayerOnSceneStart) StartRoutine(PlaceWhenSceneStarted());
}

Routine RovaSaveLoadManager::PlaceWhenSceneStarted() {
  co_await NextFrame{};
  PlacePlayerAtStartLocation();
}

void RovaSaveLoadManager::PlacePlayerAtStartLocation() {
  // When called directly before LevelHandler has registered itself, this does nothing.
  if (!LevelHandler::instance) return;
  const GameObject& marker =
      *engine::At(LevelHandler::instance->StartPosition, ProgressKeys::StoredLevel());
  RovaCore::Instance()->PlacePlayer(marker.transform());
}

}  // namespace shelter
