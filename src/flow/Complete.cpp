/*
 * Starts a routine for each CompleteLevel call; after the delay it shows the panel first and then
 * has the director unlock levels.
 */
#include "flow/Complete.h"

#include "flow/GameManager.h"

namespace shelter {

namespace {
constexpr double kPanelDelay = 2.0;  // seconds of game time
}  // namespace

void Complete::Start() { instance = this; }

void Complete::CompleteLevel() { StartRoutine(ShowPanelAfterDelay()); }

Routine Complete::ShowPanelAfterDelay() {
  co_await WaitSeconds{kPanelDelay};
  Complete_Penal->SetActive(true);
  GameManager::instance->UnlockLevels();
}

}  // namespace shelter
