/*
 * Each frame copies every page's own active flag to the mark at the same index, skipping unpaired
 * or null entries.
 */
#include "flow/ActiveTabMarks.h"

namespace shelter {

void ActiveTabMarks::Update() {
  for (std::size_t i = 0; i < pages.size() && i < marks.size(); ++i) {
    GameObject* page = pages[i].get();
    GameObject* mark = marks[i].get();
    if (page == nullptr || mark == nullptr) continue;
    if (mark->activeSelf() != page->activeSelf()) mark->SetActive(page->activeSelf());
  }
}

}  // namespace shelter
