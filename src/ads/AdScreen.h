// AdScreen: draws what the ad networks have on screen — a full-screen card for an
// interstitial, rewarded or video ad (with its countdown and a close button) and a strip per
// banner at its screen position — as UI objects under the ad screen's canvas.
//
// Made by AdServices on a kept-alive object with a top-most canvas; reads each display's
// snapshot every frame. Its close button is the player's only way out of a card: it calls
// the display's CloseCard (before a rewarded or video countdown has run out, the button reads
// "Skip" and closing forfeits the reward).
// Object paths, for tests and the script driver: "AdScreen/Card", "AdScreen/Card/Close",
// "AdScreen/Card/Unit", "AdScreen/Card/Countdown", "AdScreen/Strip <id>".
#pragma once

#include <cstdint>
#include <map>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace platform {
class AdDisplay;
struct AdCard;
struct AdStrip;
}  // namespace platform

namespace shelter {

class AdScreen : public Component {
 public:
  // Canvas units per density-independent pixel of the networks' ad sizes.
  static constexpr float kUnitsPerDp = 2.5f;

  void Update() override;

 private:
  void ShowCard(const platform::AdCard* card, platform::AdDisplay* owner);
  void MakeCard();
  void PlaceStrip(const platform::AdStrip& strip);

  Ref<GameObject> card_;
  Ref<Text> unitLabel_;
  Ref<Text> countdownLabel_;
  Ref<Text> closeLabel_;
  platform::AdDisplay* cardOwner_ = nullptr;
  std::map<std::uint64_t, Ref<GameObject>> strips_;
};

}  // namespace shelter
