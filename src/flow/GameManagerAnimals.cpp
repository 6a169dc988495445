// GameManager: the director operations of the care stations and the cages - filling the food
// and water bowls through the kit's put-in-inventory input, and the first dog cage place's
// parenting delay.
#include "flow/GameManager.h"
#include "interaction/RovaInputManager.h"

namespace shelter {

namespace {
constexpr double kParentDelay = 2.0;  // seconds of game time
}  // namespace

// A bowl is filled by the kit's put-in-inventory action on the container in hand. The press
// and release in one call read as gone down and gone up together on the next frame, which is
// when the kit acts.
void GameManager::FillFood() {
  RovaInputManager::Instance()->PutInInventoryButtonIsPressed();
  RovaInputManager::Instance()->PutInInventoryButtonIsReleased();
}

void GameManager::FillWater() {
  RovaInputManager::Instance()->PutInInventoryButtonIsPressed();
  RovaInputManager::Instance()->PutInInventoryButtonIsReleased();
}

void GameManager::SetDogCage_0_Parent() { StartRoutine(SetParentDelay_0()); }

// Waits and ends: the scene's parenting of the first cage place needs nothing more of it.
Routine GameManager::SetParentDelay_0() { co_await WaitSeconds{kParentDelay}; }

}  // namespace shelter
