// GameManager: the director operations on the animals - filling the food and water bowls
// through the kit's put-in-inventory input, the first dog cage place's parenting delay, the
// hand-over moves (rescued animal onto the exam table, cats into the van) and the player's
// dog's greeting.
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "flow/GameManager.h"
#include "interaction/RovaInputManager.h"

namespace shelter {

namespace {
constexpr double kParentDelay = 2.0;  // seconds of game time
// Where the rescued animal is put down in the hospital, and where the van takes the cats.
constexpr Vector3 kHospitalDropPoint{-8.284f, -6.911f, -23.63305f};
constexpr Vector3 kVanHandOverPoint{-3.855f, -7.112f, 24.298f};
constexpr double kHandOverDelay = 0.4;     // Transform_Location / Transform_Van_Postion
constexpr double kVanCompleteDelay = 0.5;  // Van -> Complete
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

// ---------------------------------------------------------------------------------------------
// Hand-over moves.

void GameManager::Transform_Location() {
  Ref<Collider>(InjuredDog->GetComponent<Collider>())->SetEnabled(false);
  Ref<Collider>(Bello_Cat_2->GetComponent<Collider>())->SetEnabled(false);
  Invoke("sec", kHandOverDelay, &GameManager::sec);
}

void GameManager::sec() {
  if (no == 2) {
    Bello_Cat_2->transform().SetPosition(kHospitalDropPoint);
    return;
  }
  InjuredDog->transform().SetPosition(kHospitalDropPoint);
  Vaccine->SetActive(true);
}

void GameManager::Transform_Van_Postion() { Invoke("Van", kHandOverDelay, &GameManager::Van); }

void GameManager::Van() {
  Level_6_Luna_Cat->transform().SetPosition(kVanHandOverPoint);
  Level_10_Bella_Cat->transform().SetPosition(kVanHandOverPoint);
  Invoke("Complete", kVanCompleteDelay, &GameManager::Complete);
}

void GameManager::DogAnimationChanger() {
  Ref<Animation>(PlayerDog->GetComponent<Animation>())->Play("Simple Idle");
}

}  // namespace shelter
