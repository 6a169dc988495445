/*
 * Shows the first nextRewardIndex marks and hides the rest, every frame; empty entries are passed
 * over.
 */
#include "office/ClaimedDayMarks.h"

namespace shelter {

void ClaimedDayMarks::Update() {
  if (!calendar) return;
  const int claimed = calendar->nextRewardIndex;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (GameObject* mark = marks[i].get()) mark->SetActive(static_cast<int>(i) < claimed);
  }
}

}  // namespace shelter
