// The windowed front end's per-frame cost on a play-scene-sized world: building the frame
// (renderers, posed animals, UI draw list) on the CPU, and building plus submitting it to GL
// (under Xvfb's software renderer when a display is there). Target: at most 2 ms of CPU per
// frame for build and submit.
#include <GL/glew.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Outline.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiPainter.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/Log.h"

namespace {

using namespace engine;

// About what the shelter holds: 400 shapes (walls, cages, bowls, props), 12 animals, a HUD
// of 60 widgets with labels, and 6 stats panels over the cages.
void BuildPlayScene(World& world) {
  GameObject& eye = world.CreateGameObject("Camera");
  eye.AddComponent<Camera>();
  eye.transform().localPosition = {0, 1.6f, -12};
  const Primitive kinds[] = {Primitive::Cube, Primitive::Sphere, Primitive::Capsule,
                             Primitive::Cylinder, Primitive::Plane};
  for (int i = 0; i < 400; ++i) {
    GameObject& prop = world.CreateGameObject(fmt::format("Prop{}", i));
    prop.transform().localPosition = {static_cast<float>(i % 20) - 10.0f, 0.5f,
                                      static_cast<float>(i / 20)};
    auto& r = prop.AddComponent<Renderer>(kinds[i % 5], glm::vec4(0.5f, 0.6f, 0.7f, 1.0f));
    if (i % 40 == 0) r.material().mainTexture = "Footprints";
    if (i % 50 == 0) prop.AddComponent<Outline>();
  }
  for (int i = 0; i < 12; ++i) {
    GameObject& animal = world.CreateGameObject(fmt::format("Pet{}", i));
    animal.transform().localPosition = {static_cast<float>(i) - 6.0f, 0.0f, 4.0f};
    auto& animator = animal.AddComponent<Animator>(
        std::initializer_list<std::string_view>{"CanWalk", "CanSit", "CanEat", "PickedUp"});
    animator.SetBool(i % 2 == 0 ? "CanWalk" : "CanSit", true);
    animal.AddComponent<SkinnedMeshRenderer>(i % 3 == 0 ? "Cat" : "Dog");
  }
  GameObject& hud = world.CreateGameObjectWith<RectTransform>("HUD");
  hud.AddComponent<Canvas>();
  for (int i = 0; i < 60; ++i) {
    GameObject& widget =
        world.CreateGameObjectWith<RectTransform>(fmt::format("W{}", i), &hud.transform());
    auto& rect = static_cast<RectTransform&>(widget.transform());
    rect.SetAnchoredPosition({static_cast<float>(i % 10) * 150.0f - 700.0f,
                              static_cast<float>(i / 10) * 120.0f - 300.0f});
    rect.sizeDelta = {140.0f, 100.0f};
    if (i % 2 == 0) {
      widget.AddComponent<Image>().sprite = i % 4 == 0 ? "Coin" : "";
    } else {
      auto& text = widget.AddComponent<Text>();
      text.text = fmt::format("Label number {}", i);
      text.alignment = TextAnchor::MiddleCenter;
    }
  }
  for (int i = 0; i < 6; ++i) {
    GameObject& stats = world.CreateGameObjectWith<RectTransform>(fmt::format("Stats{}", i));
    auto& canvas = stats.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    stats.transform().localPosition = {static_cast<float>(i) * 2.0f - 5.0f, 1.5f, 4.0f};
    static_cast<RectTransform&>(stats.transform()).sizeDelta = {200.0f, 80.0f};
    stats.AddComponent<Image>().color = {0, 0, 0, 0.6f};
  }
  world.Step(1.0 / 60.0);
}

void BM_BuildPlayFrame(benchmark::State& state) {
  platform::Log::SetConsole(false);
  World world;
  BuildPlayScene(world);
  FrameBuilder builder;
  SceneFrame frame;
  UiSystem& ui = UiSystem::Of(world);
  ui.SetScreenSize({1280, 720});
  for (auto _ : state) {
    builder.Build(world, 16.0f / 9.0f, 60.0f, frame);
    auto items = ui.BuildDrawList();
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["shapes"] = static_cast<double>(frame.items.size());
}
BENCHMARK(BM_BuildPlayFrame)->Unit(benchmark::kMicrosecond);

// Build and submit. Arg 0: the CPU time of the calls that build the frame and hand it to GL,
// with the driver's rasterising (glFinish) left out of the timing. Arg 1: whole frames with
// buffer swaps, whose "fps" counter is the frame rate the software renderer reaches. Args 2
// and 3: as 0, the 3D view alone and the UI alone, to see which half costs what.
void BM_BuildAndSubmitPlayFrame(benchmark::State& state) {
  platform::Log::SetConsole(false);
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("no DISPLAY (run under Xvfb: xvfb-run -s '-screen 0 1280x720x24')");
    return;
  }
  World world;
  BuildPlayScene(world);
  Window window;
  std::string error;
  SceneRenderer scene;
  UiPainter painter;
  if (!window.Open("bench", 1280, 720, error) || !scene.Init(error) || !painter.Init(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  window.SetVsync(false);
  if (const char* q = std::getenv("Q"))
    scene.SetQuality(QualityProfile::Of(static_cast<GraphicsQuality>(std::atoi(q))));
  FrameBuilder builder;
  SceneFrame frame;
  UiSystem& ui = UiSystem::Of(world);
  ui.SetScreenSize({1280, 720});
  const bool swap = state.range(0) == 1;
  const bool drawScene = state.range(0) != 3;
  const bool drawUi = state.range(0) != 2;
  int frames = 0;
  const auto start = SDL_GetPerformanceCounter();
  for (auto _ : state) {
    builder.Build(world, 16.0f / 9.0f, 60.0f, frame);
    if (drawScene) scene.Draw(frame, 1280, 720);
    ui.SetWorldCamera(frame.view, frame.projection);
    if (drawUi) {
      painter.Draw(ui.BuildDrawList(), 1280, 720, frame.view, frame.projection, true, "",
                   1 / 60.0f);
    }
    if (swap) {
      window.Swap();
    } else {
      // The rasterising is the driver's; only the calls that build and hand over the frame count.
      state.PauseTiming();
      glFinish();
      state.ResumeTiming();
    }
    ++frames;
  }
  glFinish();
  const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  state.counters["fps"] = frames / seconds;
}
BENCHMARK(BM_BuildAndSubmitPlayFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
