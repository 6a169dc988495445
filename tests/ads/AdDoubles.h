// Scripted doubles of the ad networks and the native layer: they record every call as a line
// of text and deliver an event only when the test says so, on the test's thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"
#include "platform/NativeClass.h"
#include "platform/VideoAdNetwork.h"

namespace shelter::testing {

// The tests drive both sides of a conversation through these doubles: the ad units call in and
// leave a line in `calls`, then the test answers by firing a handler the unit handed over earlier.
// ScriptedAdNetwork keeps the handlers per ad, found by handle or by unit id, while
// ScriptedVideoAdNetwork keeps one listener per operation for tests to invoke through its public
// fields. A fired handler may call straight back into the double, so its follow-up requests are
// recorded before the firing call returns. TakeCalls hands over the lines since the last take,
// which lets an assertion cover a single step.
inline std::string PositionName(platform::AdPosition position) {
  switch (position) {
    case platform::AdPosition::Top: return "Top";
    case platform::AdPosition::Bottom: return "Bottom";
    case platform::AdPosition::TopLeft: return "TopLeft";
    case platform::AdPosition::TopRight: return "TopRight";
    case platform::AdPosition::BottomLeft: return "BottomLeft";
    case platform::AdPosition::BottomRight: return "BottomRight";
  }
  // Reached only with a value outside the enumerators. With no default label, a compiler that
  // checks enum switches can report a newly added position.
  return "?";
}

class ScriptedAdNetwork final : public platform::AdNetwork {
 public:
  struct Ad {
    std::string unitId;
    platform::AdEvents events;
  };

  // Read when Initialize runs, so a test has to set it before AdsFixture::Build steps the first
  // frame.
  bool initializeThrows = false;
  std::vector<std::string> calls;  // "create interstitial <unit>", "load <unit>", "show <unit>"

  // The completion callback is dropped, so nothing that waits for it will run. The line is
  // recorded before the throw, so a failed attempt still shows in `calls`.
  void Initialize(std::function<void()>) override {
    calls.push_back("initialize");
    if (initializeThrows) throw platform::AdNetworkError("scripted failure");
  }
  platform::AdHandle CreateBannerView(const std::string& unitId, platform::AdSize size,
                                      platform::AdPosition position) override {
    return Create("banner " + unitId + " " + std::to_string(size.width) + "x" +
                      std::to_string(size.height) + " " + PositionName(position),
                  unitId);
  }
  platform::AdHandle CreateInterstitial(const std::string& unitId) override {
    return Create("interstitial " + unitId, unitId);
  }
  platform::AdHandle CreateRewarded(const std::string& unitId) override {
    return Create("rewarded " + unitId, unitId);
  }
  // Replaces the ad's whole set of handlers; `at` throws for a handle this double never made.
  void Subscribe(platform::AdHandle ad, platform::AdEvents events) override {
    ads_.at(ad.id).events = std::move(events);
  }
  // The load stays pending until the test calls Loaded or Failed.
  void Load(platform::AdHandle ad, const platform::AdRequest&) override { Record("load", ad); }
  void Show(platform::AdHandle ad) override { Record("show", ad); }
  void Hide(platform::AdHandle ad) override { Record("hide", ad); }
  // The entry stays in `ads_`, so a late event can still be fired at a destroyed ad and Newest can
  // still return it.
  void Destroy(platform::AdHandle ad) override { Record("destroy", ad); }
  void SetPosition(platform::AdHandle ad, platform::AdPosition position) override {
    Record("move", ad);
    // Record has just pushed its line, so back() is that line: "move live/banner" becomes "move
    // live/banner TopLeft".
    calls.back() += " " + PositionName(position);
  }

  // The newest ad made for `unitId`.
  platform::AdHandle Newest(const std::string& unitId) const {
    // The map is ordered by id and ids only grow, so the reverse walk meets the latest ad first
    // when a unit id was requested several times.
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it) {
      if (it->second.unitId == unitId) return platform::AdHandle{it->first};
    }
    return {};
  }
  platform::AdHandle Newest() const {
    return ads_.empty() ? platform::AdHandle{} : platform::AdHandle{ads_.rbegin()->first};
  }

  // Events, delivered now on this thread. A copy of the handler runs, so it may make new ads.
  void Loaded(platform::AdHandle ad) { Fire(ad).loaded(); }
  void Failed(platform::AdHandle ad) { Fire(ad).failedToLoad(platform::AdError{3, "No fill."}); }
  void Closed(platform::AdHandle ad) { Fire(ad).closed(); }
  void Reward(platform::AdHandle ad, double amount, const std::string& type) {
    Fire(ad).userEarnedReward(platform::AdReward{amount, type});
  }
  void Loaded(const std::string& unitId) { Loaded(Newest(unitId)); }
  void Failed(const std::string& unitId) { Failed(Newest(unitId)); }
  void Closed(const std::string& unitId) { Closed(Newest(unitId)); }

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

 private:
  platform::AdHandle Create(const std::string& description, const std::string& unitId) {
    calls.push_back("create " + description);
    const std::uint64_t id = nextId_++;
    ads_[id] = Ad{unitId, {}};
    return platform::AdHandle{id};
  }
  // An unknown handle is written as "<no ad>" instead of throwing, so a stray call turns up in the
  // test's expected list.
  void Record(const char* verb, platform::AdHandle ad) {
    auto it = ads_.find(ad.id);
    calls.push_back(std::string(verb) + " " + (it == ads_.end() ? "<no ad>" : it->second.unitId));
  }
  platform::AdEvents Fire(platform::AdHandle ad) const { return ads_.at(ad.id).events; }

  std::map<std::uint64_t, Ad> ads_;
  std::uint64_t nextId_ = 1;
};

// A later Load or Show overwrites the listener of the earlier one, whatever its unit id, so an
// event reaches the latest caller only.
class ScriptedVideoAdNetwork final : public platform::VideoAdNetwork {
 public:
  std::vector<std::string> calls;  // "initialize <game id> test|live", "load <unit>", ...
  platform::VideoInitListener init;
  platform::VideoLoadListener load;
  platform::VideoShowListener show;

  void Initialize(const std::string& gameId, bool testMode,
                  platform::VideoInitListener listener) override {
    calls.push_back("initialize " + gameId + (testMode ? " test" : " live"));
    init = std::move(listener);
  }
  void Load(const std::string& unitId, platform::VideoLoadListener listener) override {
    calls.push_back("load " + unitId);
    load = std::move(listener);
  }
  void Show(const std::string& unitId, platform::VideoShowListener listener) override {
    calls.push_back("show " + unitId);
    show = std::move(listener);
  }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

class RecordingNativeClass final : public platform::NativeClass {
 public:
  explicit RecordingNativeClass(std::string name) : name_(std::move(name)) {}
  const std::string& name() const override { return name_; }
  // Builds an owned string, since the viewed text need not outlive the call.
  void CallStatic(std::string_view operation) override { calls.emplace_back(operation); }

  std::vector<std::string> calls;

 private:
  std::string name_;
};

}  // namespace shelter::testing
