/*
 * Plays an ad network without any network: each ad is a record under its own id, and the worker
 * delivers load answers and close events after a delay. An interstitial or rewarded ad goes from
 * loading to loaded to showing and is erased when closed; a banner stays until it is destroyed or
 * a load fails. One mutex guards the records, the card stack and the random draws, and the
 * subscriber's callbacks run with it released.
 */
#include "platform/SimulatedAdNetwork.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr int kNoFillCode = 3;

DelayedWorker::Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<DelayedWorker::Clock::duration>(
      std::chrono::duration<double>(seconds));
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings)
    : settings_(std::move(settings)), fillDraw_(settings_.seed) {}

// Queued tasks hold a pointer to this object, so the worker is stopped while the members they use
// still exist.
SimulatedAdNetwork::~SimulatedAdNetwork() { worker_.Stop(); }

void SimulatedAdNetwork::Initialize(std::function<void()> onComplete) {
  // A configured failure is thrown to the caller at once, and onComplete is then never called.
  if (settings_.initializeFails) {
    throw AdNetworkError("simulated ad network: initialisation fails as configured");
  }
  if (onComplete) worker_.Post(settings_.latency, std::move(onComplete));
}

AdHandle SimulatedAdNetwork::CreateBannerView(const std::string& unitId, AdSize size,
                                              AdPosition position) {
  return Create(Format::Banner, unitId, size, position);
}

AdHandle SimulatedAdNetwork::CreateInterstitial(const std::string& unitId) {
  return Create(Format::Interstitial, unitId, {}, AdPosition::Top);
}

AdHandle SimulatedAdNetwork::CreateRewarded(const std::string& unitId) {
  return Create(Format::Rewarded, unitId, {}, AdPosition::Top);
}

AdHandle SimulatedAdNetwork::Create(Format format, const std::string& unitId, AdSize size,
                                    AdPosition position) {
  std::lock_guard lock(mutex_);
  // Ids only count up, so a late task for an erased ad cannot hit a newer one.
  const std::uint64_t id = nextId_++;
  Ad& ad = ads_[id];
  ad.format = format;
  ad.unitId = unitId;
  ad.size = size;
  ad.position = position;
  return AdHandle{id};
}

void SimulatedAdNetwork::Subscribe(AdHandle handle, AdEvents events) {
  std::lock_guard lock(mutex_);
  if (auto it = ads_.find(handle.id); it != ads_.end()) it->second.events = std::move(events);
}

void SimulatedAdNetwork::Load(AdHandle handle, const AdRequest&) {
  std::uint64_t serial = 0;
  bool filled = false;
  {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(handle.id);
    if (it == ads_.end() || it->second.state == State::Showing) return;
    Ad& ad = it->second;
    ad.state = State::Loading;
    // Numbers this request so that only the latest is answered: if a second Load raises the serial
    // to 2 while the first is pending, the answer carrying 1 is dropped.
    serial = ++ad.loadSerial;
    // Drawn at request time, so the outcome of each request follows the order of requests.
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(fillDraw_);
    // With a fill rate of 0.25 a draw of 0.1 fills and one of 0.6 does not. The draw is made even
    // for a failing unit, so that unit does not shift the draws of later requests.
    filled = !settings_.IsFailingUnit(ad.unitId) && draw < settings_.fillRate;
  }
  worker_.Post(settings_.latency,
               [this, id = handle.id, serial, filled] { Answer(id, serial, filled); });
}

void SimulatedAdNetwork::Answer(std::uint64_t id, std::uint64_t loadSerial, bool filled) {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failed;
  {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(id);
    if (it == ads_.end() || it->second.loadSerial != loadSerial ||
        it->second.state != State::Loading) {
      return;
    }
    if (filled) {
      it->second.state = State::Loaded;
      // Copied, not moved, because the ad lives on and may be loaded again.
      loaded = it->second.events.loaded;
    } else {
      failed = std::move(it->second.events.failedToLoad);
      // A failed load ends the ad: later calls with its handle find nothing, and a new one must be
      // created.
      ads_.erase(it);
    }
  }
  // Called after the lock is released, so a callback can call back into this network, for example
  // to show the ad it was told about.
  if (loaded) loaded();
  if (failed) failed(AdError{kNoFillCode, "No fill."});
}

