/*
 * Gives a carried object its sounds, its events and its change between solid and carried. The
 * interaction manager calls pickupOrPutBack for sound and event, and pairs MakeCollidersTriggers
 * with a later RestoreColliders, which share the remembered collider and agent lists. The animal
 * hooks set the animator's flag and, after a put-back, settle the model in a delayed routine.
 */
#include "interaction/RovaInteractablePickupScript.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "interaction/RovaInteractionManagerScript.h"

#if __has_include("animals/Animal_Physics.h")
#include "animals/Animal_Physics.h"
#endif

namespace shelter {
namespace {

constexpr double kAnimalSettleDelay = 0.2;    // seconds of game time
constexpr float kAnimalFloorHeight = -8.11f;  // the shelter floor the animals stand on
constexpr Vector3 kAnimalSettledFacing{0.0f, 180.0f, 0.0f};

// The animation controller of the animal this pickup carries: the `animator` of the
// Animal_Physics among the pickup's descendants. Until the animals' folder is part of the
// build, the first Animator among them stands in for it.
Animator& AnimalAnimatorOf(const GameObject& pickup) {
#if __has_include("animals/Animal_Physics.h")
  Ref<Animal_Physics> animal = pickup.GetComponentInChildren<Animal_Physics>(true);
  return *animal->animator;
#else
  Ref<Animator> animator = pickup.GetComponentInChildren<Animator>(true);
  return *animator;
#endif
}

}  // namespace

void RovaInteractablePickupScript::pickupOrPutBack(bool putBack) {
  if (playSounds) PlayOneOf(putBack ? putBackSounds : pickupSounds);
  if (putBack) {
    // The counter goes up on each put-back, even when no event fires. Under ONCE the first call
    // passes 0 and fires; the second passes 1 and does not.
    if (ShouldFire(putBackEventRepeat, putBacksFired_++)) {
      putBackEvent.Invoke(*this, "putBackEvent");
    }
  } else if (ShouldFire(pickUpEventRepeat, pickUpsFired_++)) {
    pickUpEvent.Invoke(*this, "pickUpEvent");
  }
}

bool RovaInteractablePickupScript::ShouldFire(eEventRepeatMode mode, int firedBefore) {
  switch (mode) {
    case eEventRepeatMode::ALWAYS: return true;
    case eEventRepeatMode::ONCE: return firedBefore == 0;
    case eEventRepeatMode::NEVER: return false;
  }
  return false;
}

void RovaInteractablePickupScript::PlayOneOf(const std::vector<std::shared_ptr<AudioClip>>& clips) {
  // Leaves before the random index is drawn, since an empty list has no element to pick.
  if (clips.empty()) return;
  const auto& clip =
      clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
  if (pickupAudio) {
    pickupAudio->PlayOneShot(clip);
  } else if (auto manager = RovaInteractionManagerScript::Instance()) {
    // Without a source of its own and without an interaction manager the pickup stays silent.
    manager->generalAudio->PlayOneShot(clip);
  }
}

void RovaInteractablePickupScript::PickUpAnimalAnimation() {
  AnimalAnimatorOf(gameObject()).SetBool("PickedUp", true);
}

void RovaInteractablePickupScript::PutBackAnimalAnimation() {
  // Hidden until the routine has set the pose, so the jump to the floor is not seen.
  renderer->SetEnabled(false);
  AnimalAnimatorOf(gameObject()).SetBool("PickedUp", false);
  StartRoutine(adjustTransformsOfAnimal());
}

Routine RovaInteractablePickupScript::adjustTransformsOfAnimal() {
  // The wait also lets the interaction manager finish placing the object in the frame of the
  // put-back; the pose set below would otherwise be overwritten.
  co_await WaitSeconds{kAnimalSettleDelay};
  transform().SetEulerAngles(kAnimalSettledFacing);
  const Vector3 position = transform().position();
  // Only the height is forced: a put-back at (3, -7.5, 2) settles at (3, -8.11, 2).
  transform().SetPosition(Vector3(position.x, kAnimalFloorHeight, position.z));
  renderer->SetEnabled(true);
  Prefs().SetInt("Complete", 1);
}

void RovaInteractablePickupScript::MakeCollidersTriggers() {
  // The lists describe one carry. A second call before RestoreColliders would record the carried
  // state, all triggers, as the original one.
  colliderStates_.clear();
  for (Collider* collider : gameObject().GetComponentsInChildren<Collider>(true)) {
    colliderStates_.push_back({collider, collider->isTrigger});
    collider->isTrigger = true;
  }
  pausedAgents_.clear();
  for (NavMeshAgent* agent : gameObject().GetComponentsInChildren<NavMeshAgent>(true)) {
    // An agent that was already off is not listed, so putting the object down does not switch it
    // on.
    if (!agent->enabled()) continue;
    pausedAgents_.emplace_back(agent);
    agent->SetEnabled(false);
  }
}

void RovaInteractablePickupScript::RestoreColliders() {
  for (const ColliderState& state : colliderStates_) {
    // A collider that no longer exists by the time of the put-down is skipped.
    if (Collider* collider = state.collider.get()) collider->isTrigger = state.wasTrigger;
  }
  // The object's own shape is solid once it lies at its place, whatever it was before.
  for (Collider* own : gameObject().GetComponents<Collider>()) own->isTrigger = false;
  colliderStates_.clear();
  for (const Ref<NavMeshAgent>& agent : pausedAgents_) {
    if (NavMeshAgent* paused = agent.get()) paused->SetEnabled(true);
  }
  pausedAgents_.clear();
}

std::string RovaInteractablePickupScript::HintText() const {
  return interactionText.empty() ? "Pick up" : interactionText;
}

}  // namespace shelter
