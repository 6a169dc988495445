// DailyRewardButton: one day of the daily-reward calendar, on each button of the calendar's
// rewardsButton list.
//
// Who calls it: the engine (start-up writes the day and amount labels and the icon);
// DailyRewards tints its labels and icon; CustomRewardMethods reads its amount.
// Depends on: DailyRewards (the registered calendar's three reward icons).
// Never: grants anything itself: the calendar's claim does (CollectReward changes nothing).
// Design decision: the icon is taken from the calendar registered in DailyRewards::instance,
// which registers when it becomes enabled, before any start-up of the scene; the cost is that
// a day button without an enabled calendar in its scene keeps its scene icon (an error line).
#pragma once

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shelter {

class DailyRewardButton : public Component {
 public:
  enum class RewardKind { Cash = 0, Diamond = 1, Special = 2 };
  enum class RewardDay { Day1 = 0, Day2, Day3, Day4, Day5, Day6, Day7 };

  RewardKind _reward = RewardKind::Cash;
  RewardDay rewardDay = RewardDay::Day1;
  int rewardValue = 0;
  Ref<Image> rewardIcon;
  Ref<Text> rewardText;
  Ref<Text> dayText;

  void Start() override;

  void UpdateButtonUI();
  void CollectReward();
};

}  // namespace shelter