void SimulatedAdNetwork::Show(AdHandle handle) {
  std::lock_guard lock(mutex_);
  auto it = ads_.find(handle.id);
  if (it == ads_.end()) return;
  Ad& ad = it->second;
  if (ad.format == Format::Banner) {
    // A banner may be shown before it has loaded; Snapshot lists it once it is both visible and
    // loaded.
    ad.visible = true;
    return;
  }
  if (ad.state != State::Loaded) {
    Log::Warningf("simulated ad network: show of '{}' ignored: the ad has not loaded", ad.unitId);
    return;
  }
  ad.state = State::Showing;
  ad.shownAt = DelayedWorker::Clock::now();
  cards_.push_back(handle.id);
  // With zero or a negative value no timer is set, and the card stays until CloseCard or Destroy.
  if (settings_.closeAfterSeconds > 0.0) {
    worker_.Post(Seconds(settings_.closeAfterSeconds), [this, id = handle.id] { Close(id); });
  }
}

void SimulatedAdNetwork::Hide(AdHandle handle) {
  std::lock_guard lock(mutex_);
  if (auto it = ads_.find(handle.id); it != ads_.end()) it->second.visible = false;
}

void SimulatedAdNetwork::Destroy(AdHandle handle) {
  std::lock_guard lock(mutex_);
  // Erasing the record also drops its events: a pending load answer finds no ad and returns, and a
  // showing card disappears without a reward or a closed event.
  ads_.erase(handle.id);
  std::erase(cards_, handle.id);
}

void SimulatedAdNetwork::SetPosition(AdHandle handle, AdPosition position) {
  std::lock_guard lock(mutex_);
  if (auto it = ads_.find(handle.id); it != ads_.end()) it->second.position = position;
}

double SimulatedAdNetwork::SecondsLeft(const Ad& ad, DelayedWorker::Clock::time_point now) const {
  if (ad.format != Format::Rewarded) return 0.0;
  const double shown = std::chrono::duration<double>(now - ad.shownAt).count();
  // With a countdown of 5 s, 2 s after showing leaves 3, and 7 s after showing leaves 0 rather
  // than -2.
  return std::max(0.0, settings_.countdownSeconds - shown);
}

AdScreenState SimulatedAdNetwork::Snapshot() const {
  const auto now = DelayedWorker::Clock::now();
  AdScreenState state;
  std::lock_guard lock(mutex_);
  for (const std::uint64_t id : cards_) {
    // Every id in the card stack has a record, since Close and Destroy remove both under one lock
    // and Load refuses a showing ad; at() relies on this.
    const Ad& ad = ads_.at(id);
    const AdCardKind kind =
        ad.format == Format::Rewarded ? AdCardKind::Rewarded : AdCardKind::Interstitial;
    state.cards.push_back(AdCard{id, kind, ad.unitId, SecondsLeft(ad, now)});
  }
  for (const auto& [id, ad] : ads_) {
    if (ad.format == Format::Banner && ad.visible && ad.state == State::Loaded) {
      state.strips.push_back(AdStrip{id, ad.unitId, ad.size, ad.position});
    }
  }
  return state;
}

void SimulatedAdNetwork::CloseCard() {
  std::uint64_t top = 0;
  {
    std::lock_guard lock(mutex_);
    if (cards_.empty()) return;
    top = cards_.back();
  }
  // Close takes the lock itself, so it is called outside the block. If the card went away in
  // between, Close finds nothing to do.
  Close(top);
}

void SimulatedAdNetwork::Close(std::uint64_t id) {
  AdEvents events;
  bool rewarded = false;
  {
    std::lock_guard lock(mutex_);
    auto it = ads_.find(id);
    // The first close wins: when the timer and CloseCard both reach the same ad, the second finds
    // it gone, so its events are sent once.
    if (it == ads_.end() || it->second.state != State::Showing) return;
    // The reward is decided at the moment of closing: a rewarded ad with a 5 s countdown closed
    // after 3 s gives closed but no reward.
    rewarded = it->second.format == Format::Rewarded &&
               SecondsLeft(it->second, DelayedWorker::Clock::now()) <= 0.0;
    events = std::move(it->second.events);
    ads_.erase(it);
    std::erase(cards_, id);
  }
  // The task owns the events, because the ad's record is already erased. The reward is reported
  // before closed, so a listener knows the result by the time the ad closes.
  worker_.Post(DelayedWorker::Clock::duration::zero(), [events = std::move(events), rewarded] {
    if (rewarded && events.userEarnedReward) {
      events.userEarnedReward(AdReward{kRewardAmount, kRewardType});
    }
    if (events.closed) events.closed();
  });
}

std::size_t SimulatedAdNetwork::liveAds() const {
  std::lock_guard lock(mutex_);
  return ads_.size();
}

}  // namespace platform
