// CatCageHandler: the cat cage block - hands out its three cage places one after another for
// good, like the dog block.
//
// Who calls it: the scene (EnableFreeDogPosition - the operation keeps the dog block's name -
// and DiableAllCatPositions); the director holds it as catCageHandler for the scene.
// Depends on: the prefs store ("isFree_CatCage0..2", 1 means handed out).
// Never: writes 0 to a hand-out key or hides the other places when it shows one.
// Design decision: the same first-free rule as DogCageHandler, kept in CageHandOut so the two
// blocks cannot drift apart; the cost is one more small header for a three-line rule.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class CatCageHandler : public Component {
 public:
  Ref<GameObject> PutCatPos_Cage0;
  Ref<GameObject> PutCatPos_Cage1;
  Ref<GameObject> PutCatPos_Cage2;

  Ref<Transform> CatCage_0;
  Ref<Transform> CatCage_1;
  Ref<Transform> CatCage_2;

  void EnableFreeDogPosition();
  void DiableAllCatPositions();
};

}  // namespace shelter
