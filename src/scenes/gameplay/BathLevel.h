// BathLevel: the bath's wash station and level 4, the muddy dog's rescue and bath. The station
// (in the bath on every level) is WashDogHandler with its tub, the tools on the bench beside it
// (each with an outline), the water, foam, sponge and air effects, the two close-up cameras and
// the wash buttons on a canvas of its own. Level 4's root holds the rest: the rescue spot by the
// road with its "Pick" zone, the muddy dog (the director's `PlayerDog`), and the drop-off relay
// that shows `Level5FootSetp`, the trail from the drop-off to the tub.
//
// Who calls it: GameplayScene::Build, once the director, the level roots and the place exist.
// Depends on: SceneWiring, ShelterProps, UiBuilder, ZoneEvent; animals (WashDogHandler,
// AmbulanceHandler's zone tags), the director (DogAnimationChanger).
// Never: decides the wash order; the handler lights the next tool and hides each finished
// step's button, the stacked buttons show the player which step comes next.
// Design decision: the five buttons lie on one spot, first step on top, so hiding a finished
// step's button uncovers the next (rinse, shampoo, sponge, dryer, second rinse); the cost is
// that a step's button stays up, and can be tapped again, while the step runs.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class BathLevel {
 public:
  static constexpr const char* kCanvas = "WashCanvas";

  static void Build(SceneWiring& w);
};

}  // namespace shelter
