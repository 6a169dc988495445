#include "office/NotificationEntry.h"

#include "flow/GameManager.h"
#include "office/ComputersManager.h"

namespace shelter {

void NotificationEntry::NotificationButton() { Destroy(gameObject()); }

void NotificationEntry::OnDestroy() {
  // While the scene is torn down the director or its computer may already be gone.
  Ref<GameManager> director = GameManager::instance;
  if (!director || !director->computersManager) return;
  director->computersManager->CheckForNotifications(true);
}

}  // namespace shelter
