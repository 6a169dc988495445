/*
 * Start sends the agent off and arms a flag; Update polls the remaining distance while it is armed
 * and, at zero, stops the agent and disarms it.
 */
#include "flow/scenery/Test.h"

#include <cmath>

namespace shelter {

void Test::Start() {
  animator->SetBool("CanMove", true);
  agent->SetDestination(destination->transform().position());
  canCheckPathStatus = true;
}

void Test::Update() {
  if (!canCheckPathStatus) return;
  const float remaining = agent->remainingDistance();
  if (std::isinf(remaining) || remaining != 0.0f) return;
  platform::Log::Error("reached");
  animator->SetBool("CanMove", false);
  agent->SetVelocity(Vec3::zero);
  canCheckPathStatus = false;
}

}  // namespace shelter
