/*
 * Switches on the tutorial's outlines, trails and pet information screen as their triggers arrive.
 * Each Show method hands its flag and its effects to ShowOnce, which keeps the flags in the prefs
 * store, so a hint already shown stays off in later sessions. DisbaleVanPathway goes round that
 * check and acts directly.
 */
#include "flow/TutorialPathWays.h"

#include "flow/GameManager.h"
#include "flow/InteractionOutline_Handler.h"
#include "flow/ProgressKeys.h"

namespace shelter {

void TutorialPathWays::Start() {
  instance = this;
  if (Prefs().GetInt(ProgressKeys::kTutorialNotifications) == 0) {
    Prefs().SetInt(ProgressKeys::kTutorialNotifications, 1);
  }
}

// The template accepts each caller's lambda as it is; its definition can stay in this source file
// because the method is private and used only here.
template <typename Effects>
void TutorialPathWays::ShowOnce(std::string_view flag, Effects effects) {
  // An absent flag reads 0, so a fresh installation gets the hint; a value other than 0 counts as
  // shown.
  if (Prefs().GetInt(flag) != 0) return;
  effects();
  Prefs().SetInt(flag, 1);
}

void TutorialPathWays::ShowOfficeEntrancePathway() {
  ShowOnce(ProgressKeys::kCanShowOfficeEntrance, [this] {
    interactionOutline_Handler->Office_Entrance->SetEnabled(true);
    Footsetp1->SetActive(true);
  });
}

void TutorialPathWays::ShowOfficeComputerPathway() {
  // ShowOnce looks only at this hint's own flag, so the order of the trails depends on the order
  // of the calls.
  ShowOnce(ProgressKeys::kCanShowOfficeComputer, [this] {
    interactionOutline_Handler->Office_Computer->SetEnabled(true);
    Footsetp1->SetActive(false);
    Footsetp2->SetActive(true);
  });
}

void TutorialPathWays::ShowVanPathway() {
  ShowOnce(ProgressKeys::kCanShowVan, [this] {
    interactionOutline_Handler->DeliveryVan->SetEnabled(true);
    Footsetp2->SetActive(false);
    Footsetp3->SetActive(true);
  });
}

void TutorialPathWays::ShowDogCageEntranceDoor() {
  ShowOnce(ProgressKeys::kCanShowDogCageEntranceDoor,
           [this] { interactionOutline_Handler->C0_Entrance->SetEnabled(true); });
}

void TutorialPathWays::ShowDogCageDoor() {
  ShowOnce(ProgressKeys::kCanShowDogCageDoor,
           [this] { interactionOutline_Handler->C0_RoomA->SetEnabled(true); });
}

void TutorialPathWays::ShowPetInCageInfo() {
  // The screen belongs to the director, so GameManager::instance must be set before this hint is
  // triggered.
  ShowOnce(ProgressKeys::kCanShowShowPetInCageInfo,
           [] { GameManager::instance->PetInCageInfoScreen->SetActive(true); });
}

void TutorialPathWays::ShowCuboard() {
  ShowOnce(ProgressKeys::kCanShowShowCuboard,
           [this] { interactionOutline_Handler->Cuboard->SetEnabled(true); });
}

// Repeated calls are harmless to the trails: they set the same three states again.
void TutorialPathWays::DisbaleVanPathway() {
  interactionOutline_Handler->DeliveryVan->SetEnabled(false);
  Footsetp3->SetActive(false);
  Footsetp4->SetActive(true);
}

}  // namespace shelter
