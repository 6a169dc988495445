// Our side of the peer render benchmark (bench/peer/render runs both): a 120 m ground plane,
// 556 boxes of random sizes and colours (the same generator and numbers as the peer's scene in
// bench/peer/render_godot), the sun casting shadows, a camera 6 m above the ground looking along
// the field, 1280 x 720, vsync off. Times 300 frames after 60 warm-up frames, each built, drawn
// and swapped, and prints the mean: "frame_ms <mean>".
//   bench_peer_render [shadows|noshadows] [low|medium|high]   (default: shadows, medium)
// To see what each part of a quality costs: TAPS=N (shadow lookups), NOAA=1 (no FXAA),
// SCALE=F (resolution scale) change the chosen quality.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/anim/Renderer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "platform/Log.h"

namespace {

using namespace engine;

constexpr int kWarmUp = 60;
constexpr int kFrames = 300;
constexpr int kBoxes = 556;

// The benchmark's own generator (a 31-bit linear congruence), so both engines get the same boxes.
struct Numbers {
  long long seed = 556;
  float Next() {
    seed = (seed * 1103515245LL + 12345LL) % 2147483648LL;
    return static_cast<float>(static_cast<double>(seed) / 2147483648.0);
  }
};

void BuildField(World& world) {
  GameObject& eye = world.CreateGameObject("Camera");
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 60.0f;
  camera.farClipPlane = 500.0f;
  eye.transform().localPosition = {0.0f, 6.0f, -60.0f};
  // Looking at (0, 2, 0): slightly down along the field.
  eye.transform().SetLocalEulerAngles({glm::degrees(std::atan2(4.0f, 60.0f)), 0.0f, 0.0f});
  GameObject& ground = world.CreateGameObject("Ground");
  ground.transform().localScale = {12.0f, 1.0f, 12.0f};  // the plane is 10 m across
  ground.AddComponent<Renderer>(Primitive::Plane, glm::vec4(0.55f, 0.6f, 0.45f, 1.0f));
  Numbers n;
  for (int i = 0; i < kBoxes; ++i) {
    const glm::vec3 size(0.5f + 2.5f * n.Next(), 0.5f + 2.5f * n.Next(), 0.5f + 2.5f * n.Next());
    const float x = -55.0f + 110.0f * n.Next();
    const float z = -55.0f + 110.0f * n.Next();
    const glm::vec4 colour(n.Next(), n.Next(), n.Next(), 1.0f);
    GameObject& box = world.CreateGameObject("Box");
    box.transform().localPosition = {x, size.y / 2.0f, z};
    box.transform().localScale = size;
    box.AddComponent<Renderer>(Primitive::Cube, colour);
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::Log::SetConsole(false);
  bool shadows = true;
  GraphicsQuality quality = GraphicsQuality::Medium;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "noshadows") == 0) shadows = false;
    if (std::strcmp(argv[i], "low") == 0) quality = GraphicsQuality::Low;
    if (std::strcmp(argv[i], "high") == 0) quality = GraphicsQuality::High;
  }
  World world;
  BuildField(world);
  world.Step(1.0 / 60.0);
  Window window;
  SceneRenderer scene;
  std::string error;
  if (!window.Open("bench_peer_render", 1280, 720, error) || !scene.Init(error)) {
    std::fprintf(stderr, "bench_peer_render: %s\n", error.c_str());
    return 1;
  }
  window.SetVsync(false);
  QualityProfile profile = QualityProfile::Of(quality);
  if (!shadows) profile.shadowSize = 0;
  if (const char* taps = std::getenv("TAPS")) profile.shadowTaps = std::atoi(taps);
  if (std::getenv("NOAA")) profile.antiAliasing = false;
  if (const char* scale = std::getenv("SCALE"))
    profile.resolutionScale = std::strtof(scale, nullptr);
  scene.SetQuality(profile);
  FrameBuilder builder;
  builder.drawDistance = profile.drawDistance;
  SceneFrame frame;
  using Clock = std::chrono::steady_clock;
  Clock::time_point started;
  double ownCpu = 0.0;
  for (int i = 0; i < kWarmUp + kFrames; ++i) {
    if (i == kWarmUp) started = Clock::now();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    const auto buildStart = Clock::now();
    builder.Build(world, 1280.0f / 720.0f, 60.0f, frame);
    const double building = std::chrono::duration<double>(Clock::now() - buildStart).count();
    scene.Draw(frame, window.width(), window.height());
    window.Swap();
    if (i >= kWarmUp) ownCpu += building + scene.lastBatchSeconds();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::printf("frame_ms %f\nown_cpu_ms %f\n", seconds * 1000.0 / kFrames,
              ownCpu * 1000.0 / kFrames);
  return 0;
}
