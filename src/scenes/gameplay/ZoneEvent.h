// ZoneEvent: a trigger zone of the play scene that calls the operations bound to it when an
// object of a given tag enters it - the scene's way to say "when the ambulance reaches the
// drop-off, move the rescued animal" or "when the animal is in its cage, check its bowls".
//
// Who calls it: the engine (trigger reports); the scene binds `onEnter`.
// Depends on: engine physics (trigger enter), engine ui's UiEvent (the bound list).
// Never: decides anything itself: each bound call is the game component's operation; an
// object of another tag changes nothing.
// Design decision: each bound call is guarded on its own, so one that meets a missing
// reference logs one line naming this zone and the others still run. `once` makes a zone
// fire a single time per scene load, as the game's own zones do. Something the player still
// carries does not count (an animal held over a cage place has not moved in): it counts when it
// is put down while still in the zone.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"

namespace shelter {

class ZoneEvent : public Component {
 public:
  std::string triggerTag = "Player";  // who sets it off
  bool once = true;
  UiEvent<> onEnter;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Update() override;

 private:
  void Fire();

  bool fired_ = false;
  std::vector<Ref<GameObject>> carriedIn_;  // entered while carried, not left since
};

}  // namespace shelter
