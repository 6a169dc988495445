// DailyRewards: the daily-reward calendar - a panel of day buttons of which the next one can
// be claimed once nextRewardDelay hours have passed since the last claim; a claim pays cash
// or diamonds and moves on to the next day, back to the first after the last.
//
// Who calls it: the engine (enable registers `instance`, start-up, each frame); the scene's
// buttons (open, close, claim); DailyRewardButton and CustomRewardMethods through `instance`.
// Depends on: the engine's clock and culture (the two stored dates are the culture's general
// date-time form, written and parsed back with it), the prefs store, CustomRewardMethods.
// Never: resets the streak: the index moves only on a claim, however long the player stays
// away. Readiness is decided by the claim date alone; the next-reward date is the countdown's.
// Design decision: a stored date that does not parse (the locale changed since it was
// written) is logged once and counts as absent: the reward is ready, no countdown is written,
// and the next claim stores good dates; no balance changes. The cost is a free claim, at most
// once per locale change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ClockTime.h"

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
    std::optional<platform::LocalDateTime> value;
  };

  // The date stored under `key`, parsed with the culture; nothing when absent, empty or
  // unparseable.
  static std::optional<platform::LocalDateTime> StoredDate(std::string_view key, ParsedDate& cache);
  static void TintDay(const Button& button, const Color& tint);

  bool nextRewardTimeKnown_ = false;  // NextRewardTime holds a stored date
  ParsedDate claimDate_;
  ParsedDate nextRewardDate_;
};

}  // namespace shelter
