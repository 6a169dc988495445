// GameManager: entering and leaving the office computer, its statistics view, and the adoption and
// selling hand-over to the delivery van (the office folder's operations on the director).
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "interaction/RovaInputManager.h"
#include "office/BalanceFormat.h"
#include "office/ComputersManager.h"

namespace shelter {

namespace {

constexpr double kRecievePetInfoDelay = 1.0;  // seconds of game time after the press

}  // namespace

void GameManager::toggleOfficeComputer_ON() {
  mobileControls->SetActive(false);
  mainGameplayScreen->SetActive(false);
  officeComputerGUI->SetActive(true);
  computersManager->CheckForNotifications(false);
  KitReticle().SetActive(false);
}

// Leaving the computer, as the close button and accepting the day's task do.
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

void GameManager::ShowUserStatsOnComputerScreen() {
  BalanceText->text = BalanceFormat::Dollars(Prefs().GetInt(coinString));
  DiamondReservesText->text = BalanceFormat::Reserves(Prefs().GetInt(diamondString));
  InterestText->text = BalanceFormat::Dollars(Prefs().GetInt(interestString));
  LoanText->text = BalanceFormat::Dollars(Prefs().GetInt(loanString));
}

void GameManager::InitializePetAdoption() {
  transportVehicleObject->SetActive(true);
  StartRoutine(ShowRecievePetInfo());
}

void GameManager::Initialize_Selling_Pets() {
  transportVehicleObject->SetActive(true);
  StartRoutine(ShowRecievePetSellinginfo());
}

Routine GameManager::ShowRecievePetInfo() {
  co_await WaitSeconds{kRecievePetInfoDelay};
  computersManager->RecievePetInfoScreen->SetActive(true);
}

Routine GameManager::ShowRecievePetSellinginfo() {
  co_await WaitSeconds{kRecievePetInfoDelay};
  computersManager->RecievePet_Selling_Screen->SetActive(true);
}

void GameManager::PetIsCollected() { isPetCollected = true; }

}  // namespace shelter
