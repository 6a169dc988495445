/*
 * The first pick-up asks the scene's trap to spring; putting the idol back schedules the level's
 * completion.
 */
#include "interaction/DemoIdolScript.h"

#include "flow/GameManager.h"
#include "interaction/DemoIdolTrapScript.h"

namespace shelter {
namespace {
constexpr double kCompleteDelay = 3.0;  // seconds of game time
}  // namespace

void DemoIdolScript::idolPickupEvent() {
  if (pickedUpBefore_) return;
  // Set before the trap is looked for, so the one chance is spent even when no trap is found or it
  // is not idle.
  pickedUpBefore_ = true;
  auto* trap = world().FindObjectOfType<DemoIdolTrapScript>();
  if (trap != nullptr && trap->trapState() == DemoIdolTrapScript::kIdle) {
    trap->SetTrapState(DemoIdolTrapScript::kSpringing);
  }
}

void DemoIdolScript::idolReturnEvent() {
  Invoke("completeFunc", kCompleteDelay, &DemoIdolScript::completeFunc);
}

void DemoIdolScript::completeFunc() { GameManager::instance->Complete(); }

}  // namespace shelter
