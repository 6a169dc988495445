// RovaObjectTypeLookup: which object template stands for each inventory kind, so a stored item
// can be made again from its kind alone.
//
// Who calls it: code that rebuilds inventory objects from kinds (scene set-up, tests); the
// kit itself writes no save files - everything the game remembers is in the prefs store.
// Depends on: RovaInventoryManagerScript's kinds, engine Prefab.
// Never: invents a template: a kind without one (Bandage, an unknown value) gives the empty
// name and no object.
// Design decision: the names are a fixed table (the game's own), and the templates are looked
// up by that name among the prefabs the scene hands over, so the scene owns what an item looks
// like while the kit owns which name a kind has.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "interaction/RovaInventoryManagerScript.h"

namespace shelter {

class RovaObjectTypeLookup {
 public:
  // "demoKeycard" ... "Dog"; empty for Bandage and for values outside the table.
  static std::string_view TemplateName(eInventoryItems kind);
  // The template among `templates` whose name is the kind's template name, or nullptr.
  static const Prefab* FindTemplate(eInventoryItems kind, const std::vector<Prefab>& templates);
};

}  // namespace shelter
