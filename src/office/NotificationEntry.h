// NotificationEntry: one entry of the office computer's notification list (both notification
// templates carry it).
//
// Who calls it: the entry's button (NotificationButton); ComputersManager writes its
// description when it makes the copy; the engine when the entry is destroyed.
// Depends on: GameManager (its computersManager, to count the list again).
// Never: grants anything: the reward labels are template content, shown and nothing more.
// Design decision: the list is counted again 1 s after an entry is destroyed, whatever
// destroyed it, because the entry stays a child of its container until the end of the frame;
// the cost is that the empty-list label lags the removal by a second.
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shelter {

class NotificationEntry : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> descriptionText;
  Ref<Text> goldText;
  Ref<Text> diamondText;

  void NotificationButton();

  void OnDestroy() override;
};

}  // namespace shelter
