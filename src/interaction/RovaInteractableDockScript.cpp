/*
 * Marks a seat as taken or free, switches its collision shapes to match and reports both ends of
 * each move as events. dock and unDock belong at the start of a move; the two finish calls change
 * no state and just fire their event.
 */
#include "interaction/RovaInteractableDockScript.h"

namespace shelter {

// The attached note and interactionEvent come first, while the dock still reads as free.
void RovaInteractableDockScript::dock() {
  interact();
  occupied = true;
  SetCollidersEnabled(false);
  if (playDockSounds) PlayDockSound(dockingSound);
  DockStartedEvent.Invoke(*this, "DockStartedEvent");
}

void RovaInteractableDockScript::unDock() {
  occupied = false;
  // The shapes return as the way out starts, not when it ends.
  SetCollidersEnabled(true);
  if (playDockSounds) PlayDockSound(unDockingSound);
  UnDockStartedEvent.Invoke(*this, "UnDockStartedEvent");
}

void RovaInteractableDockScript::finishDocking() {
  DockFinishedEvent.Invoke(*this, "DockFinishedEvent");
}

void RovaInteractableDockScript::finishUnDocking() {
  UnDockFinishedEvent.Invoke(*this, "UnDockFinishedEvent");
}

void RovaInteractableDockScript::PlayDockSound(const std::shared_ptr<AudioClip>& sound) {
  dockAudio->clip = sound;
  dockAudio->Play();
}

void RovaInteractableDockScript::SetCollidersEnabled(bool on) {
  for (const Ref<Collider>& collider : myColliders) collider->SetEnabled(on);
}

std::string RovaInteractableDockScript::HintText() const {
  return interactionText.empty() ? dockHintText : interactionText;
}

}  // namespace shelter
