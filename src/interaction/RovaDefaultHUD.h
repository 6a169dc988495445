// RovaDefaultHUD: the kit's heads-up display - the aiming reticle, the hint for what the player
// looks at, the open journal and the playing audio diary.
//
// Who calls it: the engine (Update); the gameplay director and the office computer show and
// hide `RectileObject` (found through RovaCore's HUDContainer).
// Depends on: RovaInteractionManagerScript (what can be done now), GameManager (its on-screen
// interaction button), engine UI (Image, Text).
// Never: shows or hides RectileObject itself - that is the game's; the HUD only switches the
// reticle between its resting and its active look.
// Design decision: the reticle is activated when the interact input would do something, and
// each activation first shows the director's interaction button and each deactivation first
// hides it, from this Update; so on a phone the button appears exactly while there is
// something to use, and the transitions happen once, not every frame.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Message.h"

namespace shelter {

class RovaDefaultHUD : public Component {
 public:
  Ref<GameObject> RectileObject;  // the aiming reticle (the game hides and shows it)
  Ref<Image> reticleImage;        // its picture; on RectileObject when empty
  Ref<Text> hintText;
  Ref<GameObject> hintPlate;  // the prompt's dark backing, shown while there is a prompt
  // The hint as a prompt: "Press E to pick up" with the interact key's name, or "Tap Use to
  // pick up" with the on-screen button's caption when the player last used a touch screen.
  // Empty: the hint alone.
  std::string promptKey;
  std::string promptButton = "Use";
  std::string promptPadButton = "X";  // the gamepad's interact button
  Ref<GameObject> journalPanel;
  Ref<Text> journalTitleText;
  Ref<Text> journalBodyText;
  Ref<Text> journalPageText;
  Ref<Text> audioDiaryText;

  Vector2 restingReticleSize{14.0f, 14.0f};
  Vector2 activeReticleSize{34.0f, 34.0f};
  Color restingReticleColor{1.0f, 1.0f, 1.0f, 0.7f};
  Color activeReticleColor{1.0f, 0.85f, 0.2f, 1.0f};

  void Awake() override;
  void Update() override;

  bool isReticleActive() const { return reticleActive_; }

 private:
  bool PanelOverCentre() const;
  void ActivateReticle();
  void DeactivateReticle();
  void ShowReticleLook(bool active);
  void ShowJournalAndDiary();
  // "Press E to pick up the box", kept with its parts for the player's language.
  platform::Message Prompt(const std::string& hint) const;

  bool reticleActive_ = false;
};

}  // namespace shelter
