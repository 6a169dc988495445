// The five needs of a cage place: empty places, arrival draws, the decay by game minutes, the
// bar colours and mood pictures, serving food and water, the delayed completions, frozen time
// and the needs read back after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "support/AnimalsFixture.h"

namespace shelter::test {
namespace {

constexpr std::array<const char*, 5> kSuffixes = {"_MoodValue", "_HungerValue", "_ThirstValue",
                                                  "_CleanValue", "_HealthValue"};

class AnimalStatsTest : public AnimalsFixture {
 protected:
  void SetUp() override { Director(3); }
  void TearDown() override { EXPECT_EQ(logs.ErrorCount(), 0) << ErrorLines(); }

  // Stores a record for `place` as an earlier run would have left it.
  void StoreRecord(const std::string& place, int hasAnimal, std::array<int, 5> needs) {
    prefs().SetInt(place + "HasAnimal", hasAnimal);
    for (std::size_t i = 0; i < needs.size(); ++i) prefs().SetInt(place + kSuffixes[i], needs[i]);
  }

  std::array<int, 5> Stored(const std::string& place) const {
    std::array<int, 5> needs{};
    for (std::size_t i = 0; i < needs.size(); ++i) needs[i] = prefs().GetInt(place + kSuffixes[i]);
    return needs;
  }

  static std::array<int, 5> Needs(const AnimalStatsHandler& p) {
    return {p.moodValue, p.hungerValue, p.thirstValue, p.cleanValue, p.healthValue};
  }

