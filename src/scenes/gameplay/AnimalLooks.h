// AnimalLooks: which model file shows each animal of the levels, so the named animals can be
// told apart (Luna's golden coat and floppy ears, Max's black saddle, Bella's ginger stripes).
//
// Who calls it: ShelterProps::Animal and the cage blocks' residents, for the SkinnedMeshRenderer
// they add. The file is assets/models/<name>.glb; without it (or in a headless run) the
// generated stand-in of the animal's kind is drawn.
#pragma once

#include <string>

namespace shelter {

class AnimalLooks {
 public:
  // The model name for the animal object `name` of kind `kind` ("Dog" or "Cat"); an animal
  // without a look of its own (the cage blocks' residents) gets its kind's resident.
  static std::string ModelFor(const std::string& name, const std::string& kind);
};

}  // namespace shelter
