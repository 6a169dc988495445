#include "e2e/SceneWorld.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ads/AdServices.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/UiSystem.h"
#include "scenes/SceneCatalog.h"

namespace shelter::e2e {

namespace {

platform::Config DeveloperConfig() {
  const std::string path = std::string(SHELTER_SOURCE_DIR) + "/assets/config/shelter.toml";
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  std::string toml = text.str();
  // The match is on exact text, spacing included, so reformatting this setting in the TOML file
  // makes every SceneWorld throw here.
  const std::string off = "ad_test_panel = false";
  const auto at = toml.find(off);
  if (at == std::string::npos) throw std::runtime_error(path + " has no developer.ad_test_panel");
  toml.replace(at, off.size(), "ad_test_panel = true");
  return platform::Config::Parse(toml, path);
}

}  // namespace

SceneWorld::SceneWorld(engine::Vector2 screen) : config(DeveloperConfig()) {
  platform::Log::SetConsole(false);
  device.SetLauncher([this](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  // The world is declared after the config, device, ads and analytics, so it is destroyed before
  // them; keep that member order.
  world.SetConfig(config);
  world.SetDevice(&device);
  AdServices& services = AdServices::Of(world);
  services.Provide(static_cast<platform::AdNetwork&>(ads), nullptr);
  services.Provide(static_cast<platform::VideoAdNetwork&>(ads), nullptr);
  services.Provide(analytics);
  auto output = std::make_unique<engine::RecordingAudioOutput>();
  // Taken before the move, which empties `output`; the mixer owns the recorder and `audio` only
  // observes it.
  audio = output.get();
  world.GetOrAddSystem<engine::AudioMixer>().SetOutput(std::move(output));
  engine::UiSystem::Of(world).SetScreenSize(screen);
  RegisterScenes(world);
}

SceneWorld::~SceneWorld() { platform::Log::SetConsole(true); }

void SceneWorld::Open(const std::string& scene) {
  if (!world.OpenScene(scene)) throw std::runtime_error("no scene " + scene);
  Step(3);
}

void SceneWorld::Step(int frames) {
  // Fixed frames of 1/60 s: Step(150) is 2.5 s of game time.
  for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
}

engine::GameObject& SceneWorld::At(const std::string& path) const {
  const auto slash = path.find('/');
  for (const auto& object : world.objects()) {
    if (object->transform().parent() != nullptr || object->name != path.substr(0, slash)) {
      continue;
    }
    // Without a slash, substr(0, npos) above compared the whole path, so the root itself is the
    // answer.
    if (slash == std::string::npos) return *object;
    if (engine::Transform* found = object->transform().Find(path.substr(slash + 1))) {
      return found->gameObject();
    }
  }
  throw std::runtime_error("no object at " + path);
}

std::string SceneWorld::Tap(const std::string& path) {
  engine::UiSystem& ui = engine::UiSystem::Of(world);
  ui.UpdateLayout();
  const auto point = ui.ScreenPointOf(path);
  // Nothing is pressed and no frame runs in this case.
  if (!point) return "";
  constexpr int kFinger = 0;
  // The name is taken before the step: what the tap hits may be destroyed by it (a taken offer).
  const engine::GameObject* hit = ui.Raycast(*point);
  std::string name = hit != nullptr ? hit->name : "";
  ui.PointerDown(kFinger, *point);
  ui.PointerUp(kFinger, *point);
  Step();
  return name;
}

int SceneWorld::Plays(const std::string& source) const {
  return static_cast<int>(std::count_if(audio->plays().begin(), audio->plays().end(),
                                        [&](const auto& play) { return play.source == source; }));
}

}  // namespace shelter::e2e
