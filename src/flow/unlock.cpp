/*
 * Brings two stored progress numbers into line, then opens the level buttons from index 0 up to
 * the stored status.
 */
#include "flow/unlock.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "flow/ProgressKeys.h"

namespace shelter {

void unlock::Start() {
  platform::PrefStore& prefs = Prefs();
  const int unlocked = prefs.GetInt(ProgressKeys::kUnlock);
  const int status = prefs.GetInt(ProgressKeys::kUnlockStatus);
  if (status < unlocked) {
    prefs.SetInt(ProgressKeys::kUnlockStatus, ProgressKeys::RaisedUnlockStatus(status, unlocked));
  }
  const int entries = static_cast<int>(std::min(Locks.size(), Button.size()));
  // The bound is inclusive: a stored status of 2 with 5 entries opens 0, 1 and 2, and a status of
  // 0 still opens the first.
  for (int i = 0; i <= prefs.GetInt(ProgressKeys::kUnlockStatus) && i < entries; ++i) {
    Locks[i]->SetActive(false);
    Ref<engine::Button> button = Button[i]->GetComponent<engine::Button>();
    button->interactable = true;
  }
}

}  // namespace shelter
