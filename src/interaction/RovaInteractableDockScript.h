// RovaInteractableDockScript: a dock - a seat the player is moved into and out of (the office
// computer's chair), with its four moments as scene-bound events.
//
// Who calls it: RovaInteractionManagerScript (dock, unDock, finishDocking, finishUnDocking);
// the scene binds the office computer's panel switching to its events.
// Depends on: RovaInteractableScript (kind DOCK), engine Collider and AudioSource.
// Never: moves the player; the player controller does that for the interaction manager.
// Design decision: the dock's own collision shapes are switched off while it is occupied, so
// the smooth move into the seat never has to slide round the chair the player sits in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "interaction/RovaInteractableScript.h"

namespace shelter {

class RovaInteractableDockScript : public RovaInteractableScript {
 public:
  RovaInteractableDockScript() : RovaInteractableScript(eInteractionType::DOCK) {}

  bool canInteractWithWhileHoldingObject = false;
  Ref<Transform> myDockTransform;          // where the seated player is placed
  Ref<Transform> myFocusTransform;         // what the seated player looks at
  Vector2 dockedViewLimits{60.0f, 40.0f};  // degrees either way: x turning, y up and down
  bool smoothDock = true;
  std::string dockHintText = "Sit down";
  std::string unDockHintText = "Stand up";
  bool playDockSounds = true;
  std::shared_ptr<AudioClip> dockingSound;
  std::shared_ptr<AudioClip> unDockingSound;
  Ref<AudioSource> dockAudio;
  bool occupied = false;
  std::vector<Ref<Collider>> myColliders;

  UiEvent<> DockStartedEvent;
  UiEvent<> DockFinishedEvent;
  UiEvent<> UnDockStartedEvent;
  UiEvent<> UnDockFinishedEvent;

  void dock();
  void unDock();
  void finishDocking();
  void finishUnDocking();

  std::string HintText() const override;

 private:
  void PlayDockSound(const std::shared_ptr<AudioClip>& sound);
  void SetCollidersEnabled(bool on);
};

}  // namespace shelter
