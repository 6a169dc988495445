/*
 * Runs each wash or dry step as a pair of methods: the start shows the effect and close-up,
 * destroys the held tool and schedules the end, which hides them again and prepares what follows.
 * Both rinses share Nozzle and Camera but have separate ends, because the first leads on to the
 * shampoo and the second completes the level. Drying uses Camera2 and is not lit or started by the
 * washing steps.
 */
#include "animals/WashDogHandler.h"

#include "animals/Animal_Physics.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Outline.h"
#include "flow/GameManager.h"

namespace shelter {

namespace {
// Seconds of game time each step lasts.
constexpr double kRinseSeconds = 5.0;
// With both rinses the washing effects last 5 + 4 + 5 + 5 = 19 seconds, and drying adds 4.
constexpr double kShampooSeconds = 4.0;
constexpr double kSpongeSeconds = 5.0;
constexpr double kDrySeconds = 4.0;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Washing.

void WashDogHandler::NozzleBtn() {
  ShakeOff(false);
  Nozzle->SetActive(true);
  Camera->SetActive(true);
  // The held nozzle is gone after this, so the second rinse needs an object of its own,
  // PlayerhandNozzle2.
  Destroy(*PlayerHandNozzle);
  Invoke("NozzleOff", kRinseSeconds, &WashDogHandler::NozzleOff);
}

void WashDogHandler::NozzleOff() {
  ShakeOff(true);  // the rinse is over: the dog may shake the water off
  Nozzle->SetActive(false);
  Camera->SetActive(false);
  LightUp(playerhandShampoo);
  NozzleButton->SetActive(false);
}

void WashDogHandler::ShampooBtn() {
  ShakeOff(false);
  Shampo->SetActive(true);
  Camera->SetActive(true);
  Destroy(*playerhandShampoo);
  Invoke("Shampooff", kShampooSeconds, &WashDogHandler::Shampooff);
}

void WashDogHandler::Shampooff() {
  Shampo->SetActive(false);
  Camera->SetActive(false);
  LightUp(playerHandSponge);
  ShampooButton->SetActive(false);
}

void WashDogHandler::SpangeBtn() {
  ShakeOff(false);
  Sponge->SetActive(true);
  Camera->SetActive(true);
  Destroy(*playerHandSponge);
  Invoke("SpangeOff", kSpongeSeconds, &WashDogHandler::SpangeOff);
}

void WashDogHandler::SpangeOff() {
  Sponge->SetActive(false);
  Camera->SetActive(false);
  // The second nozzle is activated as well as lit, so it can stay hidden until the sponge is done.
  PlayerhandNozzle2->SetActive(true);
  LightUp(PlayerhandNozzle2);
  SpangeButton->SetActive(false);
}

void WashDogHandler::NozzleBtn2() {
  ShakeOff(false);
  Nozzle->SetActive(true);
  Camera->SetActive(true);
  Destroy(*PlayerhandNozzle2);
  Invoke("NozzleOff2", kRinseSeconds, &WashDogHandler::NozzleOff2);
}

void WashDogHandler::NozzleOff2() {
  ShakeOff(true);  // the rinse is over: the dog may shake the water off
  Nozzle->SetActive(false);
  Camera->SetActive(false);
  NozzleButton->SetActive(false);
  // Comes last, when the spray and close-up are already hidden.
  GameManager::instance->Complete();
}

// ---------------------------------------------------------------------------------------------
// Drying.

void WashDogHandler::DrayerBtn() {
  ShakeOff(false);
  Drayer->SetActive(true);
  Camera2->SetActive(true);
  Destroy(*PlayerHandDrayer);
  // Switched off at the start, whereas the washing buttons go off when their step ends.
  DrayerButton->SetActive(false);
  Invoke("DrayerOff", kDrySeconds, &WashDogHandler::DrayerOff);
}

void WashDogHandler::DrayerOff() {
  Drayer->SetActive(false);
  Camera2->SetActive(false);
  Level5FootSetp->SetActive(true);
  LightUp(PetDog);
}

void WashDogHandler::ShakeOff(bool wet) {
  // Only a washed dog whose animator has the parameter: the wash goes on without one.
  if (!PetDog) return;
  auto* animator = PetDog->GetComponentInChildren<Animator>(true);
  if (animator != nullptr && animator->HasParameter(Animal_Physics::kShakeOff)) {
    animator->SetBool(Animal_Physics::kShakeOff, wet);
  }
}

// The object must carry an Outline. Nothing in this class turns one off again: a tool's light goes
// when its step destroys the tool.
void WashDogHandler::LightUp(const Ref<GameObject>& tool) {
  Ref<Outline> outline = tool->GetComponent<Outline>();
  outline->SetEnabled(true);
}

}  // namespace shelter
