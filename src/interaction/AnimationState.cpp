/*
 * Two scene events flip one animator flag; a third starts a routine that completes the level after
 * a delay.
 */
#include "interaction/AnimationState.h"

#include "engine/anim/Animator.h"
#include "flow/GameManager.h"

namespace shelter {
namespace {

constexpr double kCompleteDelay = 3.0;  // seconds of game time

// `dog` must be set and must carry an Animator.
Animator& AnimatorOf(const Ref<GameObject>& dog) {
  Ref<Animator> animator = dog->GetComponent<Animator>();
  return *animator;
}

}  // namespace

void AnimationState::PickUp() { AnimatorOf(Dog).SetBool("PickedUp", true); }

void AnimationState::PutBack() { AnimatorOf(Dog).SetBool("PickedUp", false); }

void AnimationState::Complete() { StartRoutine(Wait()); }

Routine AnimationState::Wait() {
  co_await WaitSeconds{kCompleteDelay};
  // The instance is read after the wait, so the manager current at that moment gets the call.
  GameManager::instance->Complete();
}

}  // namespace shelter
