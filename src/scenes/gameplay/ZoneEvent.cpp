/*
 * Raises onEnter when an object with the trigger tag comes in, but holds back while the player
 * carries it. Such objects wait in carriedIn_ until Update sees one let go; leaving the zone first
 * cancels the wait.
 */
#include "scenes/gameplay/ZoneEvent.h"

#include "engine/physics/Collider.h"
#include "interaction/RovaInteractionManagerScript.h"

namespace shelter {

namespace {

// In the player's hands: the held object or a part of it.
bool Carried(const GameObject& object) {
  const RovaInteractionManagerScript* manager = RovaInteractionManagerScript::Instance().get();
  const GameObject* held = manager != nullptr ? manager->currentHeldObject.get() : nullptr;
  return held != nullptr && object.transform().IsChildOf(held->transform());
}

}  // namespace

void ZoneEvent::OnTriggerEnter(Collider& other) {
  GameObject& object = other.gameObject();
  if (!object.CompareTag(triggerTag) || (once && fired_)) return;
  if (Carried(object)) {
    carriedIn_.emplace_back(object);
    return;
  }
  Fire();
}

void ZoneEvent::OnTriggerExit(Collider& other) {
  std::erase_if(carriedIn_,
                [&](const Ref<GameObject>& in) { return in.get() == &other.gameObject(); });
}

void ZoneEvent::Update() {
  if (carriedIn_.empty()) return;
  // Destroyed objects must go before the loop dereferences them.
  std::erase_if(carriedIn_, [](const Ref<GameObject>& in) { return !in; });
  for (const Ref<GameObject>& in : carriedIn_) {
    if (!Carried(*in)) {
      // Clearing invalidates the loop, hence the return; several objects released together raise
      // one event.
      carriedIn_.clear();
      // Another object may have fired meanwhile.
      if (!(once && fired_)) Fire();
      return;
    }
  }
}

void ZoneEvent::Fire() {
  fired_ = true;
  onEnter.Invoke(*this, "onEnter");
}

}  // namespace shelter
