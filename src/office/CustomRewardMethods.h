// CustomRewardMethods: grants the calendar's rewards - adds the claimed day's amount to the
// cash or the diamond balance.
//
// Who calls it: DailyRewards.ClaimReward (cash and diamond days); public for the scene.
// Depends on: DailyRewards::instance (the day being claimed: rewardsButton[nextRewardIndex]),
// DailyRewardButton (its amount), the prefs store.
// Never: grants a special reward: GiveSpecialReward changes nothing and specialRewardID is
// read nowhere.
// Design decision: cashRewardID and diamondRewardID must name the keys the balance labels
// read (GameManager's coinString and diamondString), or a claim never shows. A sum past the
// largest stored integer stays at that largest value, so a balance never wraps negative.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace shelter {

class CustomRewardMethods : public Component {
 public:
  std::string cashRewardID;
  std::string diamondRewardID;
  std::string specialRewardID;

  void GiveCashReward();
  void GiveDiamondReward();
  void GiveSpecialReward();

 private:
  static void AddClaimedAmount(const std::string& key);
};

}  // namespace shelter
