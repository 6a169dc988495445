// CageResident: the animal that lives in a cage place from an earlier day. The place's record
// in the store says whether it holds an animal, but not which one, so a resident is drawn
// sitting on the bed of every place whose record says so when the scene starts, and put away
// as soon as an animal moves in during this play (that animal is the one shown then).
//
// Who calls it: the engine (Start); the scene's move-in wiring (Arrived), through
// CageBlocks::BindMoveIn.
// Depends on: animals (AnimalStatsHandler's stored record).
// Never: touches the record or the needs; it only shows or hides its model, which has no
// collider, so nothing the player or an animal does meets it.
// Design decision: the record is read once, at Start, after every place restored itself; an
// arrival that came earlier in the same start-up (a level's root bringing its dog in) wins.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class AnimalStatsHandler;

class CageResident : public Component {
 public:
  Ref<AnimalStatsHandler> place;
  Ref<GameObject> model;

  void Start() override;
  void Arrived();

 private:
  bool arrived_ = false;
};

}  // namespace shelter
