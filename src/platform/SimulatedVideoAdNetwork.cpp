/*
 * Plays the part of a video ad network with one card on screen at a time. Initialize, Load and
 * Show decide or record their outcome under the mutex and post the listener calls to the worker,
 * so listeners run there without the lock. A unit goes from Load into the loaded set, Show takes
 * it out and turns it into the current card, and Close ends that card by hand or by timer. Load
 * and Show succeed only once the worker has marked the network initialised.
 */
#include "platform/SimulatedVideoAdNetwork.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace platform {
namespace {

// The cast drops any fraction of a clock tick. The seconds must fit the clock's range.
DelayedWorker::Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<DelayedWorker::Clock::duration>(
      std::chrono::duration<double>(seconds));
}

}  // namespace

// The switch has no default label, so a compiler that checks coverage can point out a new value
// without a name. The return after it serves values outside the enum.
std::string_view ToString(VideoInitError error) {
  switch (error) {
    case VideoInitError::Internal: return "Internal";
    case VideoInitError::InvalidArgument: return "InvalidArgument";
    case VideoInitError::AdBlockerDetected: return "AdBlockerDetected";
  }
  return "Unknown";
}

std::string_view ToString(VideoLoadError error) {
  switch (error) {
    case VideoLoadError::Initialization: return "Initialization";
    case VideoLoadError::Internal: return "Internal";
    case VideoLoadError::InvalidArgument: return "InvalidArgument";
    case VideoLoadError::NoFill: return "NoFill";
    case VideoLoadError::Timeout: return "Timeout";
  }
  return "Unknown";
}

std::string_view ToString(VideoShowError error) {
  switch (error) {
    case VideoShowError::NotInitialized: return "NotInitialized";
    case VideoShowError::NotReady: return "NotReady";
    case VideoShowError::VideoPlayerError: return "VideoPlayerError";
    case VideoShowError::InvalidArgument: return "InvalidArgument";
    case VideoShowError::NoConnection: return "NoConnection";
    case VideoShowError::AlreadyShowing: return "AlreadyShowing";
    case VideoShowError::Internal: return "Internal";
  }
  return "Unknown";
}

// The seed is read from settings_, not from the moved-from parameter. This relies on settings_
// being declared before fillDraw_.
SimulatedVideoAdNetwork::SimulatedVideoAdNetwork(SimulatedAdSettings settings)
    : settings_(std::move(settings)), fillDraw_(settings_.seed) {}

// Queued tasks capture this and lock mutex_, so the worker has to stop while the members still
// exist.
SimulatedVideoAdNetwork::~SimulatedVideoAdNetwork() { worker_.Stop(); }

void SimulatedVideoAdNetwork::Initialize(const std::string& gameId, bool testMode,
                                         VideoInitListener listener) {
  {
    std::lock_guard lock(mutex_);
    gameId_ = gameId;
    testMode_ = testMode;
  }
  // With both causes present the empty id wins and InvalidArgument is reported. A failure leaves
  // initialized_ as it was.
  if (gameId.empty() || settings_.initializeFails) {
    const VideoInitError error =
        gameId.empty() ? VideoInitError::InvalidArgument : VideoInitError::Internal;
    const std::string message =
        gameId.empty() ? "the game id is empty" : "initialisation fails as configured";
    worker_.Post(settings_.latency, [listener = std::move(listener), error, message] {
      if (listener.failed) listener.failed(error, message);
    });
    return;
  }
  worker_.Post(settings_.latency, [this, listener = std::move(listener)] {
    {
      std::lock_guard lock(mutex_);
      initialized_ = true;
    }
    if (listener.complete) listener.complete();
  });
}

void SimulatedVideoAdNetwork::Load(const std::string& unitId, VideoLoadListener listener) {
  bool filled = false;
  {
    std::lock_guard lock(mutex_);
    // Drawn for every load, even of a unit that is set to fail, so the random sequence depends
    // only on the order of loads. The draw lies in [0, 1): a rate of 0.25 fills on 0.2 and fails
    // on 0.25.
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(fillDraw_);
    filled = !settings_.IsFailingUnit(unitId) && draw < settings_.fillRate;
  }
  // The lambda is mutable because the answer may still turn filled to false.
  worker_.Post(settings_.latency, [this, unitId, filled, listener = std::move(listener)]() mutable {
    VideoLoadError error = VideoLoadError::NoFill;
    std::string message = "no fill for this unit";
    {
      std::lock_guard lock(mutex_);
      // Checked when the answer is due, not when Load was called, so a load requested while
      // initialisation is pending fills if that completes first.
      if (!initialized_) {
        error = VideoLoadError::Initialization;
        message = "the network is not initialised";
        filled = false;
      } else if (filled) {
        // A set holds a unit once: two filled loads of the same unit still allow one show.
        loaded_.insert(unitId);
      }
    }
    if (filled) {
      if (listener.loaded) listener.loaded(unitId);
    } else if (listener.failed) {
      listener.failed(unitId, error, message);
    }
  });
}

