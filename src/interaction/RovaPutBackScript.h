// RovaPutBackScript: a put-back place - where a carried pickup can be put down (the put-down
// spots of the cages, the hospital table, shelves).
//
// Who calls it: RovaInteractionManagerScript (the put-back ray finds it on its layer and asks
// whether the held object fits); the cage handlers show and hide its object.
// Depends on: RovaInteractableScript (kind PUT_BACK, interactionDistance), engine Collider,
// RovaLayers.
// Never: moves the object put down; the interaction manager places it on this transform.
// Design decision: fitting is by name only - the pickup's name up to its first blank or
// opening parenthesis - so every copy of a template ("Dog 2", "Dog(Clone)") fits the place made
// for "Dog", while a different letter case does not.
#pragma once

#include <string>

#include "interaction/RovaInteractableScript.h"

namespace shelter {

class RovaPutBackScript : public RovaInteractableScript {
 public:
  RovaPutBackScript() : RovaInteractableScript(eInteractionType::PUT_BACK) {}

  Ref<GameObject> myPickupObject;  // the pickup this place was made for
  std::string objectNameToMatch;

  void Awake() override;

  static std::string generateMatchStringFromObject(const GameObject& object);
  bool putBackMatchesObject(const GameObject& object) const;
  void assignMatchingForObject(const GameObject& object);

  std::string HintText() const override;
};

}  // namespace shelter
