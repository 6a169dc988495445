// Currency labels and the daily-reward calendar: padding of the balance and statistics labels,
// readiness after a claim, the streak, special days, the countdown and unreadable dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "office/ComputersManager.h"
#include "office/CustomRewardMethods.h"
#include "office/DailyRewardButton.h"
#include "office/DailyRewards.h"
#include "support/OfficeFixture.h"

namespace shelter::test {
namespace {

using Kind = DailyRewardButton::RewardKind;

// Zero is padded further than the other one-digit amounts in the statistics labels: 0 gives "$
// 000" and "000", while 5 gives "$ 05" and "05". The coin and diamond labels stop at two digits,
// "00" for 0. From 10 up the number stands as it is, without grouping: 1000000.
TEST_F(OfficeFixture, BalanceAndStatisticsLabelsPadSmallAmounts) {
  const struct {
    int amount;
    const char* balance;
    const char* money;
    const char* reserves;
  } cases[] = {
      {0, "00", "$ 000", "000"},
      {5, "05", "$ 05", "05"},
      {7, "07", "$ 07", "07"},
      {9, "09", "$ 09", "09"},
      {10, "10", "$ 10", "10"},
      {1250, "1250", "$ 1250", "1250"},
      {1000000, "1000000", "$ 1000000", "1000000"},
  };
  MakeComputer();
  Step();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // One amount goes under all four keys, so a case needs one expected text for each label form,
    // not one for each key.
    for (const char* key : {kCash, kDiamonds, kInterest, kLoan}) prefs().SetInt(key, c.amount);
    Step();
    EXPECT_EQ(director->coinText->text, c.balance);
    EXPECT_EQ(director->diamondText->text, c.balance);
    EXPECT_EQ(computer->coinText->text, c.balance);
    EXPECT_EQ(computer->diamondText->text, c.balance);
    EXPECT_NE(director->BalanceText->text, c.money);  // written only when asked for
    director->ShowUserStatsOnComputerScreen();
    EXPECT_EQ(director->BalanceText->text, c.money);
    EXPECT_EQ(director->InterestText->text, c.money);
    EXPECT_EQ(director->LoanText->text, c.money);
    EXPECT_EQ(director->DiamondReservesText->text, c.reserves);
    // A text that no case expects, so the EXPECT_NE of the next pass does not depend on what this
    // pass wrote, even if two neighbouring cases came to share an amount.
    director->BalanceText->text = "stale";
  }
}

class CalendarTest : public OfficeFixture {
 protected:
  // Seven days: cash 100, diamonds 5, cash 150, special, cash 200, diamonds 10, cash 500.
  DailyRewards& MakeCalendar() {
    // Nothing steps in here: the calendar starts on the caller's first Step, so the stored keys,
    // the clock and the culture a test wants must be in place by then.
    GameObject& object = Make("DailyRewards");
    DailyRewards& made = object.AddComponent<DailyRewards>();
    made.rewardsCanvas = Make("rewardsCanvas", false, &object.transform());
    made.remainingTimeObject = Make("remainingTime", true, &made.rewardsCanvas->transform());
    made.claimButton = Make("claimButton", true, &made.rewardsCanvas->transform());
    made.iconCashSprite = "cash icon";
    made.iconDiamondSprite = "diamond icon";
    made.iconSpecialSprite = "special icon";
    auto& methods = Make("rewardMethods").AddComponent<CustomRewardMethods>();
    // Claims are paid into these keys, which is why the tests read the balances back through kCash
    // and kDiamonds.
    methods.cashRewardID = kCash;
    methods.diamondRewardID = kDiamonds;
    methods.specialRewardID = "Special";
    made.rewardMethods = methods;
    // The position in this list is the day's number everywhere else: the place in rewardsButton,
    // the value of rewardDay and what "Next_Reward_Index" stores. It counts from zero, so index 3
    // is the special day, labelled "Day 4".
    const std::vector<std::pair<Kind, int>> days{
        {Kind::Cash, 100}, {Kind::Diamond, 5},  {Kind::Cash, 150}, {Kind::Special, 1},
        {Kind::Cash, 200}, {Kind::Diamond, 10}, {Kind::Cash, 500}};
    for (std::size_t i = 0; i < days.size(); ++i) {
      Button& button =
          TintedButton("day " + std::to_string(i + 1), &made.rewardsCanvas->transform());
      auto& day = button.gameObject().AddComponent<DailyRewardButton>();
      day._reward = days[i].first;
      day.rewardDay = static_cast<DailyRewardButton::RewardDay>(i);
      day.rewardValue = days[i].second;
      day.rewardIcon = MakeUi("icon", true, &button.transform()).AddComponent<Image>();
      day.rewardText = Label("rewardText");
      day.dayText = Label("dayText");
      made.rewardsButton.push_back(button);
    }
    // "scene timer" stands for a label nobody has written yet. Tests that find it again know that
    // no countdown was shown.
    made.Timer = Label("Timer", "scene timer");
    // The component belongs to its game object; this is just a pointer to the newest one. After
    // Destroy it must not be used until the next MakeCalendar sets it again.
    calendar = &made;
    return made;
  }

