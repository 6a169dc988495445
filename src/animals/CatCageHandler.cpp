/*
 * Passes the cat places to CageHandOut in index order, which must match the indexes CatCageFreeKey
 * receives, or a key would claim the wrong place.
 */
#include "animals/CatCageHandler.h"

#include "animals/CageHandOut.h"
#include "flow/ProgressKeys.h"

namespace shelter {

void CatCageHandler::EnableFreeDogPosition() {
  CageHandOut::OfferFirstFree({PutCatPos_Cage0, PutCatPos_Cage1, PutCatPos_Cage2},
                              &ProgressKeys::CatCageFreeKey);
}

void CatCageHandler::DiableAllCatPositions() {
  CageHandOut::HideAll({PutCatPos_Cage0, PutCatPos_Cage1, PutCatPos_Cage2});
}

}  // namespace shelter
