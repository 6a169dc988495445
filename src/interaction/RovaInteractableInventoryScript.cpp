/*
 * Builds the store hint: a set interaction text wins, else "Store " is followed by the item's name
 * or its kind's name.
 */
#include "interaction/RovaInteractableInventoryScript.h"

namespace shelter {

std::string RovaInteractableInventoryScript::HintText() const {
  if (!interactionText.empty()) return interactionText;
  const std::string shown =
      itemName.empty() ? std::string(RovaInventoryManagerScript::DisplayName(inventoryItemType))
                       : itemName;
  return "Store " + shown;
}

}  // namespace shelter