  // Needs a calendar made before; the index counts from zero and is not checked.
  DailyRewardButton& Day(int index) const {
    return *calendar->rewardsButton[index]->GetComponent<DailyRewardButton>();
  }
  // The index of the one interactable day button, -1 for none; fails on more than one.
  int ReadyDay() const {
    // The scan also checks the tint of each day's icon and labels against its button, so a call is
    // a test in itself. It uses EXPECT because gtest's ASSERT macros work only in functions that
    // return void. With two days ready the test fails and the later index is returned.
    int ready = -1;
    for (std::size_t i = 0; i < calendar->rewardsButton.size(); ++i) {
      const Button& button = *calendar->rewardsButton[i];
      const Color expected = button.interactable ? kNormal : kDisabled;
      const DailyRewardButton& day = *button.GetComponent<DailyRewardButton>();
      EXPECT_EQ(day.rewardIcon->color, expected) << i;
      EXPECT_EQ(day.dayText->color, expected) << i;
      EXPECT_EQ(day.rewardText->color, expected) << i;
      if (!button.interactable) continue;
      EXPECT_EQ(ready, -1) << "two days ready";
      ready = static_cast<int>(i);
    }
    return ready;
  }
  bool PanelOpen() const { return calendar->rewardsCanvas->activeSelf(); }
  // Reads the claim button's own flag and not that of the canvas it sits on, so tests check
  // PanelOpen separately.
  bool ClaimShown() const { return calendar->claimButton->activeSelf(); }
  bool WaitingShown() const { return calendar->remainingTimeObject->activeSelf(); }

  // A claim made at `claimedAt` by an earlier run: the keys the calendar finds at start-up.
  void StoreClaim(platform::LocalDateTime claimedAt, int nextIndex) {
    // Both dates are written in the culture in force at the call. A test that wants a text in
    // another culture's form calls this first and UseCulture afterwards.
    prefs().SetString("Reward_Claim_Datetime", culture->FormatGeneral(claimedAt));
    // The stored target is a full day after the claim, although a day becomes ready after 23
    // hours. The countdown runs to this date, so it still shows an hour when the button opens.
    prefs().SetString("NextReward_Datetime",
                      culture->FormatGeneral(claimedAt + platform::TimeSpan::FromDays(1)));
    prefs().SetInt("Next_Reward_Index", nextIndex);
    prefs().SetString("Reward_Datetime_Culture", culture->name());
  }

  // Null until the first MakeCalendar; the table tests use that to skip Destroy on their first
  // pass.
  DailyRewards* calendar = nullptr;
};

TEST_F(CalendarTest, FirstLaunchOpensTheCalendarOnDayOne) {
  MakeCalendar();
  Step(2);  // the day buttons start in the frame after the panel opened
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(ReadyDay(), 0);
  EXPECT_TRUE(ClaimShown());
  EXPECT_FALSE(WaitingShown());
  // With no claim stored there is no date to count down to, so the label keeps its text.
  EXPECT_EQ(calendar->Timer->text, "scene timer");
  const std::vector<std::string> days{"Day 1", "Day 2", "Day 3", "Day 4",
                                      "Day 5", "Day 6", "Day 7"};
  const std::vector<std::string> amounts{"Cash: 100", "Diamond: 5",  "Cash: 150", "Special: 1",
                                         "Cash: 200", "Diamond: 10", "Cash: 500"};
  const std::vector<std::string> icons{"cash icon", "diamond icon", "cash icon", "special icon",
                                       "cash icon", "diamond icon", "cash icon"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Day(i).dayText->text, days[i]);
    EXPECT_EQ(Day(i).rewardText->text, amounts[i]);
    EXPECT_EQ(Day(i).rewardIcon->sprite, icons[i]);
  }
}

