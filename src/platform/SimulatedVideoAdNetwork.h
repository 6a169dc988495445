// SimulatedVideoAdNetwork: the second ad network as a local stand-in — initialisation, video
// units that fill or fail as configured, and a full-screen video card per show.
//
// Owns: whether it is initialised, which units have an ad loaded, the card on screen, the
// fill draw, the worker thread.
// Depends on: DelayedWorker, SimulatedAdSettings, AdDisplay (the game draws its card), Log.
// Never: calls a listener while holding its lock. Answers to requests (initialisation, loads,
// refused shows) arrive on the worker thread after the latency; what follows the card on
// screen (started, completed) arrives at once.
// Rules: an empty game id or `initialize_fails` fails initialisation; loads before it has
// completed fail; a show needs a loaded unit and uses its ad up (load again before the next
// show); one card at a time; closing a video before it has played out completes it as
// skipped.
// Design decision: the test-mode flag is kept and reported but changes nothing — a stand-in
// network has no live ads to protect.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "platform/AdDisplay.h"
#include "platform/DelayedWorker.h"
#include "platform/SimulatedAdSettings.h"
#include "platform/VideoAdNetwork.h"

namespace platform {

class SimulatedVideoAdNetwork final : public VideoAdNetwork, public AdDisplay {
 public:
  explicit SimulatedVideoAdNetwork(SimulatedAdSettings settings);
  ~SimulatedVideoAdNetwork() override;

  void Initialize(const std::string& gameId, bool testMode, VideoInitListener listener) override;
  void Load(const std::string& unitId, VideoLoadListener listener) override;
  void Show(const std::string& unitId, VideoShowListener listener) override;

  AdScreenState Snapshot() const override;
  void CloseCard() override;

  bool initialized() const;
  bool testMode() const;
  std::string gameId() const;
  bool WaitIdle(DelayedWorker::Clock::duration timeout) { return worker_.WaitIdle(timeout); }

 private:
  struct Card {
    std::uint64_t id = 0;
    std::string unitId;
    VideoShowListener listener;
    DelayedWorker::Clock::time_point shownAt;
  };

  void RefuseShow(const std::string& unitId, VideoShowListener listener, VideoShowError error,
                  std::string message);
  void Close(std::uint64_t cardId);

  const SimulatedAdSettings settings_;
  mutable std::mutex mutex_;
  bool initialized_ = false;
  bool testMode_ = false;
  std::string gameId_;
  std::set<std::string> loaded_;
  std::optional<Card> card_;
  std::uint64_t nextCardId_ = 1;
  std::mt19937 fillDraw_;
  DelayedWorker worker_;  // last: stopped first, while everything above still exists
};

}  // namespace platform
