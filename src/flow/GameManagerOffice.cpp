// GameManager: leaving the office computer, as accepting the day's task does.
#include "flow/GameManager.h"
#include "interaction/RovaInputManager.h"

namespace shelter {

void GameManager::toggleOfficeComputer_OFF() {
  mobileControls->SetActive(true);
  mainGameplayScreen->SetActive(true);
  officeComputerGUI->SetActive(false);
  KitReticle().SetActive(true);
  // The kit sees its close button go down in the next frame and undocks the player then.
  Ref<RovaInputManager> input = RovaInputManager::Instance();
  input->UndockBtnIsPressed();
  input->UndockBtnIsResleased();
}

}  // namespace shelter