TEST_F(CalendarTest, AClaimAtTenIsReadyAgainTwentyThreeHoursLater) {
  clock.Set(At(2026, 12, 23, 10, 0));
  MakeCalendar();
  Step();
  // The claim takes effect at once, without a Step: it pays day one's 100 cash, moves the index
  // from 0 to 1 and stores both dates. The expected texts are in en-US's form, so this test relies
  // on the fixture starting in that culture.
  calendar->ClaimReward();
  EXPECT_EQ(prefs().GetInt("Next_Reward_Index"), 1);
  EXPECT_EQ(prefs().GetInt(kCash), 100);
  EXPECT_EQ(prefs().GetString("Reward_Claim_Datetime"), "12/23/2026 10:00:00 AM");
  EXPECT_EQ(prefs().GetString("NextReward_Datetime"), "12/24/2026 10:00:00 AM");
  EXPECT_TRUE(PanelOpen());
  EXPECT_TRUE(WaitingShown());
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(ReadyDay(), -1);

  // Two seconds short of 23 hours after the claim. StepSeconds lets the calendar's periodic check
  // run but leaves this clock where it was set, so the countdown to 10:00:00 is exactly 01:00:02.
  clock.Set(At(2026, 12, 24, 8, 59, 58));
  StepSeconds(2.1);
  EXPECT_EQ(ReadyDay(), -1);
  EXPECT_EQ(calendar->Timer->text, "Next Reward: 01:00:02");
  // The panel stayed open while waiting, so it is closed here; otherwise finding it open below
  // would not show that readiness opens it.
  calendar->CloseDailyRewards();
  clock.Set(At(2026, 12, 24, 9, 0, 0));
  StepSeconds(2.1);
  EXPECT_EQ(ReadyDay(), 1);
  EXPECT_TRUE(ClaimShown());
  EXPECT_FALSE(WaitingShown());
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(calendar->Timer->text, "Next Reward: 01:00:00");  // counting to 10:00 still

  // The second claim pays index 1, five diamonds, and leaves the 100 cash of the first alone.
  calendar->ClaimReward();
  EXPECT_EQ(prefs().GetInt(kDiamonds), 5);
  EXPECT_EQ(prefs().GetInt(kCash), 100);
  EXPECT_EQ(prefs().GetInt("Next_Reward_Index"), 2);
}

TEST_F(CalendarTest, ReadinessFollowsTheHoursSinceTheStoredClaim) {
  const platform::LocalDateTime claim = At(2026, 12, 23, 10, 0);
  // The hours since the claim are 0, one second under 23, exactly 23, 1631 and -22. The boundary
  // itself counts as ready, a long absence keeps index 3 instead of starting the streak over, and
  // a negative span means waiting.
  const struct {
    platform::LocalDateTime now;
    bool ready;
  } cases[] = {
      {At(2026, 12, 23, 10, 0), false},  {At(2026, 12, 24, 8, 59, 59), false},
      {At(2026, 12, 24, 9, 0, 0), true}, {At(2027, 3, 1, 9, 0, 0), true},
      {At(2026, 12, 22, 12, 0), false},  // the clock set back behind the claim
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now.ToIsoText());
    // The claim and the clock are set before the new calendar exists, since it reads them as it
    // starts. The old calendar is destroyed first, so two never work on the same keys.
    StoreClaim(claim, 3);
    clock.Set(c.now);
    if (calendar != nullptr) Destroy(calendar->gameObject());
    MakeCalendar();
    Step();
    EXPECT_EQ(ReadyDay(), c.ready ? 3 : -1);
    EXPECT_EQ(PanelOpen(), c.ready);
    EXPECT_EQ(ClaimShown(), c.ready);
    EXPECT_NEAR(calendar->elapsedHours, (c.now - claim).TotalHours(), 1e-9);
  }
}

