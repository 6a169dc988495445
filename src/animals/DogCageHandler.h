// DogCageHandler: the dog cage block - hands out its three cage places one after another for
// good, and switches off the bowl triggers of the named dogs at the levels that have them.
//
// Who calls it: the engine (creation: the level's trigger switch-off); the scene when the
// player brings a dog to the block (EnableFreeDogPosition) and when the offer ends
// (DiableAllDogPositions); Animal_Physics through GameManager::dogCageHandler (DogCage_0).
// Depends on: the prefs store ("isFree_DogCage0..2", where 1 means handed out, and "Levels").
// Never: writes 0 to a hand-out key, hides the other places when it shows one, or remembers
// which put-down places are shown (a scene load shows them as built).
// Design decision: the hand-out record is the prefs keys alone, read fresh on every request,
// so a place handed out in an earlier run is never offered again; the cost is that each block
// offers at most three places over the life of the installation.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class DogCageHandler : public Component {
 public:
  Ref<GameObject> PutDogPos_Cage0;
  Ref<GameObject> PutDogPos_Cage1;
  Ref<GameObject> PutDogPos_Cage2;

  // The three cage places, each with its AnimalStatsHandler; only DogCage_0 is read by code.
  Ref<Transform> DogCage_0;
  Ref<Transform> DogCage_1;
  Ref<Transform> DogCage_2;

  Ref<GameObject> Water_Luna_Trigger;
  Ref<GameObject> Food_Luna_Trigger;
  Ref<GameObject> Water_BELLA_Trigger;
  Ref<GameObject> Food_Bella_Trigger;

  void Awake() override;

  void EnableFreeDogPosition();
  void DiableAllDogPositions();
};

}  // namespace shelter
