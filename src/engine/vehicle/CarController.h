// CarController: drives the rigid body of a car (the ambulance) from throttle, brake and
// steering values that the driving controls set.
//
// Owns: the car's handling (top speeds, acceleration, braking, steering, grip) and the input
// values for the current step.
// Depends on: a Rigidbody on the same object (physics); the ground under the car, found with a
// ray test that skips the car's own shapes.
// Never: drives while disabled, while its body is kinematic (a kinematic body stops the car
// dead: the body clears its velocity when switched), or while in the air; never reads input
// devices itself.
// Design decision: an arcade model on the rigid body rather than simulated wheels: each fixed
// step sets the velocity along the car's heading towards the throttle's target speed, kills
// most sideways slip, and turns at the rate a car with this wheel base would at this speed,
// so walking-pace turns on the shelter's road stay predictable. The body's own friction is
// set to zero while enabled (the model brakes and grips instead) and restored when disabled,
// so a car left without a driver rolls to a stop on its own. Cost: no wheel suspension; the
// car follows the ground's slope only through its body's contacts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

class CarController : public Component {
 public:
  // Input, set by the driving controls: throttle in [-1, 1] (below 0 brakes, then reverses),
  // steering in [-1, 1] (right positive), brake in [0, 1].
  float throttle = 0.0f;
  float steering = 0.0f;
  float brake = 0.0f;

  float maxSpeed = 14.0f;        // m/s forward
  float maxReverseSpeed = 4.0f;  // m/s backward
  float acceleration = 6.0f;     // m/s² at full throttle
  float brakeDeceleration = 14.0f;
  float coastDeceleration = 1.5f;    // rolling to a stop with no throttle
  float maxSteerAngle = 32.0f;       // degrees of the front wheels
  float wheelBase = 2.8f;            // metres between the axles
  float grip = 10.0f;                // how fast sideways slip dies, 1/s
  float groundCheckDistance = 1.2f;  // from the object's origin downwards

  float forwardSpeed() const { return forwardSpeed_; }
  bool isGrounded() const { return grounded_; }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  Rigidbody* Body() const;

  float forwardSpeed_ = 0.0f;
  bool grounded_ = false;
  float savedFriction_ = -1.0f;
};

}  // namespace engine
