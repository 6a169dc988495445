// SimulatedAdNetwork: the first ad network as a local stand-in — banner views, interstitials
// and rewarded ads that fill or fail as configured and answer after a real network's delay.
//
// Owns: every ad's state (format, unit id, size, position, handlers, loading / loaded /
// showing), the cards and strips on screen, the fill draw, the worker thread.
// Depends on: DelayedWorker (every event, and Initialize's completion, arrives on its thread
// after the latency; a closed card's events at once), SimulatedAdSettings, Log.
// Never: calls a handler while holding its lock, so handlers may call back into the network.
// Never shows a banner view by itself: a view appears once it has loaded and Show was called.
// A load fails when its unit id is on the failing list, or by the seeded draw against the
// fill rate; initialisation throws when configured to fail.
// Design decision: what the game no longer needs is forgotten at once — a destroyed ad, an ad
// whose load failed, a closed card — so the game's endless fallback chains (which replace ads
// without destroying them) keep memory flat; later calls on a forgotten ad do nothing.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <vector>

#include "platform/AdDisplay.h"
#include "platform/AdNetwork.h"
#include "platform/DelayedWorker.h"
#include "platform/SimulatedAdSettings.h"

namespace platform {

class SimulatedAdNetwork final : public AdNetwork, public AdDisplay {
 public:
  // What a rewarded card pays once its countdown has run out.
  static constexpr double kRewardAmount = 10.0;
  static constexpr const char* kRewardType = "coins";

  explicit SimulatedAdNetwork(SimulatedAdSettings settings);
  ~SimulatedAdNetwork() override;

  void Initialize(std::function<void()> onComplete) override;
  AdHandle CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;
  AdHandle CreateInterstitial(const std::string& unitId) override;
  AdHandle CreateRewarded(const std::string& unitId) override;
  void Subscribe(AdHandle ad, AdEvents events) override;
  void Load(AdHandle ad, const AdRequest& request) override;
  void Show(AdHandle ad) override;
  void Hide(AdHandle ad) override;
  void Destroy(AdHandle ad) override;
  void SetPosition(AdHandle ad, AdPosition position) override;

  AdScreenState Snapshot() const override;
  void CloseCard() override;

  // Ads the network still keeps (tests, benchmarks: the chains must not pile them up).
  std::size_t liveAds() const;
  // True once no event is pending or being delivered (tests).
  bool WaitIdle(DelayedWorker::Clock::duration timeout) { return worker_.WaitIdle(timeout); }

 private:
  enum class Format { Banner, Interstitial, Rewarded };
  enum class State { Created, Loading, Loaded, Showing };
  struct Ad {
    Format format = Format::Banner;
    std::string unitId;
    AdSize size;
    AdPosition position = AdPosition::Top;
    AdEvents events;
    State state = State::Created;
    bool visible = false;          // banner views: Show was called and Hide not since
    std::uint64_t loadSerial = 0;  // a newer Load drops the answer to an older one
    DelayedWorker::Clock::time_point shownAt;
  };

  AdHandle Create(Format format, const std::string& unitId, AdSize size, AdPosition position);
  void Answer(std::uint64_t id, std::uint64_t loadSerial, bool filled);
  void Close(std::uint64_t id);
  double SecondsLeft(const Ad& ad, DelayedWorker::Clock::time_point now) const;

  const SimulatedAdSettings settings_;
  mutable std::mutex mutex_;
  std::map<std::uint64_t, Ad> ads_;
  std::vector<std::uint64_t> cards_;  // showing full-screen ads, oldest first
  std::uint64_t nextId_ = 1;
  std::mt19937 fillDraw_;
  DelayedWorker worker_;  // last: stopped first, while everything above still exists
};

}  // namespace platform
