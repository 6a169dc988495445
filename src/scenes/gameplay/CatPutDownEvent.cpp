/*
 * Narrows a put-back event that several places listen to down to this one's onPutDown.
 */
#include "scenes/gameplay/CatPutDownEvent.h"

#include "interaction/RovaInteractionManagerScript.h"

namespace shelter {

void CatPutDownEvent::CatPutBack() {
  const Ref<RovaInteractionManagerScript> manager = RovaInteractionManagerScript::Instance();
  if (!manager || manager->currentPutbackObject.get() != &gameObject() || (once && fired_)) return;
  // Set before Invoke, so with once a listener that re-enters here is turned away above.
  fired_ = true;
  onPutDown.Invoke(*this, "onPutDown");
}

}  // namespace shelter
