// DailyRewards: the daily-reward calendar - a panel of day buttons of which the next one can
// be claimed once nextRewardDelay hours have passed since the last claim; a claim pays cash
// or diamonds and moves on to the next day, back to the first after the last.
//
// Who calls it: the engine (enable registers `instance`, start-up, each frame); the scene's
// buttons (open, close, claim); DailyRewardButton and CustomRewardMethods through `instance`.
// Depends on: the engine's clock and culture (the two stored dates are the culture's general
// date-time form, written with it; the culture's name is stored beside them and the dates are
// parsed back with the culture that wrote them), the prefs store, CustomRewardMethods.
// Never: resets the streak: the index moves only on a claim, however long the player stays
// away. Readiness is decided by the claim date alone; the next-reward date is the countdown's.
// Design decision: the dates keep the form the calendar has always written, and the culture
// that wrote them is stored beside them ("Reward_Datetime_Culture"), so a change of the
// player's language neither gives a free claim nor misreads 1/2 as 1 February. Dates stored
// without it (by an older build) are read in the current culture; one that still does not
// parse is logged once and counts as absent: the reward is ready, no countdown is written, the
// next claim stores good dates, no balance changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ClockTime.h"
#include "platform/Culture.h"

namespace shelter {

class CustomRewardMethods;

class DailyRewards : public Component {
 public:
  static inline Ref<DailyRewards> instance;

  Ref<GameObject> rewardsCanvas;
  Ref<GameObject> remainingTimeObject;  // shown while no reward is ready
  Ref<GameObject> claimButton;          // shown while a reward is ready
  std::string iconCashSprite;           // picture names
  std::string iconDiamondSprite;
  std::string iconSpecialSprite;
  Ref<CustomRewardMethods> rewardMethods;
  std::vector<Ref<Button>> rewardsButton;  // one per day, each with a DailyRewardButton
  Ref<Text> Timer;
  std::string timecounter;
  double nextRewardDelay = 23.0;     // hours after a claim until the next reward is ready
  float checkForRewardDelay = 2.0f;  // seconds of game time between readiness checks
  int nextRewardIndex = 0;
  bool isRewardReady = false;
  double elapsedHours = 0.0;
  platform::LocalDateTime NextRewardTime;  // unset: the earliest representable moment

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void Initialize();
  void ScheduleTime();
  void OpenDailyRewards();
  void CloseDailyRewards();
  void ClaimReward();
  Routine CheckForRewards();
  void ActivateReward();
  void DeactivateReward();
  void UpdateRewardUI();

 private:
  // A stored date and what its text parsed to, so a text is parsed (and a bad one logged)
  // once, not at every check or frame.
  struct ParsedDate {
    std::string text;
    std::string culture;
    std::optional<platform::LocalDateTime> value;
  };

  // The date stored under `key`, parsed with the culture that wrote it; nothing when absent,
  // empty or unparseable.
  std::optional<platform::LocalDateTime> StoredDate(std::string_view key, ParsedDate& cache);
  // The culture the stored dates are read with: the one named beside them, else the current.
  // Stored dates with no culture beside them are taken as written today (see the source).
  void AdoptUnnamedDates();
  const platform::Culture& WritingCulture();
  static void TintDay(const Button& button, const Color& tint);

  bool nextRewardTimeKnown_ = false;  // NextRewardTime holds a stored date
  ParsedDate claimDate_;
  ParsedDate nextRewardDate_;
  std::unique_ptr<platform::Culture> writingCulture_;  // made once per stored name
  std::string writingCultureName_;                     // the stored name it was made for
};

}  // namespace shelter
