/*
 * Sends an animal to a bowl, times its meal and brings it back to its resting spot, using three
 * flags that Update polls. CheckForHunger and CheckForThirst raise a bowl flag through WalkToBowl;
 * on arrival ReachedBowl lowers it and a timed routine starts. That routine refills the need and
 * calls WalkToRest, which raises the rest flag. Sitting down makes the body kinematic until the
 * next hunger or thirst check.
 */
#include "animals/Animal_Physics.h"

#include <cmath>

#include "animals/AnimalStatsHandler.h"
#include "animals/DogCageHandler.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "flow/GameManager.h"

namespace shelter {

namespace {

constexpr int kSatisfiedFrom = 90;      // a need at 90 or more sends nobody to a bowl
constexpr double kBowlTolerance = 0.6;  // metres, compared in double precision
constexpr double kMealSeconds = 5.0;    // eating or drinking, game time
constexpr int kRefilled = 100;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Going to a bowl.

void Animal_Physics::CheckForHunger() {
  SetBodyKinematic(false);
  AnimalStatsHandler& place = FirstDogCagePlace();
  WalkToBowl(place.hungerValue, &AnimalStatsHandler::FoodPosition, canCheckFoodPathStatus);
}

void Animal_Physics::CheckForThirst() {
  SetBodyKinematic(false);
  AnimalStatsHandler& place = FirstDogCagePlace();
  WalkToBowl(place.thirstValue, &AnimalStatsHandler::WaterPosition, canCheckWaterPathStatus);
}

// The member pointer picks the bowl and walkFlag the arrival check, so food and water share one
// walk. A need of 89 sets off; 90 returns before the animator or agent is touched.
void Animal_Physics::WalkToBowl(int need, Ref<Transform> AnimalStatsHandler::*bowl,
                                bool& walkFlag) {
  if (need >= kSatisfiedFrom) return;
  animator->SetBool(kCanSit, false);
  platform::Log::Error("here");
  const Transform& point = *(FirstDogCagePlace().*bowl);
  const Vector3 at = point.position();
  platform::Log::Infof("{} ({:.2f}, {:.2f}, {:.2f})", point.name(), at.x, at.y, at.z);
  animator->SetBool(kCanWalk, true);
  walkFlag = true;
  agent->SetDestination(at);
}

// ---------------------------------------------------------------------------------------------
// Arrival checks, food, water and rest in this order within one frame.

void Animal_Physics::Update() {
  if (ReachedBowl(canCheckFoodPathStatus)) {
    StartEating();
    // The facing is copied once, on the arrival frame, from the bowl point's own rotation.
    dogParent->transform().SetRotation(FirstDogCagePlace().FoodPosition->rotation());
  }
  if (ReachedBowl(canCheckWaterPathStatus)) {
    StartDrinking();
    dogParent->transform().SetRotation(FirstDogCagePlace().WaterPosition->rotation());
  }
  if (canCheckRestPathStatus && IsAtRest(agent->remainingDistance())) {
    canCheckRestPathStatus = false;
    animator->SetBool(kCanWalk, false);
    animator->SetBool(kCanGetUp, false);
    animator->SetBool(kCanSit, true);
    SetBodyKinematic(true);
  }
}

// True once per raised flag: without lowering it, Update would start another meal routine on every
// frame spent at the bowl.
bool Animal_Physics::ReachedBowl(bool& walkFlag) {
  if (!walkFlag) return false;
  const float remaining = agent->remainingDistance();
  platform::Log::Infof("{}", remaining);
  if (!IsAtBowl(remaining)) return false;
  walkFlag = false;
  animator->SetBool(kCanWalk, false);
  return true;
}

bool Animal_Physics::IsAtBowl(float remainingDistance) {
  // A NaN distance also counts as not arrived, because its comparison with the tolerance is false.
  return !std::isinf(remainingDistance) && static_cast<double>(remainingDistance) <= kBowlTolerance;
}

bool Animal_Physics::IsAtRest(float remainingDistance) {
  return !std::isinf(remainingDistance) && remainingDistance == 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Eating and drinking.

void Animal_Physics::StartEating() {
  animator->SetBool(kCanEat, true);
  animator->SetBool(kIsDrinking, false);
  StartRoutine(EatingDelay());
}

void Animal_Physics::StartDrinking() {
  animator->SetBool(kCanEat, true);  // at a bowl, as eating is
  animator->SetBool(kIsDrinking, true);
  StartRoutine(DrinkingDelay());
}

Routine Animal_Physics::EatingDelay() {
  co_await WaitSeconds{kMealSeconds};
  // The place is looked up after the wait, so no reference to it is held across the suspension.
  FirstDogCagePlace().SetHungerValue(kRefilled);
  WalkToRest();
}

Routine Animal_Physics::DrinkingDelay() {
  co_await WaitSeconds{kMealSeconds};
  FirstDogCagePlace().SetThirstValue(kRefilled);
  WalkToRest();
}

// Ends either meal, so both bowl states are cleared. The rest check reads the same agent distance
// as the bowl checks, so the new destination has to be set along with the flag.
void Animal_Physics::WalkToRest() {
  animator->SetBool(kCanEat, false);
  animator->SetBool(kIsDrinking, false);
  animator->SetBool(kCanWalk, true);
  agent->SetDestination(FirstDogCagePlace().RestPosition->position());
  canCheckRestPathStatus = true;
}

// ---------------------------------------------------------------------------------------------

AnimalStatsHandler& Animal_Physics::FirstDogCagePlace() {
  // Each link from the GameManager instance to the component must exist, since none is tested
  // before use.
  Ref<AnimalStatsHandler> place =
      GameManager::instance->dogCageHandler->DogCage_0->GetComponent<AnimalStatsHandler>();
  return *place;
}

void Animal_Physics::SetBodyKinematic(bool kinematic) {
  Ref<Rigidbody> body = dogParent->GetComponent<Rigidbody>();
  body->isKinematic = kinematic;
}

}  // namespace shelter
