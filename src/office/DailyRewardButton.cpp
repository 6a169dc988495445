/*
 * Writes one calendar day's label, amount and icon at start-up and again whenever UpdateButtonUI
 * is called. The reward kind picks both the wording and the icon. The icons come from
 * DailyRewards::instance, which must be set before this button starts.
 */
#include "office/DailyRewardButton.h"

#include <string>

#include "office/DailyRewards.h"

namespace shelter {

void DailyRewardButton::Start() { UpdateButtonUI(); }

void DailyRewardButton::UpdateButtonUI() {
  using platform::Message;
  // Days are stored from 0 and shown from 1: a stored 6 reads "Day 7".
  dayText->Say(Message::Text(
      "Day {day}", {Message::Part("day", std::to_string(static_cast<int>(rewardDay) + 1))}));
  const std::vector<platform::MessageArg> amount{
      Message::Part("amount", std::to_string(rewardValue))};
  switch (_reward) {
    case RewardKind::Cash:
      rewardText->Say(Message::Text("Cash: {amount}", amount));
      rewardIcon->sprite = DailyRewards::instance->iconCashSprite;
      break;
    case RewardKind::Diamond:
      rewardText->Say(Message::Text("Diamond: {amount}", amount));
      rewardIcon->sprite = DailyRewards::instance->iconDiamondSprite;
      break;
    case RewardKind::Special:
      rewardText->Say(Message::Text("Special: {amount}", amount));
      rewardIcon->sprite = DailyRewards::instance->iconSpecialSprite;
      break;
  }
}

// What a special day gives is not decided; collecting from the day button changes nothing.
void DailyRewardButton::CollectReward() {}

}  // namespace shelter
