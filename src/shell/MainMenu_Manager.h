// MainMenu_Manager: the menu scene's main panel and its sub-panels (selection, rate us, patch
// notes, credits, exit), a click sound on every button, and the version labels.
//
// Who calls it: the engine at creation (the version labels); the scene's buttons call the
// handlers, all without arguments.
// Depends on: the configuration ("app.version", "links.store_details", "app.package"), the
// device (store page, quit), NumberText (how a number reads on a label), engine AudioSource.
// Never: shows a version it could not read: a version text that is not a plain decimal number
// ("1.2" is, "1.2.3" is not) leaves the three labels with their scene texts and logs a warning.
// Design decision: every handler plays the click before anything else, so a missing click
// source stops the handler before it changes a panel, opens a page or quits; the cost is that
// a scene without the click sound has dead buttons (each press logs one error line naming it).
#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace shelter {

class MainMenu_Manager : public Component {
 public:
  Ref<Text> VersionText;             // "Demo Version v" + appVersion
  Ref<Text> PatchNotesText;          // "Patch Notes v" + (appVersion + 0.1)
  Ref<Text> PatchNotesHeading_Text;  // the same, then " (Coming Soon)"
  Ref<GameObject> Main_Panel;
  Ref<GameObject> Selection_Panel;
  Ref<GameObject> Exit_Panel;
  Ref<GameObject> RateUs_Panel;
  Ref<GameObject> PatchNotes_Panel;
  Ref<GameObject> CreditsScreen;
  float appVersion = 0.0f;  // the application's version as a number, set at creation
  Ref<AudioSource> BtnClick_Sound;

  void Awake() override;

  void Play_Btn();
  void SelectionPanelBack_Btn();
  void RateUs_Btn();
  void RateUsNow_Btn();
  void RateUsLater_Btn();
  void Credits_Btn();
  void CreditsBack_Btn();
  void PatchNotes_Btn();
  void PatchNotesBack_Btn();
  void Exit_Btn();
  void ExitYES_Btn();
  void ExitNO_Btn();
  void Profile_Btn();
  void Settings_Btn();
  void Cat_Gameplay();
  void Dog_Gameplay();
  void Share_Btn();
  void JoinDiscord_Btn();

  // The game's own store page: the store's app-details address followed by the package
  // identifier, percent-encoded so an identifier cannot change the address around it.
  static std::string StorePageAddress();

 private:
  void Click();
  void ShowMain(bool visible);
};

}  // namespace shelter
