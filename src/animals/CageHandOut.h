// CageHandOut: the rule both cage blocks follow to offer a place - the first of the three
// whose hand-out key reads 0, in the order 0, 1, 2, is shown and its key set to 1.
//
// Owns: nothing; a function over three put-down places and a key per place.
// Depends on: the prefs store.
// Never: offers a place whose key reads anything but 0, or writes 0.
// Design decision: the put-down place is shown before its key is written, so a missing place
// (a scene fault, one error line) leaves the place free for the next request instead of
// handing out a place nobody saw; the cost is none, as the game writes in that order anyway.
#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"

namespace shelter {

class CageHandOut {
 public:
  using KeyFor = std::string (*)(int index);

  // Shows the first free place and marks it handed out; nothing when all three are taken.
  static void OfferFirstFree(const std::array<Ref<GameObject>, 3>& places, KeyFor keyFor);
  static void HideAll(const std::array<Ref<GameObject>, 3>& places);
};

}  // namespace shelter
