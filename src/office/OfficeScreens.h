// OfficeScreens: the office computer's screens, one row each - the screen's object under the
// computer's desktop, its side-bar button, the heading the top bar shows once it is selected,
// and the ComputersManager field that holds it - in side-bar order.
//
// Who reads it: ComputersManager::DisableAllScreens; the scene's OfficeComputerGui, which builds
// each screen, its side-bar button and the field's reference from the same row.
// Never: says what a screen holds; each screen's content is the scene's.
// Design decision: one table drives the builder, the side bar and the hiding of every screen,
// so a new screen is one row (and its content) and cannot be left out of DisableAllScreens.
#pragma once

#include <array>
#include <string_view>

#include "office/ComputersManager.h"

namespace shelter {

struct OfficeScreen {
  std::string_view name;     // the screen's object: Computer/Screen/<name>
  std::string_view tab;      // its side-bar button: Computer/Screen/Side/<tab>
  std::string_view heading;  // the top bar's heading once it is selected
  Ref<GameObject> ComputersManager::*field;
};

struct OfficeScreens {
  static constexpr std::array<OfficeScreen, 9> kAll{{
      {"Home", "HomeTab", "Home", &ComputersManager::computerOffice_homeScreen},
      {"Notifications", "Notifications", "Notifications",
       &ComputersManager::computerOffice_notificationScreen},
      {"Email", "Email", "Mail", &ComputersManager::computerOffice_emailScreen},
      {"Shop", "Shop", "Shop", &ComputersManager::computerOffice_shopScreen},
      {"Shelter", "Shelter", "Shelter", &ComputersManager::computerOffice_shelterScreen},
      {"AdoptPets", "AdoptPets", "Adoption", &ComputersManager::computerOffice_adoptPetsScreen},
      {"Gallery", "Gallery", "Gallery", &ComputersManager::computerOffice_galleryScreen},
      {"Statistics", "Statistics", "Statistics", &ComputersManager::computerOffice_statisticScreen},
      {"Encyclopedia", "Encyclopedia", "Encyclopedia",
       &ComputersManager::computerOffice_encyclopediaScreen},
  }};
};

}  // namespace shelter
