/*
 * Adds the current calendar day's amount to a stored balance; cash and diamonds share one helper
 * and differ only in the key.
 */
#include "office/CustomRewardMethods.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/ui/Button.h"
#include "office/DailyRewardButton.h"
#include "office/DailyRewards.h"

namespace shelter {

void CustomRewardMethods::GiveCashReward() { AddClaimedAmount(cashRewardID); }

void CustomRewardMethods::GiveDiamondReward() { AddClaimedAmount(diamondRewardID); }

void CustomRewardMethods::GiveSpecialReward() {}

void CustomRewardMethods::AddClaimedAmount(const std::string& key) {
  Ref<DailyRewards> calendar = DailyRewards::instance;
  // Uses the index as it stands, so a claim must pay before it moves nextRewardIndex on.
  Ref<Button> day = At(calendar->rewardsButton, calendar->nextRewardIndex);
  const int amount = Ref<DailyRewardButton>(day->GetComponent<DailyRewardButton>())->rewardValue;
  // Summing in 64 bits keeps the addition exact before clamping: 2147483640 + 50 is stored as
  // 2147483647.
  const std::int64_t sum = std::int64_t{Prefs().GetInt(key)} + amount;
  constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
  Prefs().SetInt(key, static_cast<int>(std::clamp(sum, kLowest, kHighest)));
}

}  // namespace shelter
