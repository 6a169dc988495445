/*
 * Writes a calendar day's labels and icon once at start-up, from the values set on the button and
 * the calendar's sprites.
 */
#include "office/DailyRewardButton.h"

#include <string>

#include "office/DailyRewards.h"

namespace shelter {

void DailyRewardButton::Start() { UpdateButtonUI(); }

void DailyRewardButton::UpdateButtonUI() {
  // The enumeration counts from 0, so Day3 holds 2 and is shown as "Day 3".
  dayText->text = "Day " + std::to_string(static_cast<int>(rewardDay) + 1);
  const std::string amount = std::to_string(rewardValue);
  // There is no default: a kind outside these three keeps the scene's reward text and icon.
  switch (_reward) {
    case RewardKind::Cash:
      rewardText->text = "Cash: " + amount;
      rewardIcon->sprite = DailyRewards::instance->iconCashSprite;
      break;
    case RewardKind::Diamond:
      rewardText->text = "Diamond: " + amount;
      rewardIcon->sprite = DailyRewards::instance->iconDiamondSprite;
      break;
    case RewardKind::Special:
      rewardText->text = "Special: " + amount;
      rewardIcon->sprite = DailyRewards::instance->iconSpecialSprite;
      break;
  }
}

// What a special day gives is not decided; collecting from the day button changes nothing.
void DailyRewardButton::CollectReward() {}

}  // namespace shelter
