// ShelterPlace: the walled compound the play scene happens in - the floor at y = -8.11 (walkable
// tiles the navigation mesh is built from), the outer wall with the main gate, the office, the
// dog and cat cage blocks, the bath, the hospital, the yard, the road outside the gate with its
// ambient cars, and the decoration that turns, rolls and scrolls.
//
// Who calls it: GameplayScene, first of the content builders (after the kit's core).
// Depends on: ShelterProps, flow scenery and traffic behaviours.
// Never: places anything a level or a task moves; those live with GameplayScene's builders.
// Design decision: buildings are open boxes of thin wall blocks with three-metre doorways, and
// every doorway has a named marker ("Doorways/OfficeEntrance", ...), so scripts and players walk
// room to room in straight lines; the cost is a plain, boxy look.
#pragma once

#include "engine/Engine.h"

namespace shelter {

// What the other builders hang their things on or point at.
struct ShelterLayout {
  Ref<Transform> root;
  Ref<GameObject> office;
  Ref<GameObject> officeEntrance;  // each entrance and door carries an Outline (off)
  Ref<GameObject> officeDoor0;
  Ref<GameObject> officeDoor1;
  Ref<GameObject> dogBlock;
  Ref<GameObject> dogEntrance;
  Ref<GameObject> dogRooms[3];
  Ref<GameObject> catBlock;
  Ref<GameObject> catEntrance;
  Ref<GameObject> catRooms[3];
  Ref<GameObject> bath;
  Ref<GameObject> bathEntrance;
  Ref<GameObject> hospital;
  Ref<GameObject> hospitalFront;
  Ref<GameObject> hospitalRear;
  Ref<GameObject> mainGate;
  Ref<Collider> gateWalls[3];  // the van drives through these
};

class ShelterPlace {
 public:
  static ShelterLayout Build();
};

}  // namespace shelter
