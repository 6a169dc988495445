// CageBlocks: the cage places of both blocks (a bed, a food and a water bowl, the needs
// with their world-space stats panel, the resident drawn from an earlier day, a hidden put-down
// marker each) and the dog block itself:
// its handler, the resident dogs' bowl triggers, the hall zone that shows the first room's door,
// a point in the hall before each room and the barred fronts of the rooms (the cat block's
// too, through BarredFronts). What the feeding levels and the new dog of level 9
// add to the block is DogFeeding's and DogIntake's.
//
// Who calls it: GameplayScene, after the place and the HUD; CatCageLevel builds the cat block's
// row with BuildCageRow.
// Depends on: SceneWiring, ShelterProps, UiBuilder; animals (AnimalStatsHandler, DogCageHandler).
// Never: decides when an animal is fed or placed; the cage handlers and the director do.
#pragma once

#include <string>

#include "engine/ui/UiEvent.h"
#include "scenes/gameplay/SceneWiring.h"

namespace shelter {

class AnimalStatsHandler;

class CageBlocks {
 public:
  // Three cage places 6 m apart along a block, each with its hidden put-down marker.
  struct CageRow {
    Ref<Transform> places[3];
    Ref<GameObject> putDowns[3];
  };

  static void Build(SceneWiring& w);

  // One cage place at `at` facing west, with its needs and stats panel; `model` ("Dog" or
  // "Cat") is what its resident from an earlier day looks like.
  static AnimalStatsHandler& CagePlace(Transform& block, const std::string& name, Vector3 at,
                                       const std::string& model);
  static CageRow BuildCageRow(Transform& block, const std::string& placeName,
                              const std::string& putDownName, float firstZ,
                              const std::string& model);

  // The barred front (`model`) of each of a block's three rooms, where it opens onto the hall.
  static void BarredFronts(const Ref<GameObject> (&rooms)[3], const std::string& model);

  // An animal moving into `place` when `event` fires: the place receives it (needs drawn
  // afresh, panel shown) and the resident drawn from an earlier day makes way.
  static void BindMoveIn(UiEvent<>& event, AnimalStatsHandler& place);
};

}  // namespace shelter
