// RovaInteractablePickupScript: something the player picks up, carries in the hand and puts
// back at the place made for it - the animals, the medical box, the food box, tools.
//
// Who calls it: RovaInteractionManagerScript (pickupOrPutBack, the collider hand-over); the
// scene binds PickUpAnimalAnimation and PutBackAnimalAnimation to its two events.
// Depends on: RovaInteractableScript (kind PICKUP), engine audio (its sounds), Animator and
// SkinnedMeshRenderer (the animal hooks), the animals' Animal_Physics, the prefs store.
// Never: moves itself into or out of the hand; the interaction manager does that.
// Design decision: the trigger flags of its colliders are remembered when it is picked up and
// given back when it is put down, so a pickup with a trigger zone of its own keeps it; the
// carried object is all triggers, so it never shoves the player or the furniture.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "interaction/RovaInteractableScript.h"

namespace engine {
class NavMeshAgent;
}

namespace shelter {

// When an event of a pickup fires.
enum class eEventRepeatMode : std::int32_t { ALWAYS = 0, ONCE = 1, NEVER = 2 };

class RovaInteractablePickupScript : public RovaInteractableScript {
 public:
  RovaInteractablePickupScript() : RovaInteractableScript(eInteractionType::PICKUP) {}

  bool playSounds = true;
  std::vector<std::shared_ptr<AudioClip>> pickupSounds;   // one plays, chosen at random
  std::vector<std::shared_ptr<AudioClip>> putBackSounds;  // one plays, chosen at random
  Ref<AudioSource> pickupAudio;  // plays them; the kit's general sound player when empty

  UiEvent<> pickUpEvent;
  UiEvent<> putBackEvent;
  eEventRepeatMode pickUpEventRepeat = eEventRepeatMode::ALWAYS;
  eEventRepeatMode putBackEventRepeat = eEventRepeatMode::ALWAYS;

  // The carried animal's model: hidden while it settles after being put back.
  Ref<SkinnedMeshRenderer> renderer;

  // The pick-up / put-down step: a sound and the matching event.
  void pickupOrPutBack(bool putBack);

  // Animal hooks (bound to the events in the scene).
  void PickUpAnimalAnimation();
  void PutBackAnimalAnimation();

  // Hand-over for the interaction manager: in the hand every collider is a trigger and every
  // navigation agent is off (an enabled agent would pull a carried animal back onto the floor);
  // put down, both are as they were before.
  void MakeCollidersTriggers();
  void RestoreColliders();

  std::string HintText() const override;

 private:
  struct ColliderState {
    Ref<Collider> collider;
    bool wasTrigger = false;
  };

  void PlayOneOf(const std::vector<std::shared_ptr<AudioClip>>& clips);
  static bool ShouldFire(eEventRepeatMode mode, int firedBefore);
  Routine adjustTransformsOfAnimal();

  std::vector<ColliderState> colliderStates_;
  std::vector<Ref<NavMeshAgent>> pausedAgents_;
  int pickUpsFired_ = 0;
  int putBacksFired_ = 0;
};

}  // namespace shelter
