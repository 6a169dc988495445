// SceneWorld: the game's registered scenes in a headless world of the test's own - the shipped
// configuration (with the developer's ad test panel switched on), a device that records what it
// would open, ad networks that only record, analytics in memory and an audio output that
// records what was played - for tests that look at a built scene from a player's side.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "platform/Config.h"
#include "platform/MemoryAnalyticsService.h"
#include "platform/SystemDevice.h"
#include "support/FlowFixture.h"

namespace shelter::e2e {

class SceneWorld {
 public:
  explicit SceneWorld(engine::Vector2 screen = {1920.0f, 1080.0f});
  ~SceneWorld();

  // Opens `scene` and runs its first frames (every Start, the calendar's check).
  void Open(const std::string& scene);
  void Step(int frames = 1);

  // The object at a path from a scene root, shown or hidden; throws when there is none.
  engine::GameObject& At(const std::string& path) const;
  // A finger on the centre of the widget at `path`: down and up at that point of the screen,
  // so whatever is drawn there takes it. The name of the object hit ("" for none).
  std::string Tap(const std::string& path);
  // Sounds started on the source of the object named `source`.
  int Plays(const std::string& source) const;

  platform::Config config;
  platform::SystemDevice device;
  std::vector<std::string> opened;  // addresses the device was asked to open
  test::AdEffects ads;
  platform::MemoryAnalyticsService analytics;
  engine::World world;
  engine::RecordingAudioOutput* audio = nullptr;
};

}  // namespace shelter::e2e
