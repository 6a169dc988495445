/*
 * Turns each OnEnable into one run of the calls bound to onShown.
 */
#include "scenes/gameplay/DogShowEvent.h"

namespace shelter {

void DogShowEvent::OnEnable() { onShown.Invoke(*this, "onShown"); }

}  // namespace shelter
