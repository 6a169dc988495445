/*
 * Shows a text page by page and hands the whole of it to the player's notes on the first reading.
 */
#include "interaction/RovaInteractableJournalScript.h"

#include <algorithm>

#include "interaction/RovaInventoryManagerScript.h"

namespace shelter {

void RovaInteractableJournalScript::OpenJournal() {
  interact();
  open_ = true;
  page_ = 0;
  // The flag is set only when an inventory manager exists, so a reading without one leaves the
  // note for a later reading.
  if (!addedToNotes_ && RovaInventoryManagerScript::Instance()) {
    addedToNotes_ = true;
    std::string all;
    for (const std::string& p : journalPages) all += (all.empty() ? "" : "\n") + p;
    RovaInventoryManagerScript::Instance()->AddNote(journalTitle, all);
  }
}

void RovaInteractableJournalScript::CloseJournal() { open_ = false; }

void RovaInteractableJournalScript::TurnPage(int step) {
  // Without pages last is 0, which keeps the clamp range valid. With three pages last is 2, so a
  // step of +1 from page 2 stays there.
  const int last = std::max(0, static_cast<int>(journalPages.size()) - 1);
  page_ = std::clamp(page_ + step, 0, last);
}

std::string RovaInteractableJournalScript::CurrentPageText() const {
  if (journalPages.empty()) return "";
  return journalPages[static_cast<std::size_t>(page_)];
}

std::string RovaInteractableJournalScript::HintText() const {
  return interactionText.empty() ? "Read" : interactionText;
}

}  // namespace shelter
