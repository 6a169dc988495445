/*
 * Forwards the van's events to the tutorial hints, the timeline and the director.
 */
#include "flow/VanHighlight.h"

#include "flow/GameManager.h"
#include "flow/TutorialPathWays.h"

namespace shelter {

void VanHighlight::ShowVanHighlight() { tutorialPathWays->ShowVanPathway(); }

void VanHighlight::PauseVanOnMainGate() { playable->Pause(); }

void VanHighlight::ContinueVanAnimation() {
  // The hint appears only the first time, but the timeline resumes on every call.
  tutorialPathWays->ShowDogCageEntranceDoor();
  playable->Resume();
}

void VanHighlight::DisableVanObject() {
  // Clearing the flag makes the next van visit wait for a new PetIsCollected call.
  GameManager::instance->isPetCollected = false;
  GameManager::instance->transportVehicleObject->SetActive(false);
}

}  // namespace shelter
