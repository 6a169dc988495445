// AmbulanceDrive: getting into and out of the ambulance - hands the controls from the walking
// player to the ambulance's car controller and back, and shows the level's rescue spot.
//
// Who calls it: the engine (creation: the kit's objects are found by name); the scene when
// the player gets in (ActiveAmbulance) or out away from a zone (DeActiveAmbulance).
// Depends on: engine vehicle (CarController on Ambulance), physics (its Rigidbody), the kit's
// created objects (KitObjectNames), the stored level.
// Getting out puts the player beside the driver's door where the ambulance now stands
// (StepOutPoint, which rides with it), facing as the ambulance faces, never where they got in:
// a player who drove away would be stranded there. It shows the kit's save-and-load and input
// managers again (left hidden, the player could never interact again).
// Design decision: the kit's objects are found once, when this component is created, so the
// kit (RovaCore) must come before the ambulance in the scene; the cost of the wrong order is
// empty fields, and every switch of them stops with one error line.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class AmbulanceDrive : public Component {
 public:
  Ref<GameObject> Ambulance;         // carries the car controller and the rigid body
  Ref<GameObject> AmbulanceControl;  // on-screen driving controls
  Ref<GameObject> PlayerControl;     // on-screen walking controls
  Ref<GameObject> AmbulanceCamera;
  Ref<GameObject> PlayerCamera;  // the player object, found by name

  // The kit's objects, found by name.
  Ref<GameObject> RovaDefaultHUD;
  Ref<GameObject> RovaSaveLoadManager;
  Ref<GameObject> RovaInputManager;

  Ref<Transform> StepOutPoint;       // beside the driver's door, a child of the ambulance
  Ref<GameObject> PickRescue;        // rescue spot of level 0
  Ref<GameObject> PickRescuePoint3;  // rescue spot of level 2

  void Awake() override;

  void ActiveAmbulance();
  void ActivateObject();
  void DeActiveAmbulance();
};

}  // namespace shelter
