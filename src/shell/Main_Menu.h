// Main_Menu: the menu scene's way into a level - the one-time privacy consent, the pet choice,
// the level buttons, and the two outside pages (privacy policy, the developer's store page).
//
// Who calls it: the engine at creation (the consent check); the scene's buttons call the
// public operations (ClickLevels with the button's level index, 0 for the first level).
// Depends on: ProgressKeys ("AcceptP", "Levels"), LoadingManager (the change to the play
// scene), AnalyticsManager ("Dog_Mode : ", "Game_Start: "), AdsManager (the interstitial),
// OutsideLinks and the device (addresses from the configuration, opened without a shell).
// Never: waits for the level to load: the load runs behind the loading screen while the event
// and the ad request follow at once, in that order.
// Design decision: the consent panel is skipped only when "AcceptP" is exactly 1, so any other
// stored value (a damaged or foreign entry) asks again; the cost is a repeated question on such
// a store, never a silently assumed consent.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class Main_Menu : public Component {
 public:
  Ref<GameObject> PetScreen;           // choice of the kind of pet
  Ref<GameObject> LevelsScreen;        // the level buttons
  Ref<GameObject> PrivacyPolicyPenal;  // the consent panel, visible when the scene opens
  Ref<GameObject> MainMenu;            // the menu shown once consent is given

  void Awake() override;

  void PrivacyAccept();
  void ViewPrivacy();
  void More();
  void PetDogSelect();
  void LevelsBack();
  void ClickLevels(int levels);
};

}  // namespace shelter
