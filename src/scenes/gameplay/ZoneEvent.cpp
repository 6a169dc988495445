/*
 * Filters entering objects by tag, latching fired_ before it invokes the calls bound to onEnter.
 */
#include "scenes/gameplay/ZoneEvent.h"

#include "engine/physics/Collider.h"

namespace shelter {

void ZoneEvent::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(triggerTag) || (once && fired_)) return;
  fired_ = true;
  onEnter.Invoke(*this, "onEnter");
}

}  // namespace shelter
