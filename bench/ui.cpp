// Hit testing among 500 widgets: the cost of finding the topmost raycast target under a finger
// on a busy screen (target: at most 10 us per hit test). The screen is a background, then 20
// panels of 25 buttons (an Image and a Button each), laid out in a grid.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/Log.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr int kPanels = 20;
constexpr int kButtonsPerPanel = 25;

RectTransform& Place(engine::World& world, const std::string& name, engine::Transform* parent,
                     float x, float y, float w, float h) {
  engine::GameObject& object = world.CreateGameObjectWith<RectTransform>(name, parent);
  auto& rect = static_cast<RectTransform&>(object.transform());
  rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{0.0f};
  rect.SetAnchoredPosition({x, y});
  rect.sizeDelta = {w, h};
  return rect;
}

struct BusyScreen {
  BusyScreen() : world(std::make_unique<engine::World>()) {
    platform::Log::SetConsole(false);
    engine::GameObject& root = world->CreateGameObjectWith<RectTransform>("Canvas");
    root.AddComponent<engine::Canvas>();
    Place(*world, "Background", &root.transform(), 0, 0, 1920, 1080)
        .gameObject()
        .AddComponent<engine::Image>();
    // Panels in a 5 x 4 grid over the left 1500 x 1000; buttons 5 x 5 inside each.
    for (int p = 0; p < kPanels; ++p) {
      const float px = static_cast<float>(p % 5) * 300.0f;
      const float py = static_cast<float>(p / 5) * 250.0f;
      RectTransform& panel =
          Place(*world, "Panel" + std::to_string(p), &root.transform(), px, py, 300, 250);
      for (int b = 0; b < kButtonsPerPanel; ++b) {
        const float bx = static_cast<float>(b % 5) * 60.0f + 5.0f;
        const float by = static_cast<float>(b / 5) * 50.0f + 5.0f;
        engine::GameObject& button =
            Place(*world, "Button" + std::to_string(b), &panel, bx, by, 50, 40).gameObject();
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
      }
    }
    ui = &engine::UiSystem::Of(*world);
  }

  std::unique_ptr<engine::World> world;
  engine::UiSystem* ui = nullptr;
};

void HitAt(benchmark::State& state, Vector2 point, const char* expected) {
  BusyScreen screen;
  if (screen.ui->Raycast(point) == nullptr || screen.ui->Raycast(point)->name != expected) {
    state.SkipWithError("the screen is not laid out as the benchmark expects");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(screen.ui->Raycast(point));
  state.SetLabel("500 buttons");
}

// The last panel drawn, so the search stops early.
void BM_HitTestTopButton(benchmark::State& state) { HitAt(state, {1210, 765}, "Button0"); }
// The first panel drawn: every later panel is tried first.
void BM_HitTestBottomButton(benchmark::State& state) { HitAt(state, {10, 10}, "Button0"); }
// Between the panels' buttons: all 500 are tried before the background takes it.
void BM_HitTestBackground(benchmark::State& state) { HitAt(state, {1700, 500}, "Background"); }

void BM_TapAt(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) benchmark::DoNotOptimize(screen.ui->TapAt({10, 10}));
}

BENCHMARK(BM_HitTestTopButton);
BENCHMARK(BM_HitTestBottomButton);
BENCHMARK(BM_HitTestBackground);
BENCHMARK(BM_TapAt);

}  // namespace

BENCHMARK_MAIN();
