// The tween step: one frame of 200 running tweens (target: at most 50 ns per tween).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "platform/Log.h"

namespace {

class Holder : public engine::Component {
 public:
  float value = 0.0f;
};

// Float tweens with the credits' eases, and one in four an endless spinner like the rotation
// helper's; none ends during the run.
void BM_TweenFrame(benchmark::State& state) {
  platform::Log::SetConsole(false);
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  auto& tweens = world.GetOrAddSystem<engine::TweenSystem>();
  for (int i = 0; i < count; ++i) {
    engine::GameObject& object = world.CreateGameObject("Tweened");
    Holder& holder = object.AddComponent<Holder>();
    if (i % 4 == 3) {
      tweens.RotateLocal(holder, object.transform(), {360.0f, 0.0f, 0.0f}, 2.0).SetLoops(-1);
    } else {
      const engine::Ease ease = i % 2 == 0 ? engine::Ease::Linear : engine::Ease::QuadIn;
      tweens.Float(holder, holder.value, 1.0f, 1e9, ease).SetId("ScrollPro");
    }
  }
  for (auto _ : state) {
    ++engine::Time::frameCount;  // tweens never move in the frame that started them
    tweens.AdvanceTweens(1.0 / 60.0);
  }
  // Seconds per tween step (printed with an SI prefix: "20n" is 20 ns).
  state.counters["per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrame)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
