/*
 * Turns the ambulance's arrival at a tagged zone into the player standing beside it with an
 * objective on screen. OnTriggerEnter picks the step-out for the tag, EnterZone freezes the
 * ambulance and shows the fade, and the deferred call then runs StepOut and chooses the text by
 * stored level. The fade image is hidden again only in StepOut, so each arrival relies on its
 * deferred call running.
 */
#include "animals/AmbulanceHandler.h"

#include "animals/KitObjectNames.h"
#include "engine/anim/Outline.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "flow/InteractionOutline_Handler.h"
#include "flow/ProgressKeys.h"

namespace shelter {

namespace {
constexpr double kFadeSeconds = 0.5;  // game time between entering a zone and stepping out
constexpr int kLastGuidedLevel = 2;   // levels 0 to 2 set an objective after a zone
}  // namespace

void AmbulanceHandler::Awake() {
  Player = GameObject::Find(KitObjectNames::kPlayer);
  RovaDefaultHUD = GameObject::Find(KitObjectNames::kHud);
  RovaSaveLoadManager = GameObject::Find(KitObjectNames::kSaveLoadManager);
  RovaInputManager = GameObject::Find(KitObjectNames::kInputManager);
}

// ---------------------------------------------------------------------------------------------
// Zone arrival: two independent tests on the entering object's tag.

void AmbulanceHandler::OnTriggerEnter(Collider& other) {
  GameObject& zone = other.gameObject();
  if (zone.CompareTag(kPickTag)) EnterZone(zone, "PlayerActive", &AmbulanceHandler::PlayerActive);
  if (zone.CompareTag(kDropTag)) {
    EnterZone(zone, "PlayerActiveDrop", &AmbulanceHandler::PlayerActiveDrop);
  }
}

// call is the method that runs after the fade, and stepOut is the name it is deferred under, so
// the two must be passed as a matching pair.
void AmbulanceHandler::EnterZone(GameObject& zone, const char* stepOut,
                                 void (AmbulanceHandler::*call)()) {
  Destroy(zone);
  Ref<Rigidbody> body = Ambulance->GetComponent<Rigidbody>();
  // A kinematic body ignores forces, so the ambulance stays put during the fade and afterwards.
  // Nothing in this class undoes it; AmbulanceDrive::ActiveAmbulance clears it when the player
  // next drives.
  body->isKinematic = true;
  FadeImage->SetActive(true);
  Invoke(stepOut, kFadeSeconds, call);
}

// ---------------------------------------------------------------------------------------------
// Stepping out.

void AmbulanceHandler::PlayerActive() {
  StepOut();
  // The level is read after the fade, not on entering the zone. From level 3 on the player still
  // steps out, but the objective panel is left as it was.
  switch (ProgressKeys::StoredLevel()) {
    // The game's own table, a case per level as it names them.
    case 0: ShowObjective(kRescueText, false); break;  // NOLINT(bugprone-branch-clone)
    case 1: ShowObjective(kRescueText, false); break;
    case kLastGuidedLevel: ShowObjective(kRescueText, true); break;
    default: break;
  }
}

void AmbulanceHandler::PlayerActiveDrop() {
  StepOut();
  switch (ProgressKeys::StoredLevel()) {
    case 0: ShowObjective(kDropText, false); break;
    // Level 1 shows the rescue text after a drop as well, unlike levels 0 and 2.
    case 1: ShowObjective(kRescueText, false); break;
    case kLastGuidedLevel: ShowObjective(kDropText, true); break;
    default: break;
  }
}

void AmbulanceHandler::StepOut() {
  FadeImage->SetActive(false);
  Player->SetActive(true);
  RovaDefaultHUD->SetActive(true);
  RovaSaveLoadManager->SetActive(true);
  RovaInputManager->SetActive(true);
  Transform& player = Player->transform();
  player.SetPosition(AmbulancePosition->position());
  // Only the heading is copied: with the marker at pitch 10, yaw 90 and roll 5, the player gets
  // (0, 90, 0) and stands upright.
  player.SetRotation(EulerToQuaternion(Vector3(0.0f, AmbulancePosition->eulerAngles().y, 0.0f)));
  PlayerCanvas->SetActive(true);
  AmbulanceControl->SetActive(false);
  AmbulanceCamera->SetActive(false);
}

void AmbulanceHandler::ShowObjective(std::string_view text, bool ambulanceOutlineOff) {
  // The outline holder is touched only when the flag is set, at level 2, so the other levels do
  // not need it assigned.
  if (ambulanceOutlineOff) interactionOutline_Handler->Ambulance->SetEnabled(false);
  DialoughText->SetActive(true);
  Ref<Text> label = DialoughText->transform().GetChild(0).gameObject().GetComponent<Text>();
  label->text = text;
}

}  // namespace shelter
