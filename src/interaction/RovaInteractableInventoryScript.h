// RovaInteractableInventoryScript: an inventory item - something the put-in-inventory input
// stores (food and water containers, tools, the kit's sample keys and batteries).
//
// Who calls it: RovaInteractionManagerScript (putObjectIntoInventory), the inventory manager
// (kind, stackable), the menu (its name).
// Depends on: RovaInteractableScript (kind INVENTORY), RovaInventoryManagerScript's kinds.
// Never: stores itself; the put-in-inventory input of the interaction manager does that.
// Design decision: an item may share its object with a pickup, so the player can carry a
// container and then stow it; the look-at ray sees the first of the two components.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "interaction/RovaInteractableScript.h"
#include "interaction/RovaInventoryManagerScript.h"

namespace shelter {

class RovaInteractableInventoryScript : public RovaInteractableScript {
 public:
  RovaInteractableInventoryScript() : RovaInteractableScript(eInteractionType::INVENTORY) {}

  eInventoryItems inventoryItemType = eInventoryItems::KEYCARD;
  bool stackable = false;
  std::string itemName;  // the menu's name for this one; the kind's name when empty
  // Played once when stored; the interaction manager's default sound when empty.
  std::shared_ptr<AudioClip> inventorySound;

  std::string HintText() const override;
};

}  // namespace shelter
