// The "needs" scene in our engine, timed the way the peer engine's copy (godot/Main.gd) times
// itself: N objects, each with a component whose Update counts two needs down once a second;
// after a warm-up of 60 frames, M frames are stepped on a fixed 1/60 s and the mean frame time
// is printed from our own clock as "frame_ns <mean>". The world has its physics facility, as
// the peer's scene tree has its physics server; nothing is drawn. Run by bench/peer/run.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUp = 60;

// One animal: two needs that count down once a second, from its per-frame callback.
class Needs final : public engine::Component {
 public:
  void Update() override {
    elapsed_ += engine::Time::deltaTime;
    if (elapsed_ >= 1.0) {
      elapsed_ -= 1.0;
      hunger_ = hunger_ > 0 ? hunger_ - 1 : 0;
      thirst_ = thirst_ > 0 ? thirst_ - 1 : 0;
    }
  }

 private:
  int hunger_ = 100;
  int thirst_ = 100;
  double elapsed_ = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ANIMALS FRAMES\n", argv[0]);
    return 2;
  }
  const int animals = std::atoi(argv[1]);
  const int frames = std::atoi(argv[2]);
  if (animals < 0 || frames <= 0) {
    std::fprintf(stderr, "%s: ANIMALS >= 0 and FRAMES > 0\n", argv[0]);
    return 2;
  }
  engine::World world;
  engine::PhysicsWorld::Of(world);
  for (int i = 0; i < animals; ++i) {
    world.CreateGameObject("Animal" + std::to_string(i)).AddComponent<Needs>();
  }
  for (int i = 0; i < kWarmUp; ++i) world.Step(kFrame);
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) world.Step(kFrame);
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - started;
  std::printf("frame_ns %f\n", spent.count() / frames);
  return 0;
}
