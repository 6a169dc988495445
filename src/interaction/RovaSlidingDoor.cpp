/*
 * Slides a door panel between its closed place and an offset from it, using four states.
 * Activating the door sets a moving state, and Update then moves the panel a step each frame and
 * settles on open or closed. A character entering the trigger while the door closes turns it back
 * to opening.
 */
#include "interaction/RovaSlidingDoor.h"

#include "engine/physics/CharacterMover.h"
#include "flow/GameManager.h"
#include "flow/TutorialPathWays.h"

namespace shelter {

void RovaSlidingDoor::Awake() {
  RovaInteractableScript::Awake();
  // The position at Awake counts as closed, so the panel must be placed shut in the scene.
  closedLocal_ = Panel().localPosition;
  if (!doorAudio) doorAudio = GetComponent<AudioSource>();
}

Transform& RovaSlidingDoor::Panel() { return doorPanel ? *doorPanel : transform(); }

void RovaSlidingDoor::activate() {
  interact();
  // A door still moving reverses: activating it while it closes opens it again.
  if (state_ == eDoorState::CLOSED || state_ == eDoorState::CLOSING) {
    openTheDoor(true);
  } else {
    closeTheDoor();
  }
}

void RovaSlidingDoor::openTheDoor(bool playSound) {
  if (TutorialPathWays::instance) TutorialPathWays::instance->DisbaleVanPathway();
  if (playSound) PlayDoorSound();
  doorPanelHit_.Reset();
  state_ = eDoorState::OPENING;
}

void RovaSlidingDoor::closeTheDoor() {
  if (vanHighlight && GameManager::instance->isPetCollected) {
    vanHighlight->ContinueVanAnimation();
  }
  PlayDoorSound();
  // Forgets earlier contacts, so only a collider that enters after this point can reopen the door.
  doorPanelHit_.Reset();
  state_ = eDoorState::CLOSING;
}

void RovaSlidingDoor::PlayDoorSound() {
  if (!playSounds) return;
  doorAudio->PlayOneShot(doorSound);
}

void RovaSlidingDoor::OnTriggerEnter(Collider& other) {
  if (!other.transform().IsChildOf(transform())) doorPanelHit_ = other;
}

void RovaSlidingDoor::Update() {
  if (state_ == eDoorState::CLOSING && doorPanelHit_ &&
      doorPanelHit_->GetComponent<CharacterMover>() != nullptr) {
    openTheDoor(false);  // someone stands in the doorway
  }
  if (state_ != eDoorState::OPENING && state_ != eDoorState::CLOSING) return;
  const bool opening = state_ == eDoorState::OPENING;
  const Vector3 target = opening ? closedLocal_ + openOffset : closedLocal_;
  Transform& panel = Panel();
  const Vector3 toGo = target - panel.localPosition;
  const float distance = glm::length(toGo);
  const float step = slideSpeed * static_cast<float>(Time::deltaTime);
  // With 0.05 left and a step of 0.1, the panel lands exactly on the target instead of
  // overshooting and swinging back.
  if (distance <= step) {
    panel.localPosition = target;
    state_ = opening ? eDoorState::OPEN : eDoorState::CLOSED;
  } else {
    panel.localPosition += toGo * (step / distance);
  }
}

std::string RovaSlidingDoor::HintText() const {
  if (!interactionText.empty()) return interactionText;
  return state_ == eDoorState::CLOSED || state_ == eDoorState::CLOSING ? "Open" : "Close";
}

}  // namespace shelter
