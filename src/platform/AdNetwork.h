// AdNetwork: the first ad network's SDK as the game's ad units use it — banner views,
// interstitials and rewarded ads, each created for a unit id, loaded, shown and destroyed.
//
// Owns: the contract only. SimulatedAdNetwork is the default implementation; tests script a
// double.
// Depends on: nothing.
// Never: promises which thread an event arrives on. Events (loaded, failed to load, closed,
// user earned reward) may come from the network's own thread, so handlers must only set
// atomic flags, log and call the network again; every operation here is thread-safe and may
// be called from inside a handler.
// Design decision: ads are plain handles (an id), not objects. A unit keeps its ads in
// std::atomic<AdHandle> fields that a handler on the network's thread may replace while the
// main loop reads them, with no lock. The cost is that the network decides when an ad's state
// is gone: a destroyed ad, an ad whose load failed and a full-screen ad that was closed are
// spent, and every later call on them is ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// Density-independent pixels, as the network sizes its formats.
struct AdSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const AdSize&, const AdSize&) = default;
};
inline constexpr AdSize kBannerAdSize{320, 50};
inline constexpr AdSize kMediumRectangleAdSize{300, 250};

// A request with no targeting and no extras: the game asks for nothing more.
struct AdRequest {};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  double amount = 0.0;
  std::string type;
};

struct AdHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const AdHandle&, const AdHandle&) = default;
};

// The handlers of one ad; any of them may be empty.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  std::function<void()> closed;                           // full-screen ads
  std::function<void(const AdReward&)> userEarnedReward;  // rewarded ads
};

class AdNetworkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Starts the SDK; throws AdNetworkError when it cannot. onComplete runs on the network's
  // thread once it is ready.
  virtual void Initialize(std::function<void()> onComplete) = 0;

  virtual AdHandle CreateBannerView(const std::string& unitId, AdSize size,
                                    AdPosition position) = 0;
  virtual AdHandle CreateInterstitial(const std::string& unitId) = 0;
  virtual AdHandle CreateRewarded(const std::string& unitId) = 0;

  // Sets the ad's handlers, replacing earlier ones.
  virtual void Subscribe(AdHandle ad, AdEvents events) = 0;
  virtual void Load(AdHandle ad, const AdRequest& request) = 0;
  virtual void Show(AdHandle ad) = 0;
  virtual void Hide(AdHandle ad) = 0;  // banner views
  virtual void Destroy(AdHandle ad) = 0;
  virtual void SetPosition(AdHandle ad, AdPosition position) = 0;  // banner views
};

}  // namespace platform
