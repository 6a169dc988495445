// InteractionFixture: a headless shelter corner for the interaction kit's tests - a floor, the
// kit's input manager, interaction manager and player (from the kit's own templates), and
// makers for pickups, put-back places, inventory items and docks placed in front of the eye.
//
// The player stands at the origin facing +z with the eye 1.6 m up; Face(yawDegrees) turns the
// body so the centre ray meets what was placed at that heading. Everything the flow fixture
// offers (director, services, labels, prefs, log) is there too.
#pragma once

#include <string>

#include "interaction/RovaInputManager.h"
#include "interaction/RovaInteractableDockScript.h"
#include "interaction/RovaInteractableInventoryScript.h"
#include "interaction/RovaInteractablePickupScript.h"
#include "interaction/RovaInteractionManagerScript.h"
#include "interaction/RovaPlayerController.h"
#include "interaction/RovaPutBackScript.h"
#include "support/FlowFixture.h"

namespace shelter::test {

class InteractionFixture : public FlowFixture {
 protected:
  static constexpr float kEyeHeight = 1.6f;

  InteractionFixture();

  // The kit's three working parts, made once by the constructor.
  RovaInputManager& input() const { return *input_; }
  RovaInteractionManagerScript& manager() const { return *manager_; }
  RovaPlayerController& player() const { return *player_; }

  // A point at eye height `distance` metres away at heading `yawDegrees` (0 = +z, 90 = +x).
  static Vector3 Ahead(float distance, float yawDegrees = 0.0f);
  void Face(float yawDegrees);

  // A box of 0.4 m with a gravity-free body, so it stays where it is put.
  RovaInteractablePickupScript& Pickup(const std::string& name, const Vector3& at);
  RovaPutBackScript& Place(const std::string& name, const Vector3& at, float distance,
                           GameObject* madeFor);
  RovaInteractableInventoryScript& Item(const std::string& name, const Vector3& at,
                                        eInventoryItems kind, bool stackable);
  RovaInteractableDockScript& Dock(const Vector3& at, bool smooth);

  // Presses and releases an input in one call, then steps the frame that handles it.
  void Tap(eRovaInput button);
  // The object held now (nullptr when the hand is empty).
  GameObject* Held() const { return manager().currentHeldObject.get(); }

 private:
  Ref<RovaInputManager> input_;
  Ref<RovaInteractionManagerScript> manager_;
  Ref<RovaPlayerController> player_;
};

}  // namespace shelter::test
