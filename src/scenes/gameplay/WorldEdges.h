// WorldEdges: what closes the world around the roads the game uses - a fence with a row of
// trees along the far verge and both ends of the road, a fence along the road's south side
// outside the compound wall, and the fall guard that puts anything below the ground back.
//
// Who calls it: ShelterPlace (the fences), GameplayScene (the guard, once the ambulance exists).
// Depends on: ShelterProps (solid shapes with colliders), ShownModel (the fence panels and the
// trees are drawn as models, the shapes standing in for them), FallGuard.
// Never: changes the compound: its outer wall and gate are ShelterPlace's.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class FallGuard;

class WorldEdges {
 public:
  // The outside ground the fences close: x from -kHalfWidth to kHalfWidth, z from the
  // compound's north wall to kFarEdge.
  static constexpr float kHalfWidth = 60.0f;
  static constexpr float kNearEdge = 31.0f;
  static constexpr float kFarEdge = 93.0f;

  static void BuildFences(Transform& root);
  static FallGuard& BuildGuard(Transform& root);
};

}  // namespace shelter