  static void SetReduceBy(AnimalStatsHandler& p, int by) {
    p.moodReduceBy = p.hungerReduceBy = p.thirstReduceBy = p.cleanReduceBy = p.healthReduceBy = by;
  }
};

TEST_F(AnimalStatsTest, AnEmptyPlaceShowsNoPanelAndNeverChanges) {
  AnimalStatsHandler& place = CagePlace("DogCage_0");
  SetReduceBy(place, 5);
  StepSeconds(130.0);  // two game minutes and more
  EXPECT_FALSE(place.statsCanvas->activeSelf());
  EXPECT_EQ(Needs(place), (std::array<int, 5>{}));
  EXPECT_FALSE(prefs().HasKey("DogCage_0HasAnimal"));
  for (const char* suffix : kSuffixes)
    EXPECT_FALSE(prefs().HasKey(std::string("DogCage_0") + suffix));
}

TEST_F(AnimalStatsTest, ArrivalStoresTheFiveDrawsInOrderEachLoweredOnce) {
  AnimalStatsHandler& place = CagePlace("DogCage_0");
  place.moodReduceBy = 1, place.hungerReduceBy = 5, place.thirstReduceBy = 2;
  place.cleanReduceBy = 3, place.healthReduceBy = 4;
  // The draws as the game makes them: mood, hunger, thirst, clean, health, upper bound excluded.
  auto draws = [](std::uint32_t seed) {
    Random::InitState(seed);
    return std::array<int, 5>{Random::Range(80, 100), Random::Range(60, 80), Random::Range(50, 80),
                              Random::Range(80, 100), Random::Range(70, 100)};
  };
  std::uint32_t seed = 1;
  while (draws(seed)[1] != 60) ++seed;  // a hunger draw at its lower bound

  const std::array<int, 5> drawn = draws(seed);
  Random::InitState(seed);
  place.NewAnimalAdded();
  const std::array<int, 5> expected = {drawn[0] - 1, 55, drawn[2] - 2, drawn[3] - 3, drawn[4] - 4};
  EXPECT_EQ(Stored("DogCage_0"), expected);
  EXPECT_EQ(Needs(place), expected);
  EXPECT_EQ(prefs().GetInt("DogCage_0HasAnimal"), 1);
  EXPECT_TRUE(place.statsCanvas->activeSelf());
  EXPECT_FLOAT_EQ(place.hungerFill->fillAmount(), 0.55f);
  EXPECT_EQ(place.hungerFill->color, kMedium);

  // A second arrival overwrites the record with fresh draws.
  const std::array<int, 5> again = draws(seed + 1);
  Random::InitState(seed + 1);
  place.NewAnimalAdded();
  EXPECT_EQ(Stored("DogCage_0"), (std::array<int, 5>{again[0] - 1, again[1] - 5, again[2] - 2,
                                                     again[3] - 3, again[4] - 4}));
}

TEST_F(AnimalStatsTest, HungerAndThirstFallOncePerGameMinuteUntilBelowTen) {
  StoreRecord("DogCage_0", 1, {50, 12, 10, 60, 70});
  AnimalStatsHandler& place = CagePlace("DogCage_0");
  SetReduceBy(place, 5);
  // A second-tick needs milliCount to reach 10 in single precision: 51 steps of 0.02 s, so a
  // game minute of 60 ticks is 61.2 s.
  StepSeconds(61.0);
  EXPECT_EQ(place.hungerValue, 12);
  EXPECT_EQ(place.thirstValue, 10);
  StepSeconds(0.5);
  EXPECT_EQ(place.hungerValue, 7);
  EXPECT_EQ(place.thirstValue, 5);
  EXPECT_FLOAT_EQ(place.hungerFill->fillAmount(), 0.07f);
  EXPECT_EQ(place.hungerFill->color, kBad);

  StepSeconds(4 * 61.2);
  EXPECT_EQ(Needs(place), (std::array<int, 5>{50, 7, 5, 60, 70}));
  EXPECT_EQ(Stored("DogCage_0"), (std::array<int, 5>{50, 7, 5, 60, 70}));
}

TEST_F(AnimalStatsTest, BarsAndTheMoodPictureFollowTheBands) {
  struct Case {
    int value;
    const char* picture;
    Color color;
  };
  const Case cases[] = {{100, "chill", kGood},   {80, "chill", kGood},   {79, "happy", kGood},
                        {70, "happy", kGood},    {69, "happy", kMedium}, {60, "happy", kMedium},
                        {59, "sad", kMedium},    {40, "sad", kMedium},   {39, "frustrated", kBad},
                        {-5, "frustrated", kBad}};
  AnimalStatsHandler& place = CagePlace("DogCage_0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    place.moodValue = c.value;
    place.UpdateMood();
    EXPECT_EQ(place.moodIcon->sprite, c.picture);
    EXPECT_EQ(place.moodFill->color, c.color);
    EXPECT_FLOAT_EQ(place.moodFill->fillAmount(), std::clamp(c.value / 100.0f, 0.0f, 1.0f));
    place.cleanValue = c.value;
    place.UpdateClean();
    EXPECT_EQ(place.cleanFill->color, c.color);
    EXPECT_EQ(prefs().GetInt("DogCage_0_CleanValue"), c.value);
  }
}

TEST_F(AnimalStatsTest, FoodAndWaterCompleteTheLevelFiveSecondsAfterTheSecondIsServed) {
  struct Case {
    const char* name;
    bool foodFirst;
  };
  for (const Case& c : {Case{"food first", true}, Case{"water first", false}}) {
    SCOPED_TRACE(c.name);
    AnimalStatsHandler& place = CagePlace(std::string("DogCage ") + c.name);
    place.NewAnimalAdded();
    const int before = Completions();
    auto serveFood = [&] { place.SetHungerValue(30); };
    auto serveWater = [&] { place.SetThirstValue(100); };
    c.foodFirst ? serveFood() : serveWater();
    StepSeconds(10.0);
    EXPECT_EQ(Completions(), before) << "one of the two is not enough";
    c.foodFirst ? serveWater() : serveFood();
    StepSeconds(4.9);
    EXPECT_EQ(Completions(), before);
    StepSeconds(0.1);
    EXPECT_EQ(Completions(), before + 1);
    EXPECT_TRUE(director->CompletePenal->activeSelf());

    // Served is served: the bar is full or not, but it is always the Good colour.
    EXPECT_FLOAT_EQ(place.hungerFill->fillAmount(), 0.3f);
    EXPECT_EQ(place.hungerFill->color, kGood);
    EXPECT_EQ(prefs().GetInt(place.name() + "_HungerValue"), 30);
    EXPECT_FLOAT_EQ(place.thirstFill->fillAmount(), 1.0f);

    // Serving either again with both flags set starts the completion again.
    Unfreeze();
    serveFood();
    StepSeconds(5.0);
    EXPECT_EQ(Completions(), before + 2);
    Unfreeze();

    // Enabling the place again forgets what was served.
    place.SetEnabled(false);
    place.SetEnabled(true);
    serveWater();
    StepSeconds(6.0);
    EXPECT_EQ(Completions(), before + 2);
  }
}

TEST_F(AnimalStatsTest, CompleteEndsTheLevelTenSecondsLater) {
  AnimalStatsHandler& place = CagePlace("DogCage_0");
  place.Complete();
  StepSeconds(9.9);
  EXPECT_EQ(Completions(), 0);
  StepSeconds(0.1);
  EXPECT_EQ(Completions(), 1);
}

TEST_F(AnimalStatsTest, NothingDecaysOrCompletesWhileTimeIsFrozen) {
  StoreRecord("DogCage_0", 1, {50, 50, 50, 50, 50});
  AnimalStatsHandler& place = CagePlace("DogCage_0");
  SetReduceBy(place, 5);
  place.SetHungerValue(50);
  place.SetThirstValue(50);
  Time::timeScale = 0.0;
  StepSeconds(200.0);
  EXPECT_EQ(place.secondCount, 0);
  EXPECT_EQ(place.milliCount, 0.0f);
  EXPECT_EQ(Needs(place), (std::array<int, 5>{50, 50, 50, 50, 50}));
  EXPECT_EQ(Completions(), 0);
  Time::timeScale = 1.0;
  StepSeconds(5.0);
  EXPECT_EQ(Completions(), 1);
}

TEST_F(AnimalStatsTest, AfterARestartAnOccupiedPlaceShowsItsStoredNeeds) {
  StoreRecord("DogCage_1", 1, {65, 35, 72, 90, 45});
  StoreRecord("DogCage_2", 0, {99, 99, 99, 99, 99});  // the animal left; its record stays
  AnimalStatsHandler& occupied = CagePlace("DogCage_1");
  AnimalStatsHandler& left = CagePlace("DogCage_2");
  SetReduceBy(occupied, 5);
  Step();

  EXPECT_TRUE(occupied.statsCanvas->activeSelf());
  EXPECT_EQ(Needs(occupied), (std::array<int, 5>{65, 35, 72, 90, 45}));
  EXPECT_EQ(Stored("DogCage_1"), (std::array<int, 5>{65, 35, 72, 90, 45})) << "not lowered";
  EXPECT_EQ(occupied.moodIcon->sprite, "happy");
  const std::array<std::pair<Ref<Image>, std::pair<float, Color>>, 5> bars = {{
      {occupied.moodFill, {0.65f, kMedium}},
      {occupied.hungerFill, {0.35f, kBad}},
      {occupied.thirstFill, {0.72f, kGood}},
      {occupied.cleanFill, {0.90f, kGood}},
      {occupied.healthFill, {0.45f, kMedium}},
  }};
  for (const auto& [bar, expected] : bars) {
    EXPECT_FLOAT_EQ(bar->fillAmount(), expected.first);
    EXPECT_EQ(bar->color, expected.second);
  }
  EXPECT_FALSE(left.statsCanvas->activeSelf());
  EXPECT_EQ(Needs(left), (std::array<int, 5>{}));

  // The restored animal goes on getting hungry from where it was.
  StepSeconds(62.0);
  EXPECT_EQ(occupied.hungerValue, 30);
  EXPECT_EQ(occupied.thirstValue, 67);

  // An arrival still draws fresh needs.
  Random::InitState(7);
  const int mood = Random::Range(80, 100);
  Random::InitState(7);
  occupied.NewAnimalAdded();
  EXPECT_EQ(occupied.moodValue, mood - 5);
}

}  // namespace
}  // namespace shelter::test
