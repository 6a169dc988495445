// adLoadingCanvas: hides the ad-loading overlay (adLoadingBG, the object it sits on) five
// seconds of real time after each time it was shown, whether or not an ad appeared — so the
// overlay also goes away while the game is paused.
//
// On the overlay; the ads facade shows the overlay. Showing it again while it is shown does not
// restart the five seconds.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class adLoadingCanvas : public Component {
 public:
  static constexpr double kShownSeconds = 5.0;

  void OnEnable() override;

 private:
  Routine HideLater();
};

}  // namespace shelter
