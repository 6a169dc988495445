// Rigidbody: makes an object and its colliders move under physics, or be moved by game code
// as a kinematic body that still pushes others.
//
// Owns: the body's settings (mass, kinematic, gravity, drag, friction, collision detection).
// The simulated state (pose, velocity, spin) lives in the PhysicsWorld while the body is
// enabled; while it is not, velocity and spin set here are kept and applied when it returns.
// Depends on: PhysicsWorld; the colliders on this object and its children (those without a
// Rigidbody of their own) are its shapes.
// Never: moves its transform while kinematic; game code moves it and the body follows at the
// next physics step. A physics-driven body writes its pose into its transform after each step.
// Design decision: settings are plain fields read at every physics step, like the rest of the
// game's tuning values; cost: a change takes effect at the next step, not at the assignment
// (isKinematic = true stops the body at that step and clears its velocity and spin).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyRecord;
}

enum class CollisionDetectionMode { Discrete, Continuous };
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  bool freezeRotation = false;  // no spin from contacts (upright animals, carried things)
  float drag = 0.0f;            // linear damping, 1/s
  float angularDrag = 0.05f;
  float friction = 0.5f;  // of every shape of this body
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

  // World-space velocity in m/s and spin in radians per second about world axes. Reads zero
  // while kinematic.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& value);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& value);
  // Zero velocity and spin at once.
  void Stop();

  // Applied during the next physics step (call from FixedUpdate). Ignored while kinematic.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* system_ = nullptr;
  detail::BodyRecord* record_ = nullptr;
  Vector3 velocity_{0.0f};  // kept while not registered
  Vector3 angularVelocity_{0.0f};
};

}  // namespace engine
