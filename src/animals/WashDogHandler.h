// WashDogHandler: the wash and dry station - first rinse, shampoo, sponge, second rinse and
// drying, each showing its effect and close-up for a few seconds of game time, then lighting
// up the next tool (or, after the second rinse, completing the level).
//
// Who calls it: the station's touch buttons (NozzleBtn, ShampooBtn, SpangeBtn, NozzleBtn2,
// DrayerBtn); each start schedules its own end (NozzleOff, Shampooff, SpangeOff, NozzleOff2,
// DrayerOff) as a deferred call by that name.
// Depends on: engine Outline (a tool to use next is lit by enabling its outline), the
// director (Complete), the washed dog's (`PetDog`) animator ("ShakeOff" after each rinse).
// Never: checks the wash order - the lit tool tells the player - or stops a step from being
// started again (a second start schedules a second end; both run).
// Design decision: each step's tool object is destroyed as the step starts and its end is a
// deferred call on game time, so a paused or completed game (time scale 0) holds a step
// where it is; the cost is that a start interrupted by a missing reference, before its end
// was scheduled, never ends.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class WashDogHandler : public Component {
 public:
  Ref<GameObject> Camera;   // close-up while washing
  Ref<GameObject> Camera2;  // close-up while drying
  Ref<GameObject> Nozzle;   // water spray, both rinses
  Ref<GameObject> Shampo;
  Ref<GameObject> Sponge;
  Ref<GameObject> Drayer;

  // The tools in the player's hand; each is destroyed when its step starts.
  Ref<GameObject> PlayerHandNozzle;
  Ref<GameObject> playerhandShampoo;
  Ref<GameObject> playerHandSponge;
  Ref<GameObject> PlayerhandNozzle2;
  Ref<GameObject> PlayerHandDrayer;

  Ref<GameObject> NozzleButton;
  Ref<GameObject> ShampooButton;
  Ref<GameObject> SpangeButton;
  Ref<GameObject> DrayerButton;

  Ref<GameObject> Level5FootSetp;  // trail shown after drying
  Ref<GameObject> PetDog;          // lit up after drying

  void NozzleBtn();
  void ShampooBtn();
  void SpangeBtn();
  void NozzleBtn2();
  void DrayerBtn();

  void NozzleOff();
  void Shampooff();
  void SpangeOff();
  void NozzleOff2();
  void DrayerOff();

 private:
  static void LightUp(const Ref<GameObject>& tool);
  // The washed dog's "ShakeOff": on as a rinse ends, off as any step starts.
  void ShakeOff(bool wet);
};

}  // namespace shelter