void SimulatedVideoAdNetwork::Show(const std::string& unitId, VideoShowListener listener) {
  std::uint64_t cardId = 0;
  {
    std::lock_guard lock(mutex_);
    // The first check that applies gives the reason. Each refusal returns before the erase below,
    // so it does not use up a loaded ad.
    if (!initialized_) {
      return RefuseShow(unitId, std::move(listener), VideoShowError::NotInitialized,
                        "the network is not initialised");
    }
    if (card_) {
      return RefuseShow(unitId, std::move(listener), VideoShowError::AlreadyShowing,
                        "another video is showing");
    }
    if (settings_.IsFailingShowUnit(unitId)) {
      return RefuseShow(unitId, std::move(listener), VideoShowError::VideoPlayerError,
                        "playback fails as configured");
    }
    if (loaded_.erase(unitId) == 0) {
      return RefuseShow(unitId, std::move(listener), VideoShowError::NotReady,
                        "the unit has no ad loaded");
    }
    cardId = nextCardId_++;
    // The listener is copied, not moved, because its started handler is still needed below.
    card_ = Card{cardId, unitId, listener, DelayedWorker::Clock::now()};
  }
  worker_.Post(DelayedWorker::Clock::duration::zero(), [unitId, started = listener.started] {
    if (started) started(unitId);
  });
  if (settings_.closeAfterSeconds > 0.0) {
    // The timer carries the card's id and is not cancelled when the card is closed earlier; Close
    // ignores an id that is no longer showing.
    worker_.Post(Seconds(settings_.closeAfterSeconds), [this, cardId] { Close(cardId); });
  }
}

// Called with the lock held; the answer goes out on the worker.
void SimulatedVideoAdNetwork::RefuseShow(const std::string& unitId, VideoShowListener listener,
                                         VideoShowError error, std::string message) {
  worker_.Post(settings_.latency,
               [unitId, failed = std::move(listener.failed), error, message = std::move(message)] {
                 if (failed) failed(unitId, error, message);
               });
}

AdScreenState SimulatedVideoAdNetwork::Snapshot() const {
  AdScreenState state;
  std::lock_guard lock(mutex_);
  if (card_) {
    const double shown =
        std::chrono::duration<double>(DelayedWorker::Clock::now() - card_->shownAt).count();
    // With a countdown of 5 s, a card shown for 3.2 s has 1.8 s left; after 7 s it stays at 0.
    state.cards.push_back(AdCard{card_->id, AdCardKind::Video, card_->unitId,
                                 std::max(0.0, settings_.countdownSeconds - shown)});
  }
  return state;
}

void SimulatedVideoAdNetwork::CloseCard() {
  std::uint64_t id = 0;
  {
    std::lock_guard lock(mutex_);
    if (!card_) return;
    // Only the id is taken here, because Close locks the same non-recursive mutex. If another call
    // closes the card in between, Close finds no match and does nothing.
    id = card_->id;
  }
  Close(id);
}

void SimulatedVideoAdNetwork::Close(std::uint64_t cardId) {
  std::optional<Card> closing;
  {
    std::lock_guard lock(mutex_);
    // Keeps a late timer off a newer card: if card 1 was closed by hand and card 2 is showing, the
    // timer for id 1 ends here. It also means a card completes once, even when two closes race.
    if (!card_ || card_->id != cardId) return;
    closing = std::move(card_);
    // Moving from an optional leaves it engaged, so without the reset Show would keep answering
    // AlreadyShowing.
    card_.reset();
  }
  const double shown =
      std::chrono::duration<double>(DelayedWorker::Clock::now() - closing->shownAt).count();
  // With a countdown of 5 s, closing at 3 s is Skipped and closing at exactly 5 s is Completed. A
  // closing timer shorter than the countdown therefore normally ends in Skipped.
  const VideoShowCompletion completion = shown >= settings_.countdownSeconds
                                             ? VideoShowCompletion::Completed
                                             : VideoShowCompletion::Skipped;
  worker_.Post(
      DelayedWorker::Clock::duration::zero(),
      [unitId = closing->unitId, completed = std::move(closing->listener.completed), completion] {
        if (completed) completed(unitId, completion);
      });
}

bool SimulatedVideoAdNetwork::initialized() const {
  // The worker thread writes this flag, so reading it needs the lock too.
  std::lock_guard lock(mutex_);
  return initialized_;
}

bool SimulatedVideoAdNetwork::testMode() const {
  std::lock_guard lock(mutex_);
  return testMode_;
}

// Returns a copy, so the caller's string stays valid when a later Initialize replaces the id.
std::string SimulatedVideoAdNetwork::gameId() const {
  std::lock_guard lock(mutex_);
  return gameId_;
}

}  // namespace platform
