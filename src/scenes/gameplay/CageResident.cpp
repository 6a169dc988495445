/*
 * Start shows the model from the place's record; Arrived hides it, and arrived_ keeps a later
 * Start from undoing that.
 */
#include "scenes/gameplay/CageResident.h"

#include "animals/AnimalStatsHandler.h"

namespace shelter {

void CageResident::Start() {
  if (!place || !model) return;
  model->SetActive(!arrived_ && place->HoldsAnimal());
}

void CageResident::Arrived() {
  arrived_ = true;
  if (model) model->SetActive(false);
}

}  // namespace shelter
