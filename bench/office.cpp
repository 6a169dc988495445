// Office costs per frame: the computer's clock and balance labels (two ICU formats and two
// prefs reads each frame), the calendar's countdown, and a frame of a world holding both.
// Goal: the office adds under 20 microseconds to a frame (about 0.1% of a 60 Hz frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "office/ComputersManager.h"
#include "office/CustomRewardMethods.h"
#include "office/DailyRewardButton.h"
#include "office/DailyRewards.h"
#include "platform/Clock.h"
#include "platform/Culture.h"

namespace shelter {
namespace {

// Measures office code against a hand-driven clock, so the times shown in the labels depend on the
// number of iterations and not on how fast the machine runs. Each benchmark builds its own Office
// before its loop, which keeps the set-up and the reward claim out of the timing. The loops then
// either move the clock and call one component method directly, or step the whole world.
constexpr double kFrame = 1.0 / 60.0;

Ref<Text> Label(World& world, const std::string& name) {
  return world.CreateGameObjectWith<RectTransform>(name).AddComponent<Text>();
}

// A world with the director's balance labels, the office computer and a claimed calendar.
class Office {
 public:
  Office() : culture_(platform::Culture::FromName("en-US")) {
    platform::Log::SetConsole(false);
    world_.SetClock(clock_);
    world_.SetCulture(culture_);
    auto& director = world_.CreateGameObject("GameManager").AddComponent<GameManager>();
    director.coinString = "Cash";
    director.diamondString = "Diamonds";
    director.coinText = Label(world_, "coinText");
    director.diamondText = Label(world_, "diamondText");
    director.VersionText = Label(world_, "VersionText");
    director.PatchNotesText = Label(world_, "PatchNotesText");
    director.interactionButton = world_.CreateGameObject("interactionButton");

    auto& made = world_.CreateGameObject("OfficeComputer").AddComponent<ComputersManager>();
    computer = &made;
    made.coinText = Label(world_, "computer coinText");
    made.diamondText = Label(world_, "computer diamondText");
    // The list holds the addresses of the fields, so the assignment fills the component's own
    // references. The labels can share one name because they are reached through these references.
    for (auto* label : {&made.computerOffice_hintsText, &made.computerOffice_timeText,
                        &made.computerOffice_timeModeText, &made.computerOffice_dateText,
                        &made.computerOffice_monthText, &made.computerOffice_dayText}) {
      *label = Label(world_, "label");
    }
    for (int i = 0; i < 10; ++i) made.OfficeConputerHints.push_back("hint " + std::to_string(i));
    director.computersManager = made;

    auto& rewards = world_.CreateGameObject("DailyRewards").AddComponent<DailyRewards>();
    calendar = &rewards;
    rewards.rewardsCanvas = world_.CreateGameObject("rewardsCanvas");
    rewards.remainingTimeObject = world_.CreateGameObject("remainingTime");
    rewards.claimButton = world_.CreateGameObject("claim");
    auto& methods = world_.CreateGameObject("methods").AddComponent<CustomRewardMethods>();
    methods.cashRewardID = "Cash";
    rewards.rewardMethods = methods;
    // Each day object carries both a Button and a DailyRewardButton, while the calendar's list
    // receives the Button.
    for (int i = 0; i < 7; ++i) {
      GameObject& day = world_.CreateGameObjectWith<RectTransform>("day");
      auto& button = day.AddComponent<Button>();
      auto& reward = day.AddComponent<DailyRewardButton>();
      reward.rewardValue = 100;
      reward.rewardIcon = world_.CreateGameObjectWith<RectTransform>("icon").AddComponent<Image>();
      reward.rewardText = Label(world_, "rewardText");
      reward.dayText = Label(world_, "dayText");
      rewards.rewardsButton.push_back(button);
    }
    rewards.Timer = Label(world_, "Timer");
    // These frames come before the claim so that the components' start-up has already run when
    // ClaimReward is called.
    for (int i = 0; i < 3; ++i) world_.Step(kFrame);
    rewards.ClaimReward();  // from now on the countdown is written every frame
  }

  // The clock moves first, so the frame sees the new time. It gains 16 ms against the world's
  // 16.67 ms: after 60 steps the clock is 960 ms on and the world one second.
  void Step() {
    clock_.Advance(platform::TimeSpan::FromMilliseconds(16));
    world_.Step(kFrame);
  }
  // Moves the clock without running a frame, so a loop can time a single method. A minute passes
  // every 3,750 ticks (60,000 / 16).
  void Tick() { clock_.Advance(platform::TimeSpan::FromMilliseconds(16)); }

  // Both point at components living in world_, so they must not be used after the Office is gone.
  ComputersManager* computer = nullptr;
  DailyRewards* calendar = nullptr;

 private:
  // The clock and culture are declared before world_ and so destroyed after it. From 9:00,
  // midnight is 3,375,000 ticks away; a longer run crosses into the next date.
  platform::ManualClock clock_{platform::LocalDateTime::FromParts(2026, 12, 23, 9, 0)};
  platform::Culture culture_;
  World world_;
};

void BM_ComputerClockLabels(benchmark::State& state) {
  Office office;
  for (auto _ : state) {
    office.Tick();
    office.computer->UpdateOfficeComputerTime();
  }
}
BENCHMARK(BM_ComputerClockLabels);

void BM_ComputerUpdate(benchmark::State& state) {
  Office office;
  for (auto _ : state) {
    office.Tick();
    office.computer->Update();
  }
}
BENCHMARK(BM_ComputerUpdate);

void BM_CalendarCountdown(benchmark::State& state) {
  Office office;
  for (auto _ : state) {
    office.Tick();
    // Relies on the claim made in the constructor, which is what makes the countdown text get
    // written.
    office.calendar->ScheduleTime();
  }
}
BENCHMARK(BM_CalendarCountdown);

void BM_OfficeFrame(benchmark::State& state) {
  Office office;
  for (auto _ : state) office.Step();
}
BENCHMARK(BM_OfficeFrame);

}  // namespace
}  // namespace shelter

BENCHMARK_MAIN();
