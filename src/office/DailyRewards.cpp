/*
 * Keeps the reward calendar's state in the prefs and turns it into what the panel shows. Start
 * adopts old dates, loads the countdown target and the day index, then launches the check routine.
 * That routine compares the stored claim date with the clock and picks ActivateReward or
 * DeactivateReward, which both repaint the day buttons from isRewardReady and nextRewardIndex.
 * ClaimReward rewrites the prefs, so the next check sees the new claim without being told. Dates
 * are read through StoredDate, which relies on the culture name being saved together with them.
 */
#include "office/DailyRewards.h"

#include "flow/ProgressKeys.h"
#include "office/CustomRewardMethods.h"
#include "office/DailyRewardButton.h"
#include "platform/Clock.h"
#include "platform/Culture.h"

namespace shelter {

namespace {

constexpr std::string_view kClaimDate = ProgressKeys::kRewardClaimDatetime;
constexpr std::string_view kNextRewardDate = ProgressKeys::kNextRewardDatetime;
constexpr std::string_view kNextIndex = ProgressKeys::kNextRewardIndex;
constexpr std::string_view kDatesCulture = ProgressKeys::kRewardDatesCulture;

// A stored culture name is outside input: only something shaped like a BCP 47 tag is tried.
bool LooksLikeCultureName(std::string_view name) {
  // "en-US" and "pt_BR" pass; an empty name or "en/US" fails, and WritingCulture then falls back
  // to the current culture.
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '-' && c != '_') return false;
  }
  return true;
}

}  // namespace

void DailyRewards::OnEnable() { instance = this; }

void DailyRewards::Start() { Initialize(); }

void DailyRewards::Update() { ScheduleTime(); }

void DailyRewards::Initialize() {
  // Must come first: it may rewrite both dates and the culture name that the reads below depend
  // on.
  AdoptUnnamedDates();
  if (!Prefs().GetString(kNextRewardDate).empty()) {
    if (const auto next = StoredDate(kNextRewardDate, nextRewardDate_)) {
      NextRewardTime = *next;
      nextRewardTimeKnown_ = true;
    }
  }
  nextRewardIndex = Prefs().GetInt(kNextIndex);
  const int days = static_cast<int>(rewardsButton.size());
  // With 7 days, a stored 7 or -1 becomes 0. Only the field is corrected here; the stored index
  // changes at the next claim. An empty list leaves the index as read.
  if (days > 0 && (nextRewardIndex < 0 || nextRewardIndex >= days)) {
    platform::Log::Warningf("DailyRewards: stored day {} is not one of the {} days; day 1 is next",
                            nextRewardIndex, days);
    nextRewardIndex = 0;
  }
  if (Prefs().GetString(kClaimDate).empty()) isRewardReady = true;
  // Without this, a repeated Initialize would leave two check loops running.
  StopAllRoutines();
  StartRoutine(CheckForRewards());  // its first check runs now
  UpdateRewardUI();
}

void DailyRewards::ScheduleTime() {
  // Without a readable next date the label keeps its present text.
  if (Prefs().GetString(kNextRewardDate).empty() || !nextRewardTimeKnown_) return;
  timecounter = platform::Culture::FormatSpan(NextRewardTime - Clock().Now());
  Timer->text = "Next Reward: " + timecounter;
}

void DailyRewards::OpenDailyRewards() { rewardsCanvas->SetActive(true); }

void DailyRewards::CloseDailyRewards() { rewardsCanvas->SetActive(false); }

Routine DailyRewards::CheckForRewards() {
  while (true) {
    const std::optional<platform::LocalDateTime> claimed =
        Prefs().HasKey(kClaimDate) ? StoredDate(kClaimDate, claimDate_) : std::nullopt;
    if (claimed) {
      // A clock set back behind the claim gives a negative time: not ready.
      elapsedHours = (Clock().Now() - *claimed).TotalHours();
      // With a delay of 23, a claim 22.5 hours old is not ready, while one of exactly 23 hours is.
      if (elapsedHours < nextRewardDelay) {
        DeactivateReward();
      } else {
        ActivateReward();
      }
    } else {
      // No claim date, or one that does not parse, makes the reward ready; elapsedHours then keeps
      // its earlier value.
      ActivateReward();
    }
    co_await WaitSeconds{checkForRewardDelay};
  }
}

void DailyRewards::ActivateReward() {
  // Set before the repaint, because UpdateRewardUI reads the flag.
  isRewardReady = true;
  UpdateRewardUI();
  remainingTimeObject->SetActive(false);
  claimButton->SetActive(true);
  OpenDailyRewards();
}

void DailyRewards::DeactivateReward() {
  isRewardReady = false;
  UpdateRewardUI();
  remainingTimeObject->SetActive(true);
  claimButton->SetActive(false);
}

