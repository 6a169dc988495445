// AdDisplay: what a simulated ad network has on screen right now, for the game to draw.
//
// Owns: the snapshot types (full-screen cards, banner strips) and the player's one action on
// a card: closing it (before a rewarded card's countdown has run out, closing is skipping).
// Depends on: AdNetwork (sizes, positions).
// Never: draws. The network keeps the state; the game's ad screen turns each frame's snapshot
// into UI objects, so the windowed game shows the ads and tests can find them in the UI tree.
// Design decision: a snapshot is a copy taken under the network's lock, so the main loop
// reads a consistent picture while events change the state on the network's thread; the
// cost is a few small allocations per frame while something is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace platform {

enum class AdCardKind { Interstitial, Rewarded, Video };

struct AdCard {
  std::uint64_t id = 0;
  AdCardKind kind = AdCardKind::Interstitial;
  std::string unitId;
  // Seconds until a rewarded card pays (or a video has played out); 0 for interstitials.
  double secondsLeft = 0.0;
};

struct AdStrip {
  std::uint64_t id = 0;
  std::string unitId;
  AdSize size;
  AdPosition position = AdPosition::Top;
};

struct AdScreenState {
  std::vector<AdCard> cards;  // oldest first; the last one is on top
  std::vector<AdStrip> strips;
};

class AdDisplay {
 public:
  virtual ~AdDisplay() = default;

  virtual AdScreenState Snapshot() const = 0;
  // Closes the top card (nothing when none is shown). Its events follow on the network's
  // thread: a rewarded card pays only when its countdown has run out.
  virtual void CloseCard() = 0;
};

}  // namespace platform
