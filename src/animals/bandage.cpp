/*
 * Shows the bandage object and schedules the level's completion.
 */
#include "animals/bandage.h"

#include "flow/GameManager.h"

namespace shelter {

namespace {
constexpr double kCompleteDelay = 2.0;  // seconds of game time
}  // namespace

void bandage::Bandage() {
  Bandage_obj->SetActive(true);
  // Comes after the activation so that level9 wins; Comp is scheduled either way.
  if (level9) Bandage_obj->SetActive(false);
  Invoke("Comp", kCompleteDelay, &bandage::Comp);
}

void bandage::Comp() { GameManager::instance->Complete(); }

}  // namespace shelter