void DailyRewards::UpdateRewardUI() {
  for (std::size_t i = 0; i < rewardsButton.size(); ++i) {
    Button& button = *rewardsButton[i];
    // At most one button passes this test, and none while no reward is ready.
    const bool ready = static_cast<int>(i) == nextRewardIndex && isRewardReady;
    button.interactable = ready;
    TintDay(button, ready ? button.colors.normalColor : button.colors.disabledColor);
  }
}

// A claim on Monday at 10:00 stores Tuesday 10:00 for the countdown, but with the default 23-hour
// delay the reward is ready from Tuesday 9:00.
void DailyRewards::ClaimReward() {
  const platform::LocalDateTime now = Clock().Now();
  // All three in one frame, so they are saved together.
  Prefs().SetString(kClaimDate, Culture().FormatGeneral(now));
  Prefs().SetString(kNextRewardDate,
                    Culture().FormatGeneral(now + platform::TimeSpan::FromDays(1)));
  // Has to be stored before the StoredDate call below, which parses the new text under this name.
  Prefs().SetString(kDatesCulture, Culture().name());
  // Reading the text back gives the countdown the same target that a restart would parse.
  if (const auto next = StoredDate(kNextRewardDate, nextRewardDate_)) {
    NextRewardTime = *next;
    nextRewardTimeKnown_ = true;
  }

  Button& day = *At(rewardsButton, nextRewardIndex);
  day.interactable = false;
  TintDay(day, day.colors.disabledColor);
  switch (Ref<DailyRewardButton>(day.GetComponent<DailyRewardButton>())->_reward) {
    case DailyRewardButton::RewardKind::Cash: rewardMethods->GiveCashReward(); break;
    case DailyRewardButton::RewardKind::Diamond: rewardMethods->GiveDiamondReward(); break;
    case DailyRewardButton::RewardKind::Special: break;  // a special day grants nothing
  }

  const int lastIndex = static_cast<int>(rewardsButton.size()) - 1;
  // With 7 days, index 5 moves to 6 and index 6 wraps to 0.
  nextRewardIndex = nextRewardIndex < lastIndex ? nextRewardIndex + 1 : 0;
  Prefs().SetInt(kNextIndex, nextRewardIndex);
  isRewardReady = false;
  DeactivateReward();
}

std::optional<platform::LocalDateTime> DailyRewards::StoredDate(std::string_view key,
                                                                ParsedDate& cache) {
  const std::string text = Prefs().GetString(key);
  if (text.empty()) return std::nullopt;
  const platform::Culture& culture = WritingCulture();
  // The culture is part of the cache key because the same text can mean another date in another
  // culture. A failed parse is cached too, as an empty value.
  if (text != cache.text || culture.name() != cache.culture) {
    cache.text = text;
    cache.culture = culture.name();
    cache.value = culture.ParseGeneral(text);
    if (!cache.value) {
      platform::Log::Warningf(
          "DailyRewards: the stored date \"{}\" under \"{}\" is not a date of culture {}; "
          "it counts as absent",
          text, key, culture.name());
    }
  }
  return cache.value;
}

void DailyRewards::AdoptUnnamedDates() {
  // Dates stored before the culture was stored beside them may be in any culture's form, and
  // read in another they give a free claim or none for a month: they count as written today,
  // once, in today's form under today's culture.
  const bool dated =
      !Prefs().GetString(kClaimDate).empty() || !Prefs().GetString(kNextRewardDate).empty();
  // A new player has neither date, so nothing is written and the first reward stays ready. One
  // stored date is enough to rewrite both, after which the full delay runs from now.
  if (!dated || Prefs().HasKey(kDatesCulture)) return;
  const platform::LocalDateTime now = Clock().Now();
  Prefs().SetString(kClaimDate, Culture().FormatGeneral(now));
  Prefs().SetString(kNextRewardDate,
                    Culture().FormatGeneral(now + platform::TimeSpan::FromDays(1)));
  Prefs().SetString(kDatesCulture, Culture().name());
  platform::Log::Info("DailyRewards: the stored dates name no culture; they count from today");
}

// The returned reference may point into writingCulture_, so it holds only until a call that finds
// a different stored name.
const platform::Culture& DailyRewards::WritingCulture() {
  const std::string stored = Prefs().GetString(kDatesCulture);
  if (!LooksLikeCultureName(stored) || stored == Culture().name()) return Culture();
  if (!writingCulture_ || writingCultureName_ != stored) {
    writingCulture_ = std::make_unique<platform::Culture>(platform::Culture::FromName(stored));
    writingCultureName_ = stored;
  }
  return *writingCulture_;
}

// Expects the button to have a DailyRewardButton with its icon and both labels set.
void DailyRewards::TintDay(const Button& button, const Color& tint) {
  Ref<DailyRewardButton> day = button.GetComponent<DailyRewardButton>();
  day->rewardIcon->color = tint;
  day->rewardText->color = tint;
  day->dayText->color = tint;
}

}  // namespace shelter
