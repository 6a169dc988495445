// Loaded models: reading every model the play scene shows - animals, vehicles and the props of
// the rooms - (from the page cache, as a second start does), and the CPU side of skinning the
// animals each frame - choosing and sampling their clips, blending, the joint palettes - through
// the same submit hook the frame builder calls. Targets: every play-scene model loaded in at most
// 30 ms; 20 animals posed in at most 0.3 ms of our CPU a frame (the skinning itself runs in the
// vertex shader). Also what placing the rigid models costs a frame.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/model/ModelLoader.h"
#include "engine/render/ModelSubmitter.h"
#include "engine/render/SceneModels.h"

namespace {

using namespace engine;

const std::string kModels = std::string(SHELTER_SOURCE_DIR) + "/assets/models";

std::vector<std::string> PlaySceneModels() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kModels)) {
    if (entry.path().extension() == ".glb") names.push_back(entry.path().stem().string());
  }
  return names;
}

// Read, checked and handed to the renderer's registry: what the first frame that shows them
// does, for every model of the play scene.
void BM_LoadPlaySceneModels(benchmark::State& state) {
  const std::vector<std::string> names = PlaySceneModels();
  std::size_t vertices = 0;
  for (auto _ : state) {
    World world;
    SceneModels& models = world.GetOrAddSystem<SceneModels>();
    ModelSubmitter submitter(models, kModels);
    for (const std::string& name : names) {
      if (!submitter.Prepare(name)) state.SkipWithError(("cannot load " + name).c_str());
    }
    vertices = 0;
    for (int i = 0; i < models.meshCount(); ++i) vertices += models.mesh(i).vertices.size();
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["models"] = static_cast<double>(names.size());
  state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_LoadPlaySceneModels)->Unit(benchmark::kMillisecond);

// The animals among them (the models with clips).
std::vector<std::string> AnimalModels() {
  std::vector<std::string> names;
  for (const std::string& name : PlaySceneModels()) {
    if (name.starts_with("dog_") || name.starts_with("cat_")) names.push_back(name);
  }
  return names;
}

// One frame's posing of N animals, walking, sitting, eating and carried, moving as they walk.
void BM_PoseAnimals(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::vector<std::string> names = AnimalModels();
  World world;
  SceneModels& models = world.GetOrAddSystem<SceneModels>();
  ModelSubmitter submitter(models, kModels);
  std::vector<SkinnedMeshRenderer*> renderers;
  const char* states[] = {"CanWalk", "CanSit", "CanEat", "PickedUp", ""};
  for (int i = 0; i < count; ++i) {
    GameObject& animal = world.CreateGameObject(fmt::format("Pet{}", i));
    auto& animator = animal.AddComponent<Animator>(
        std::initializer_list<std::string_view>{"CanWalk", "CanSit", "CanEat", "PickedUp"});
    if (*states[i % 5] != '\0') animator.SetBool(states[i % 5], true);
    renderers.push_back(&animal.AddComponent<SkinnedMeshRenderer>(
        names[static_cast<std::size_t>(i) % names.size()]));
  }
  SceneFrame frame;
  SceneDrawItem style;
  for (auto _ : state) {
    Time::time += 1.0 / 60.0;
    ++Time::frameCount;
    frame.meshes.clear();
    frame.joints.clear();
    for (int i = 0; i < count; ++i) {
      Transform& t = renderers[static_cast<std::size_t>(i)]->transform();
      if (i % 5 == 0) t.localPosition.z += 2.0f / 60.0f;  // the walkers move 2 m/s
      submitter.Submit(*renderers[static_cast<std::size_t>(i)], t.localToWorldMatrix(), style,
                       frame);
    }
    benchmark::DoNotOptimize(frame.joints.data());
  }
  state.counters["joints"] = static_cast<double>(frame.joints.size());
  state.counters["meshes"] = static_cast<double>(frame.meshes.size());
}
BENCHMARK(BM_PoseAnimals)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

// One frame's submitting of every rigid model the play scene shows (the rooms' props, the
// vehicles): each placed by its nodes, the way a frame of the shelter draws them all.
void BM_SubmitRigidModels(benchmark::State& state) {
  World world;
  SceneModels& models = world.GetOrAddSystem<SceneModels>();
  ModelSubmitter submitter(models, kModels);
  std::vector<SkinnedMeshRenderer*> renderers;
  for (const std::string& name : PlaySceneModels()) {
    if (name.rfind("dog_", 0) == 0 || name.rfind("cat_", 0) == 0) continue;
    renderers.push_back(&world.CreateGameObject(name).AddComponent<SkinnedMeshRenderer>(name));
  }
  SceneFrame frame;
  SceneDrawItem style;
  for (auto _ : state) {
    Time::time += 1.0 / 60.0;
    ++Time::frameCount;
    frame.meshes.clear();
    for (SkinnedMeshRenderer* renderer : renderers) {
      submitter.Submit(*renderer, renderer->transform().localToWorldMatrix(), style, frame);
    }
    benchmark::DoNotOptimize(frame.meshes.data());
  }
  state.counters["models"] = static_cast<double>(renderers.size());
  state.counters["meshes"] = static_cast<double>(frame.meshes.size());
}
BENCHMARK(BM_SubmitRigidModels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
