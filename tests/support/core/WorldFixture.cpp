/*
 * Gives each test its own world, advanced in fixed frames, with console logging off while the
 * fixture lives.
 */
#include "support/core/WorldFixture.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace enginetest {

WorldFixture::WorldFixture() : world(std::make_unique<engine::World>()) {
  platform::Log::SetConsole(false);
}

WorldFixture::~WorldFixture() {
  // Destroyed before the console comes back on, so teardown logging stays off it.
  world.reset();
  platform::Log::SetConsole(true);
}

void WorldFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) world->Step(kFrame);
}

void WorldFixture::StepSeconds(double seconds) {
  // Rounds up: 0.51 s is 30.6 frames, so 31 run. The 1e-9 keeps floating-point error from adding a
  // frame to a whole count.
  Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}

Recorder& WorldFixture::MakeRecorder(const std::string& label, engine::Transform* parent) {
  engine::GameObject& object = world->CreateGameObject(label, parent);
  return object.AddComponent<Recorder>(log, label);
}

}  // namespace enginetest
