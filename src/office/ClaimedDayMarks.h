// ClaimedDayMarks: the reward calendar's mark on each day already claimed this week, so a
// claimed day never looks like one still to come.
//
// Who calls it: the engine (Update); the calendar's builder gives it one mark per day.
// Depends on: DailyRewards (nextRewardIndex: the days before it are claimed).
// Never: claims or changes anything.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "office/DailyRewards.h"

namespace shelter {

class ClaimedDayMarks : public Component {
 public:
  Ref<DailyRewards> calendar;
  std::vector<Ref<GameObject>> marks;  // one per day, in order

  void Update() override;
};

}  // namespace shelter
