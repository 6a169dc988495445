// RewardsCalendar: builds the daily-reward calendar - the panel of seven day cards with the
// claim button, the waiting line with its countdown and a close button - and the always-active
// root "DailyRewards" that carries the DailyRewards calendar and its CustomRewardMethods.
//
// Who calls it: the menu's builder, which opens the panel from a button of its own.
// Depends on: office (DailyRewards, DailyRewardButton, CustomRewardMethods), EconomyKeys (the
// balances a claim raises are the ones the play scene shows), UiBuilder.
// Never: decides readiness or grants anything itself; the office components do.
// Paths under the panel: Box/Days/Day1 .. Box/Days/Day7 (each with Face, Icon, Day, Amount),
// Box/Claim, Box/Waiting (with Timer), Box/Close.
// Design decision: the calendar component sits on its own root rather than on the panel, so
// its readiness check keeps running while the panel (or the menu panel it lies in) is hidden,
// and reopens the panel while a reward is waiting; the day cards claim too, as the claim
// button does, since only the card of the day that is ready can be pressed.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "office/DailyRewardButton.h"

namespace shelter {

class DailyRewards;

class RewardsCalendar {
 public:
  static constexpr const char* kComponentRoot = "DailyRewards";

  struct Day {
    DailyRewardButton::RewardKind kind;
    int amount;
  };
  // Seven days: cash and diamonds growing through the week, and a special seventh day.
  static const Day kWeek[7];

  // Builds the panel `name` under `parent`, hidden until the calendar opens it.
  static DailyRewards& Build(Transform& parent, const std::string& name);
};

}  // namespace shelter
