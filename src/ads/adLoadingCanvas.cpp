/*
 * Each enabling starts a real-time wait, after which the object deactivates itself.
 */
#include "ads/adLoadingCanvas.h"

namespace shelter {

void adLoadingCanvas::OnEnable() { StartRoutine(HideLater()); }

Routine adLoadingCanvas::HideLater() {
  co_await WaitRealtime{kShownSeconds};
  gameObject().SetActive(false);
}

}  // namespace shelter