TEST_F(CalendarTest, TheStreakWrapsAfterTheLastDayAndSpecialDaysGrantNothing) {
  const struct {
    int index;
    int cash;
    int diamonds;
    // The index that follows, wrapping at seven: 6 + 1 = 7 becomes 0, while 3 becomes 4 and 5
    // becomes 6. The special day moves the streak on although it pays neither cash nor diamonds.
    int nextIndex;
  } cases[] = {
      {6, 500, 0, 0},
      {3, 0, 0, 4},
      {5, 0, 10, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    prefs().SetInt(kCash, 0);
    prefs().SetInt(kDiamonds, 0);
    // Three days are 72 hours, well past the 23 needed, so the day is ready in each case whatever
    // its index.
    StoreClaim(clock.Now() - platform::TimeSpan::FromDays(3), c.index);
    if (calendar != nullptr) Destroy(calendar->gameObject());
    MakeCalendar();
    Step();
    // Stops the test here if the day is not ready, since the balances checked below would then say
    // nothing about that day's reward.
    ASSERT_EQ(ReadyDay(), c.index);
    calendar->ClaimReward();
    EXPECT_EQ(prefs().GetInt(kCash), c.cash);
    EXPECT_EQ(prefs().GetInt(kDiamonds), c.diamonds);
    EXPECT_EQ(prefs().GetInt("Next_Reward_Index"), c.nextIndex);
    EXPECT_EQ(calendar->nextRewardIndex, c.nextIndex);
    StepSeconds(2.1);
    EXPECT_EQ(ReadyDay(), -1);  // waiting, special day or not
    EXPECT_TRUE(WaitingShown());
  }
}

TEST_F(CalendarTest, ClosingTheReadyCalendarReopensItWithinACheck) {
  MakeCalendar();
  Step();
  calendar->CloseDailyRewards();
  EXPECT_FALSE(PanelOpen());
  // The waits add up to 2.1 seconds, so the check that reopens the panel falls between 1.9 and 2.1
  // seconds after the close. Closing claims nothing, which is why the day is still ready.
  StepSeconds(1.9);
  EXPECT_FALSE(PanelOpen());
  StepSeconds(0.2);
  EXPECT_TRUE(PanelOpen());
}

TEST_F(CalendarTest, TheCountdownPastItsTargetHasNoSign) {
  StoreClaim(At(2026, 12, 22, 10, 0), 2);  // next reward due at 10:00 today
  clock.Set(At(2026, 12, 23, 11, 30, 15));
  MakeCalendar();
  Step();
  // The target passed 1 h 30 min 15 s ago, so the span is negative and its minus sign is dropped.
  // The day has been ready since 09:00, and the countdown is written all the same.
  EXPECT_EQ(calendar->Timer->text, "Next Reward: 01:30:15");
  EXPECT_EQ(calendar->timecounter, "01:30:15");
}

TEST_F(CalendarTest, UnreadableStoredDatesCountAsAbsent) {
  // Has to come before UseCulture, because StoreClaim writes in the current culture. Read
  // properly, a claim one hour old would mean waiting; read as German it is no date, and the day
  // is ready.
  StoreClaim(At(2026, 12, 23, 8, 0), 1);                  // in en-US's form, an hour ago
  prefs().SetString("Reward_Datetime_Culture", "de-DE");  // but said to be German
  prefs().SetInt(kCash, 40);
  UseCulture("de-DE");
  MakeCalendar();
  // Long enough for more than one check, so the count of two log lines below means one for each
  // stored text and not one for each check.
  StepSeconds(4.1);
  EXPECT_EQ(ReadyDay(), 1);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(calendar->Timer->text, "scene timer");
  EXPECT_EQ(logs.Count("DailyRewards: the stored date"), 2);  // each text logged once
  EXPECT_EQ(prefs().GetInt(kCash), 40);

  // The index is a plain number and survives the unreadable dates, so this pays day two's five
  // diamonds. The claim also replaces the stored texts with German ones that can be read again.
  calendar->ClaimReward();
  EXPECT_EQ(prefs().GetString("Reward_Claim_Datetime"), "23.12.2026 09:00:00");
  EXPECT_EQ(prefs().GetInt(kDiamonds), 5);
  StepSeconds(2.1);
  EXPECT_EQ(ReadyDay(), -1);
  // The target is exactly 24 hours away, and the countdown shows no days: one day and 00:00:00
  // appears as 00:00:00.
  EXPECT_EQ(calendar->Timer->text, "Next Reward: 00:00:00");
}

// Dates stored before the culture was kept beside them count as written today, once: read in
// this culture, 1/2/2027 would be 1 February (no claim for a month) or nothing (a free claim).
TEST_F(CalendarTest, DatesThatNameNoCultureCountFromToday) {
  UseCulture("ur-PK");
  prefs().SetString("Reward_Claim_Datetime", "1/2/2027 10:00:00 AM");
  prefs().SetString("NextReward_Datetime", "1/3/2027 10:00:00 AM");
  prefs().SetInt("Next_Reward_Index", 2);
  const platform::LocalDateTime now = At(2027, 1, 2, 12, 0);
  clock.Set(now);
  MakeCalendar();
  Step();  // the calendar starts: its dates are adopted now
  clock.Set(now + platform::TimeSpan::FromHours(1));
  // Both dates were moved when the calendar started: the claim to 12:00 and the target to 12:00
  // the next day. At 13:00 that leaves 23 hours.
  StepSeconds(2.1);
  EXPECT_EQ(ReadyDay(), -1) << "no free claim";
  EXPECT_EQ(calendar->Timer->text, "Next Reward: 23:00:00");
  EXPECT_EQ(prefs().GetString("Reward_Datetime_Culture"), culture->name());
  EXPECT_EQ(prefs().GetString("Reward_Claim_Datetime"), culture->FormatGeneral(now));
  clock.Set(now + platform::TimeSpan::FromHours(24));
  StepSeconds(2.1);
  EXPECT_EQ(ReadyDay(), 2) << "ready a day later, not a month";
}

// The claim stores the culture that wrote its dates, and they are read back with it: a change
// of the player's language neither gives a free claim nor moves the claim to another day.
TEST_F(CalendarTest, AClaimReadsBackAfterTheLanguageChanges) {
  struct Pair {
    const char* writer;
    const char* reader;
  };
  // Each pair misreads the claim's text today (checked below): as absent (a free claim) or as
  // another date (no claim for a month).
  const Pair pairs[] = {{"en-US", "de-DE"}, {"en-US", "ur-PK"}, {"en-GB", "en-US"},
                        {"de-DE", "en-US"}, {"en-US", "en-GB"}, {"ja-JP", "ko-KR"}};
  const platform::LocalDateTime claimedAt = At(2027, 1, 2, 10, 0);
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(std::string(pair.writer) + " then " + pair.reader);
    const platform::Culture writer = platform::Culture::FromName(pair.writer);
    const platform::Culture reader = platform::Culture::FromName(pair.reader);
    // ParseGeneral returns an optional, and an empty one also differs from a date, so this holds
    // for both kinds of misreading. A pair that fails here would no longer test anything.
    ASSERT_NE(reader.ParseGeneral(writer.FormatGeneral(claimedAt)), claimedAt)
        << "this pair reads the other's dates already";

    // Clears what the pass before left behind in another culture, so that this pass starts with a
    // day ready to claim.
    prefs().SetString("Reward_Claim_Datetime", "");
    prefs().SetString("Reward_Datetime_Culture", "");
    UseCulture(pair.writer);
    clock.Set(claimedAt);
    MakeCalendar();
    Step();
    calendar->ClaimReward();
    EXPECT_EQ(prefs().GetString("Reward_Claim_Datetime"), writer.FormatGeneral(claimedAt));
    EXPECT_EQ(prefs().GetString("Reward_Datetime_Culture"), writer.name());
    // The streak runs on from pass to pass, so the expected index is read here instead of being
    // fixed. Cash is compared with EXPECT_GE below because the next day may pay diamonds: the
    // second claim of the first pass is day two.
    const int cash = prefs().GetInt(kCash);
    const int index = prefs().GetInt("Next_Reward_Index");
    // Switched off before a second calendar is made on the same keys.
    calendar->gameObject().SetActive(false);

    UseCulture(pair.reader);
    clock.Set(claimedAt + platform::TimeSpan::FromHours(1));
    // Drops the lines of the writer's run, so the count below covers the reader alone.
    logs.Clear();
    MakeCalendar();
    StepSeconds(2.1);
    EXPECT_EQ(ReadyDay(), -1) << "no free claim an hour later";
    EXPECT_EQ(calendar->Timer->text, "Next Reward: 23:00:00");
    EXPECT_EQ(logs.Count("DailyRewards: the stored date"), 0);
    clock.Set(claimedAt + platform::TimeSpan::FromHours(23));
    StepSeconds(2.1);
    EXPECT_EQ(ReadyDay(), index) << "ready again 23 hours after the claim";
    calendar->ClaimReward();  // now written in the reader's form, under its name
    EXPECT_EQ(prefs().GetString("Reward_Claim_Datetime"),
              reader.FormatGeneral(claimedAt + platform::TimeSpan::FromHours(23)));
    EXPECT_EQ(prefs().GetString("Reward_Datetime_Culture"), reader.name());
    EXPECT_GE(prefs().GetInt(kCash), cash);
    calendar->gameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace shelter::test
