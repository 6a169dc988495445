/*
 * Prepares a put-back place as a trigger on its own layer and decides by a shortened name whether
 * an object fits it.
 */
#include "interaction/RovaPutBackScript.h"

#include "engine/physics/Collider.h"
#include "interaction/RovaLayers.h"

namespace shelter {

void RovaPutBackScript::Awake() {
  RovaInteractableScript::Awake();
  if (Collider* shape = GetComponent<Collider>(); shape != nullptr && !shape->isTrigger) {
    shape->isTrigger = true;
  }
  gameObject().layer = RovaLayers::PutBackObjects();
  if (myPickupObject) assignMatchingForObject(*myPickupObject);
}

std::string RovaPutBackScript::generateMatchStringFromObject(const GameObject& object) {
  const std::string& name = object.name;
  // With neither character in the name, find_first_of gives npos and substr keeps the name whole.
  return name.substr(0, name.find_first_of(" ("));
}

bool RovaPutBackScript::putBackMatchesObject(const GameObject& object) const {
  // Only the object's name is shortened here, so an objectNameToMatch set by hand to "Dog 2"
  // matches nothing.
  return generateMatchStringFromObject(object) == objectNameToMatch;
}

void RovaPutBackScript::assignMatchingForObject(const GameObject& object) {
  objectNameToMatch = generateMatchStringFromObject(object);
}

std::string RovaPutBackScript::HintText() const {
  return interactionText.empty() ? "Put down" : interactionText;
}

}  // namespace shelter
