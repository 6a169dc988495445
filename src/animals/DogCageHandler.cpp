/*
 * Hides bowl triggers once at creation, according to the stored level, and passes cage requests on
 * to CageHandOut with the same three put-down places.
 */
#include "animals/DogCageHandler.h"

#include "animals/CageHandOut.h"
#include "flow/ProgressKeys.h"

namespace shelter {

namespace {
constexpr int kLunaLevel = 1;   // Luna's bowl triggers are off at this level
constexpr int kBellaLevel = 5;  // Bella's at this one
}  // namespace

void DogCageHandler::Awake() {
  // Read only here, so a level stored later changes nothing on this instance. At level 3, neither
  // dog's triggers are touched.
  const int level = ProgressKeys::StoredLevel();
  if (level == kLunaLevel) {
    Water_Luna_Trigger->SetActive(false);
    Food_Luna_Trigger->SetActive(false);
  } else if (level == kBellaLevel) {
    Water_BELLA_Trigger->SetActive(false);
    Food_Bella_Trigger->SetActive(false);
  }
}

void DogCageHandler::EnableFreeDogPosition() {
  CageHandOut::OfferFirstFree({PutDogPos_Cage0, PutDogPos_Cage1, PutDogPos_Cage2},
                              &ProgressKeys::DogCageFreeKey);
}

void DogCageHandler::DiableAllDogPositions() {
  CageHandOut::HideAll({PutDogPos_Cage0, PutDogPos_Cage1, PutDogPos_Cage2});
}

}  // namespace shelter
