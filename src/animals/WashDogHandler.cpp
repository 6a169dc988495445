/*
 * Runs the station as pairs of methods: a Btn method shows the effect and camera, destroys the
 * tool in hand and schedules its Off method, which hides both and prepares what follows. The four
 * washing steps share Camera, and both rinses share Nozzle, while drying has its own Camera2.
 * Washing takes at least 5 + 4 + 5 + 5 = 19 seconds of game time.
 */
#include "animals/WashDogHandler.h"

#include "engine/anim/Outline.h"
#include "flow/GameManager.h"

namespace shelter {

namespace {
// Seconds of game time each step lasts.
constexpr double kRinseSeconds = 5.0;
constexpr double kShampooSeconds = 4.0;
constexpr double kSpongeSeconds = 5.0;
constexpr double kDrySeconds = 4.0;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Washing.

void WashDogHandler::NozzleBtn() {
  Nozzle->SetActive(true);
  Camera->SetActive(true);
  Destroy(*PlayerHandNozzle);
  Invoke("NozzleOff", kRinseSeconds, &WashDogHandler::NozzleOff);
}

void WashDogHandler::NozzleOff() {
  Nozzle->SetActive(false);
  Camera->SetActive(false);
  LightUp(playerhandShampoo);
  NozzleButton->SetActive(false);
}

void WashDogHandler::ShampooBtn() {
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
  Sponge->SetActive(true);
  Camera->SetActive(true);
  Destroy(*playerHandSponge);
  Invoke("SpangeOff", kSpongeSeconds, &WashDogHandler::SpangeOff);
}

void WashDogHandler::SpangeOff() {
  Sponge->SetActive(false);
  Camera->SetActive(false);
  // LightUp enables only the outline, so the second nozzle is activated first; the shampoo and
  // sponge get no such call.
  PlayerhandNozzle2->SetActive(true);
  LightUp(PlayerhandNozzle2);
  SpangeButton->SetActive(false);
}

void WashDogHandler::NozzleBtn2() {
  Nozzle->SetActive(true);
  Camera->SetActive(true);
  Destroy(*PlayerhandNozzle2);
  Invoke("NozzleOff2", kRinseSeconds, &WashDogHandler::NozzleOff2);
}

void WashDogHandler::NozzleOff2() {
  Nozzle->SetActive(false);
  Camera->SetActive(false);
  NozzleButton->SetActive(false);
  // Ends the washing half; nothing here lights the dryer or starts DrayerBtn.
  GameManager::instance->Complete();
}

// ---------------------------------------------------------------------------------------------
// Drying.

void WashDogHandler::DrayerBtn() {
  Drayer->SetActive(true);
  Camera2->SetActive(true);
  Destroy(*PlayerHandDrayer);
  // Hidden as drying starts, whereas the washing buttons stay up until their step's Off method
  // runs.
  DrayerButton->SetActive(false);
  Invoke("DrayerOff", kDrySeconds, &WashDogHandler::DrayerOff);
}

void WashDogHandler::DrayerOff() {
  Drayer->SetActive(false);
  Camera2->SetActive(false);
  Level5FootSetp->SetActive(true);
  LightUp(PetDog);
}

// The object passed in must still exist and carry an Outline, because neither is checked before
// use.
void WashDogHandler::LightUp(const Ref<GameObject>& tool) {
  Ref<Outline> outline = tool->GetComponent<Outline>();
  outline->SetEnabled(true);
}

}  // namespace shelter
