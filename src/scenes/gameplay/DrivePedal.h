// DrivePedal: one on-screen driving control of the ambulance (accelerate, brake, steer left,
// steer right) - while a finger holds it, it sets its share of the car controller's input.
//
// Who calls it: the UI (pointer down and up on the control); the scene sets the car and the
// values.
// Depends on: engine vehicle (CarController), engine ui pointer handlers.
// Never: drives by itself: releasing (or hiding the controls) hands the car back at rest.
// Design decision: a pedal writes only the inputs it owns (throttle or steering), so holding
// accelerate and steer together works with two fingers; the cost is that two pedals of the same
// input pressed together leave the last one lifted deciding.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/vehicle/CarController.h"

namespace shelter {

class DrivePedal : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Ref<CarController> car;
  float throttle = 0.0f;  // set while held; 0 leaves the throttle alone
  float steering = 0.0f;  // set while held; 0 leaves the steering alone

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnDisable() override;

 private:
  void Apply(float share);
  bool held_ = false;
};

}  // namespace shelter
