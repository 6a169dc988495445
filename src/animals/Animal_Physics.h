// Animal_Physics: walks one animal of the shelter between its bowls and its resting spot - up
// to the food or water bowl when the scene asks and the need is low, eating or drinking there
// for five seconds, then back to rest and down on its haunches.
//
// Who calls it: the scene (CheckForHunger, CheckForThirst, e.g. from the bowl triggers); the
// engine every frame (arrival checks); the kit's pickup hooks read `animator` ("PickedUp").
// Depends on: the director's dogCageHandler - the needs, bowls and resting spot are always
// those of the first dog cage place (DogCage_0's AnimalStatsHandler), whatever place the
// animal is in; engine nav (NavMeshAgent), anim (Animator), physics (Rigidbody of dogParent).
// Never: ends a walk while the agent reports an infinite remaining distance (no path known).
// Design decision: a bowl is reached within 0.6 m, the single-precision distance widened and
// compared with 0.6 in double precision (so 0.6f itself, a hair above, is not yet there); the
// resting spot only at exactly 0, which the agent reports once it stands on the spot. The
// cost is that an animal whose rest point lies off the mesh never sits down.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace shelter {

class AnimalStatsHandler;

class Animal_Physics : public Component {
 public:
  // Animator parameters (declared by the scene's controller).
  static constexpr const char* kCanWalk = "CanWalk";
  static constexpr const char* kCanSit = "CanSit";
  static constexpr const char* kCanGetUp = "CanGetUp";
  static constexpr const char* kCanEat = "CanEat";
  // Set with CanEat at the water bowl, so the model drinks rather than eats; CanEat itself
  // stays what it always was, the game's "at a bowl" state.
  static constexpr const char* kIsDrinking = "IsDrinking";
  // Set by the wash station as a rinse ends and cleared as the next step starts: the dog may
  // shake the water off (the model plays one shake as it turns on).
  static constexpr const char* kShakeOff = "ShakeOff";

  Ref<Animator> animator;
  Ref<NavMeshAgent> agent;
  Ref<GameObject> dogParent;  // the animal's root: its body and its facing at the bowls

  bool canCheckFoodPathStatus = false;
  bool canCheckWaterPathStatus = false;
  bool canCheckRestPathStatus = false;

  void Update() override;

  void CheckForHunger();
  void CheckForThirst();
  void StartEating();
  void StartDrinking();

  // Arrival tests on a remaining distance: a bowl within 0.6, the resting spot at exactly 0;
  // never while the distance is infinite.
  static bool IsAtBowl(float remainingDistance);
  static bool IsAtRest(float remainingDistance);

 private:
  static AnimalStatsHandler& FirstDogCagePlace();
  void SetBodyKinematic(bool kinematic);
  void WalkToBowl(int need, Ref<Transform> AnimalStatsHandler::*bowl, bool& walkFlag);
  bool ReachedBowl(bool& walkFlag);

  Routine EatingDelay();
  Routine DrinkingDelay();
  void WalkToRest();
};

}  // namespace shelter
