/*
 * A small state machine: SetTrapState starts the slide and its sound, and Update moves the object
 * until it arrives.
 */
#include "interaction/DemoIdolTrapScript.h"

namespace shelter {

void DemoIdolTrapScript::SetTrapState(int state) {
  state_ = state;
  if (state_ == kSpringing && trapAudio && trapSound) trapAudio->PlayOneShot(trapSound);
}

void DemoIdolTrapScript::Update() {
  if (state_ != kSpringing) return;
  Transform& moving = *trapObject;
  const Vector3 goal = trapTarget->position();
  const Vector3 toGo = goal - moving.position();
  const float step = trapSpeed * static_cast<float>(Time::deltaTime);
  // Snapping to the goal once the rest fits in one step (0.08 at speed 4 and 0.02 s) prevents
  // overshoot and keeps a zero vector out of normalize.
  if (glm::length(toGo) <= step) {
    moving.SetPosition(goal);
    state_ = kSprung;
  } else {
    moving.SetPosition(moving.position() + glm::normalize(toGo) * step);
  }
}

}  // namespace shelter
