// OfficeOffersScreen: the office computer's adoption and sale screen - the list of offers (one
// per kind of offer; the entries decide by the level which of them show), the template a new
// adoption offer is copied from, the "no offers" line, and the information screens an offer's
// buttons open (adoption, an animal on its way, a sale).
//
// Who calls it: OfficeComputerGui, once the screen object exists (Computer/Screen/AdoptPets);
// the information screens lie on the desktop `screen`, over every screen.
// Depends on: office (ComputersManager, PetOfferEntry), UiBuilder, OfficeComputerStyle.
// Never: decides which offer shows at which level; PetOfferEntry does.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class ComputersManager;

class OfficeOffersScreen {
 public:
  static void Build(Transform& screen, GameObject& adopt, ComputersManager& computer);
};

}  // namespace shelter
