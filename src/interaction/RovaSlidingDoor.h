// RovaSlidingDoor: a door whose panel slides open and shut when the player uses it (the
// shelter's inner doors, the delivery van's side door).
//
// Who calls it: RovaInteractionManagerScript (activate on interact); scene events may call
// openTheDoor / closeTheDoor directly.
// Depends on: RovaInteractableScript (kind ACTIVATE), engine AudioSource, TutorialPathWays
// (every door's opening moves the van trail on), VanHighlight and GameManager (the van door's
// closing lets the van drive on once the animal is aboard).
// Never: closes on the player: a panel that meets someone while closing opens again.
// Design decision: the two tutorial hooks run at the very start of openTheDoor / closeTheDoor,
// before the sound and the state change, so a missing tutorial reference stops the door
// there; the panel moves at a fixed speed in Update on game time.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "flow/VanHighlight.h"
#include "interaction/RovaInteractableScript.h"

namespace shelter {

class RovaSlidingDoor : public RovaInteractableScript {
 public:
  enum class eDoorState : std::int32_t { CLOSED = 0, OPENING = 1, OPEN = 2, CLOSING = 3 };

  RovaSlidingDoor() : RovaInteractableScript(eInteractionType::ACTIVATE) {}

  Ref<Transform> doorPanel;              // what slides; this object when empty
  Vector3 openOffset{1.2f, 0.0f, 0.0f};  // the open panel's offset, in its parent's axes
  float slideSpeed = 1.6f;               // metres per second
  bool playSounds = true;
  std::shared_ptr<AudioClip> doorSound;
  Ref<AudioSource> doorAudio;
  Ref<VanHighlight> vanHighlight;  // set on the van's door only

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // What interact does: opens a shut or closing door, closes an open or opening one.
  void activate();
  void openTheDoor(bool playSound);
  void closeTheDoor();

  eDoorState doorState() const { return state_; }
  std::string HintText() const override;

 private:
  Transform& Panel();
  void PlayDoorSound();

  eDoorState state_ = eDoorState::CLOSED;
  Vector3 closedLocal_{0.0f};
  Ref<Collider> doorPanelHit_;  // what the panel met while moving
};

}  // namespace shelter
