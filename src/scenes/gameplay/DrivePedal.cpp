/*
 * Scales a pedal's own inputs by 1 on press and 0 on release, straight onto the car.
 */
#include "scenes/gameplay/DrivePedal.h"

namespace shelter {

void DrivePedal::OnPointerDown(PointerEventData&) {
  held_ = true;
  Apply(1.0f);
}

void DrivePedal::OnPointerUp(PointerEventData&) {
  held_ = false;
  Apply(0.0f);
}

void DrivePedal::OnDisable() {
  // An idle pedal skips this, so hiding it leaves the car's inputs alone.
  if (held_) Apply(0.0f);
  held_ = false;
}

void DrivePedal::Apply(float share) {
  if (!car) return;  // the ambulance went with its scene
  if (throttle != 0.0f) car->throttle = throttle * share;
  if (steering != 0.0f) car->steering = steering * share;
}

}  // namespace shelter
