// RovaInteractableJournalScript: a journal, letter or notice the player reads - interacting
// opens its text on the HUD's journal panel; close or menu puts it away.
//
// Who calls it: RovaInteractionManagerScript (opens it on interact, closes it on close / menu);
// RovaDefaultHUD shows the open one.
// Depends on: RovaInteractableScript (kind JOURNAL), RovaInventoryManagerScript (a read
// journal joins the menu's notes).
// Never: pauses the game; the shelter goes on while the player reads.
// Design decision: pages are plain strings turned with the menu page inputs, so a long letter
// needs no scrolling widget on a phone.
#pragma once

#include <string>
#include <vector>

#include "interaction/RovaInteractableScript.h"

namespace shelter {

class RovaInteractableJournalScript : public RovaInteractableScript {
 public:
  RovaInteractableJournalScript() : RovaInteractableScript(eInteractionType::JOURNAL) {}

  std::string journalTitle;
  std::vector<std::string> journalPages;

  void OpenJournal();
  void CloseJournal();
  void TurnPage(int step);  // +1 next, -1 previous; stays within the pages

  bool isOpen() const { return open_; }
  int currentPage() const { return page_; }
  std::string CurrentPageText() const;

  std::string HintText() const override;

 private:
  bool open_ = false;
  bool addedToNotes_ = false;
  int page_ = 0;
};

}  // namespace shelter
