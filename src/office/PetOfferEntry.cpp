/*
 * Shows or hides an offer by the stored level and carries out its adopt and sell buttons. Both
 * buttons first hand over to the game manager, then destroy the entry. That destruction leads to
 * OnDestroy, which asks the computer to check the adoption list again.
 */
#include "office/PetOfferEntry.h"

#include "flow/GameManager.h"
#include "flow/ProgressKeys.h"
#include "office/ComputersManager.h"

namespace shelter {

void PetOfferEntry::Start() { DecideVisibility(); }

void PetOfferEntry::DecideVisibility() {
  if (visibilityDecided_) return;
  visibilityDecided_ = true;
  const int level = ProgressKeys::StoredLevel();
  a = level;
  if (level == 6) {
    if (is_Adopt) gameObject().SetActive(false);
  } else if (level >= 0 && level <= 9) {
    if (is_2nd_Adopt) gameObject().SetActive(false);
    if (Shop_2) gameObject().SetActive(false);
  }
  // Must follow the range check above, which has just hidden second-shop offers: at level 9 they
  // are switched back on. Levels outside 0 to 9 leave the entry as the scene placed it.
  if (level == 9) {
    if (Shop_1) gameObject().SetActive(false);
    if (Shop_2) gameObject().SetActive(true);
  }
}

void PetOfferEntry::Adopt_Btn() {
  if (is_Adopt) {
    GameManager::instance->InitializePetAdoption();
  } else {
    GameManager::instance->transportVehicleObject->SetActive(true);
  }
  Info_Screen->SetActive(true);
  Destroy(gameObject());
}

void PetOfferEntry::Sell_Pets() {
  GameManager::instance->Initialize_Selling_Pets();
  Destroy(gameObject());
}

void PetOfferEntry::OnDestroy() {
  // While the scene is torn down the director or its computer may already be gone.
  Ref<GameManager> director = GameManager::instance;
  if (!director || !director->computersManager) return;
  director->computersManager->CheckForAdoptPets(true);
}

}  // namespace shelter
