// WashStation: the bath's wash station, on every level - WashDogHandler with its tub, the tools
// on the bench beside it (each with an outline), the water, foam, sponge and air effects, the
// two close-up cameras and the wash buttons on a canvas of its own. The dog to wash and its way
// to the tub are the level's (Level 4).
//
// Who calls it: GameplayScene::Build, once the director and the place exist, before the levels.
// Depends on: SceneWiring, ShelterProps, UiBuilder; animals (WashDogHandler).
// Never: decides the wash order; the handler lights the next tool and hides each finished
// step's button, the stacked buttons show the player which step comes next.
// Design decision: the five buttons lie on one spot, first step on top, so hiding a finished
// step's button uncovers the next (rinse, shampoo, sponge, dryer, second rinse); the cost is
// that a step's button stays up, and can be tapped again, while the step runs.
#pragma once

#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class WashStation {
 public:
  static constexpr const char* kCanvas = "WashCanvas";
  // The tub stands in the middle of the bath (x -26..-12, z -12..0; doorway east at z -6).
  static constexpr Vector3 kTub{-20.0f, place::kFloor, -6.0f};

  // Also stores the parts in w.wash.
  static WashParts Build(SceneWiring& w);
};

}  // namespace shelter
