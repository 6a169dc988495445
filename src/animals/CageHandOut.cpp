/*
 * Reveals one unclaimed place per call, or hides all three without touching their keys, so a
 * hidden place stays claimed.
 */
#include "animals/CageHandOut.h"

namespace shelter {

void CageHandOut::OfferFirstFree(const std::array<Ref<GameObject>, 3>& places, KeyFor keyFor) {
  for (int index = 0; index < static_cast<int>(places.size()); ++index) {
    const std::string key = keyFor(index);
    // Keys 1, 0, 0 skip index 0 and show index 1.
    if (Prefs().GetInt(key) != 0) continue;
    places[static_cast<std::size_t>(index)]->SetActive(true);
    Prefs().SetInt(key, 1);
    return;
  }
}

void CageHandOut::HideAll(const std::array<Ref<GameObject>, 3>& places) {
  for (const Ref<GameObject>& place : places) place->SetActive(false);
}

}  // namespace shelter
