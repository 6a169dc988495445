/*
 * Passes velocity, force and wake-up calls on to the Bullet body that the PhysicsWorld holds while
 * this component is enabled. The body is looked up again on each call, so no Bullet pointer is
 * kept here. With no body to act on, velocity and spin go to the component's own fields, whereas
 * forces and torques are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// The body to act on: enabled, registered and simulated.
btRigidBody* Simulated(const PhysicsWorld* system, const Rigidbody& body) {
  if (system == nullptr || body.isKinematic) return nullptr;
  return system->BodyOf(body);
}

}  // namespace

Vector3 Rigidbody::velocity() const {
  if (isKinematic) return Vec3::zero;
  if (const btRigidBody* body = Simulated(system_, *this)) return ToGlm(body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& value) {
  if (btRigidBody* body = Simulated(system_, *this)) {
    body->setLinearVelocity(ToBt(value));
    // Bullet does not move a sleeping body, so a non-zero velocity has to wake it; setting zero
    // lets it go on sleeping.
    if (glm::dot(value, value) > 0.0f) body->activate(true);
  } else if (!isKinematic) {
    velocity_ = value;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (isKinematic) return Vec3::zero;
  if (const btRigidBody* body = Simulated(system_, *this)) return ToGlm(body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
  if (btRigidBody* body = Simulated(system_, *this)) {
    body->setAngularVelocity(ToBt(value));
    if (glm::dot(value, value) > 0.0f) body->activate(true);
  } else if (!isKinematic) {
    angularVelocity_ = value;
  }
}

void Rigidbody::Stop() {
  velocity_ = angularVelocity_ = Vec3::zero;
  if (system_ == nullptr) return;
  // Asks BodyOf directly, unlike the setters, so that a kinematic body is cleared too.
  if (btRigidBody* body = system_->BodyOf(*this)) {
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* body = Simulated(system_, *this);
  if (body == nullptr) return;
  // A mass of zero or less counts as 1, which keeps the two mass-independent modes from scaling to
  // nothing.
  const float m = mass > 0.0f ? mass : 1.0f;
  switch (mode) {
    case ForceMode::Force: body->applyCentralForce(ToBt(force)); break;
    // Bullet divides by the mass, so multiplying first cancels it: 3 m/s² on a 2 kg body is
    // applied as 6 N.
    case ForceMode::Acceleration: body->applyCentralForce(ToBt(force * m)); break;
    case ForceMode::Impulse: body->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: body->applyCentralImpulse(ToBt(force * m)); break;
  }
  body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* body = Simulated(system_, *this);
  if (body == nullptr) return;
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: body->applyTorque(ToBt(torque)); break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: body->applyTorqueImpulse(ToBt(torque)); break;
  }
  body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = system_ != nullptr ? system_->BodyOf(*this) : nullptr;
  // A body that is kinematic or not registered reports false, not asleep.
  return body != nullptr && !isKinematic && !body->isActive();
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = Simulated(system_, *this)) body->activate(true);
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(world()).Register(*this); }

void Rigidbody::OnDisable() {
  if (system_ != nullptr) system_->Unregister(*this);
}

}  // namespace engine
