// FlowFixture: a headless world for the level-flow and shell tests.
//
// It carries a small configuration of its own (links, ad units), a device whose launcher only
// records, an audio output that records what was played, the menu and play scenes registered with
// one marker object each, and makers for the few objects a behaviour needs: labels, a click source,
// the ads facade with the analytics manager, the loading manager, and a director wired with what
// its start-up and per-frame work read.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/ui/Text.h"
#include "platform/AdNetwork.h"
#include "platform/Config.h"
#include "platform/MemoryAnalyticsService.h"
#include "platform/SystemDevice.h"
#include "platform/VideoAdNetwork.h"

namespace shelter {
class GameManager;
class LoadingManager;
}  // namespace shelter

namespace shelter::test {

// Both ad networks as the facade's effects on them, in one log: "banner", "banner destroyed",
// "medium rectangle", "medium rectangle destroyed", "interstitial", "rewarded", "video".
// Nothing ever loads, so an interstitial request is only the request (made at once) and no ad
// is shown; the video network is ready at once and a video comes after the facade's two
// seconds of real time.
class AdEffects final : public platform::AdNetwork, public platform::VideoAdNetwork {
 public:
  std::vector<std::string> log;

  void Initialize(std::function<void()>) override {}
  platform::AdHandle CreateBannerView(const std::string&, platform::AdSize size,
                                      platform::AdPosition) override {
    return Create(size == platform::kBannerAdSize ? "banner" : "medium rectangle");
  }
  platform::AdHandle CreateInterstitial(const std::string&) override {
    return Create("interstitial");
  }
  platform::AdHandle CreateRewarded(const std::string&) override { return Create("rewarded"); }
  void Subscribe(platform::AdHandle, platform::AdEvents) override {}
  void Load(platform::AdHandle, const platform::AdRequest&) override {}
  void Show(platform::AdHandle) override {}
  void Hide(platform::AdHandle) override {}
  void Destroy(platform::AdHandle ad) override { log.push_back(kinds_.at(ad.id) + " destroyed"); }
  void SetPosition(platform::AdHandle, platform::AdPosition) override {}

  void Initialize(const std::string&, bool, platform::VideoInitListener listener) override {
    listener.complete();
  }
  void Load(const std::string&, platform::VideoLoadListener) override {}
  void Show(const std::string&, platform::VideoShowListener) override { log.push_back("video"); }

 private:
  platform::AdHandle Create(std::string kind) {
    log.push_back(kind);
    kinds_.push_back(std::move(kind));
    return platform::AdHandle{kinds_.size() - 1};
  }
  std::vector<std::string> kinds_{"no ad"};  // by handle id; 0 is no ad
};

class FlowFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  FlowFixture();
  ~FlowFixture() override;

  void Step(int frames = 1);
  void StepSeconds(double seconds);  // whole frames covering `seconds` of real time
  platform::PrefStore& prefs() const { return world->prefs(); }
  std::string ActiveScene() const { return world->activeScene().name(); }

  GameObject& Make(const std::string& name, bool active = true, Transform* parent = nullptr);
  // A UI object (with a RectTransform), for labels, images and sliders.
  GameObject& MakeUi(const std::string& name, bool active = true, Transform* parent = nullptr);
  Text& Label(const std::string& name, const std::string& text = "");
  // A source with a short clip on its own object, ready to play.
  AudioSource& Source(const std::string& name);
  // Sounds started on the source of that object since the fixture began.
  int Plays(const std::string& sourceObject) const;

  // The ads facade (its scene object, with the standard banner up as the menu leaves it) and
  // the analytics manager, as the game reaches them through `instance`.
  void MakeServices();
  // What the facade did with the networks since MakeServices (see AdEffects).
  const std::vector<std::string>& AdCalls() const { return adEffects.log; }
  std::vector<std::string> Events() const { return analytics.events(); }

  LoadingManager& MakeLoadingManager();

  // A director at stored level `level`, with the labels, objects and outline its start-up and
  // per-frame work need; its Start runs at the next Step.
  GameManager& MakeDirector(int level);
  // The interaction kit's reticle object as the director finds it.
  GameObject& Reticle();

  // Every error line logged so far, one per line (failure messages).
  std::string ErrorLines() const;

  platform::LogCapture logs;
  platform::Config config;
  platform::SystemDevice device;
  std::vector<std::vector<std::string>> launched;  // what the device would have started
  AdEffects adEffects;
  platform::MemoryAnalyticsService analytics;
  std::unique_ptr<World> world;
  RecordingAudioOutput* audio = nullptr;
};

}  // namespace shelter::test
