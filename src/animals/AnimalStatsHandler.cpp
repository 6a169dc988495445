/*
 * Keeps five integer needs for one place and copies each change to the prefs store and to a bar.
 * An arrival draws new values, stores them, reads them back and runs the five updates; a place
 * already occupied at creation reads the store in Awake and draws in Start. Physics steps drive a
 * chain of counters that lowers hunger and thirst about once a game minute. Once food and water
 * have both been served since the last enable, a delayed routine reports completion to
 * GameManager.
 */
#include "animals/AnimalStatsHandler.h"

#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "flow/ProgressKeys.h"

namespace shelter {

namespace {

// Arrival draws, lower bound included and upper bound excluded.
constexpr int kMoodDrawMin = 80, kMoodDrawEnd = 100;
constexpr int kHungerDrawMin = 60, kHungerDrawEnd = 80;
constexpr int kThirstDrawMin = 50, kThirstDrawEnd = 80;
constexpr int kCleanDrawMin = 80, kCleanDrawEnd = 100;
constexpr int kHealthDrawMin = 70, kHealthDrawEnd = 100;

constexpr int kGoodFrom = 70;
constexpr int kMediumFrom = 40;
constexpr int kChillFrom = 80;
constexpr int kHappyFrom = 60;
constexpr int kSadFrom = 40;

// Ten units gained per second against a threshold of ten give one second-tick per second.
constexpr double kMilliPerSecond = 10.0;  // milliCount gained per second of game time
constexpr float kMilliPerSecondTick = 10.0f;
constexpr int kSecondTicksPerMinute = 60;
constexpr int kLowestDecaying = 10;  // a need below this no longer falls

constexpr double kServedCompletionDelay = 5.0;  // seconds of game time
constexpr double kCompleteDelay = 10.0;

// The cast comes before the division, because integer division would turn every value from 0 to 99
// into an empty bar. A need of 65 gives 0.65.
float Fill(int value) { return static_cast<float>(value) / 100.0f; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle.

void AnimalStatsHandler::Awake() {
  // The stored flag decides whether the panel shows, so the state saved in the scene does not
  // matter.
  const bool holdsAnimal = HoldsAnimal();
  statsCanvas->SetActive(holdsAnimal);
  if (holdsAnimal) {
    ReadStoredNeeds();
    restoredAtCreation_ = true;
  }
}

// Disabling and enabling the component forgets earlier servings, so food and water must then both
// be served again before completion starts.
void AnimalStatsHandler::OnEnable() {
  foodserved = false;
  waterserved = false;
}

// The bars of a restored place are drawn once every object of the scene has been created, so
// the director's mood pictures are there whatever the order of creation.
void AnimalStatsHandler::Start() {
  if (restoredAtCreation_) DrawAll();
}

void AnimalStatsHandler::FixedUpdate() {
  // While the place is empty the counters stand still but are not reset, so the next animal
  // continues the minute already begun.
  if (HoldsAnimal()) UpdateAllStats();
}

// ---------------------------------------------------------------------------------------------
// Arrival and departure.

void AnimalStatsHandler::NewAnimalAdded() {
  Prefs().SetInt(keys().hasAnimal, 1);
  SetValues();
}

// The draws go through the store and back into the fields before the updates run. Each update then
// subtracts its reduce amount once, so a hunger draw of 70 with hungerReduceBy 5 is stored and
// shown as 65.
void AnimalStatsHandler::SetValues() {
  statsCanvas->SetActive(true);
  const Keys& k = keys();
  platform::PrefStore& prefs = Prefs();
  prefs.SetInt(k.mood, Random::Range(kMoodDrawMin, kMoodDrawEnd));
  prefs.SetInt(k.hunger, Random::Range(kHungerDrawMin, kHungerDrawEnd));
  prefs.SetInt(k.thirst, Random::Range(kThirstDrawMin, kThirstDrawEnd));
  prefs.SetInt(k.clean, Random::Range(kCleanDrawMin, kCleanDrawEnd));
  prefs.SetInt(k.health, Random::Range(kHealthDrawMin, kHealthDrawEnd));
  ReadStoredNeeds();
  UpdateMood();
  UpdateHunger();
  UpdateThirst();
  UpdateClean();
  UpdateHealth();
}

void AnimalStatsHandler::AnimalRemoved() {
  statsCanvas->SetActive(false);
  // Only the flag is cleared. The five needs stay in the store until the next arrival overwrites
  // them.
  Prefs().SetInt(keys().hasAnimal, 0);
}

// ---------------------------------------------------------------------------------------------
// One need each.

void AnimalStatsHandler::UpdateMood() {
  // Like the four updates below, this subtracts first, so the store, the bar and its colour all
  // show the reduced value. Mood also needs its picture redrawn, which is why it does not use
  // DrawBar.
  moodValue -= moodReduceBy;
  Prefs().SetInt(keys().mood, moodValue);
  moodFill->SetFillAmount(Fill(moodValue));
  DrawMoodIcon();
  moodFill->color = BandColor(moodValue);
}

void AnimalStatsHandler::UpdateHunger() {
  hungerValue -= hungerReduceBy;
  Prefs().SetInt(keys().hunger, hungerValue);
  DrawBar(*hungerFill, hungerValue);
}

void AnimalStatsHandler::UpdateThirst() {
  thirstValue -= thirstReduceBy;
  Prefs().SetInt(keys().thirst, thirstValue);
  DrawBar(*thirstFill, thirstValue);
}

void AnimalStatsHandler::UpdateClean() {
  cleanValue -= cleanReduceBy;
  Prefs().SetInt(keys().clean, cleanValue);
  DrawBar(*cleanFill, cleanValue);
}

void AnimalStatsHandler::UpdateHealth() {
  healthValue -= healthReduceBy;
  Prefs().SetInt(keys().health, healthValue);
  DrawBar(*healthFill, healthValue);
}

// ---------------------------------------------------------------------------------------------
// Serving food and water.

void AnimalStatsHandler::SetHungerValue(int value) {
  hungerValue = value;
  hungerFill->SetFillAmount(Fill(value));
  Prefs().SetInt(keys().hunger, value);
  // The Good colour is set directly instead of through BandColor, so a served bar takes it
  // whatever value is passed.
  hungerFill->color = Color(Good_r, Good_g, Good_b, Good_a);
  foodserved = true;
  // Each setter raises its own flag and then tests the other's, so whichever is served second
  // starts the completion, in either order.
  if (waterserved) StartRoutine(FinishTheTutorial());
}

void AnimalStatsHandler::SetThirstValue(int value) {
  thirstValue = value;
  thirstFill->SetFillAmount(Fill(value));
  Prefs().SetInt(keys().thirst, value);
  thirstFill->color = Color(Good_r, Good_g, Good_b, Good_a);
  waterserved = true;
  if (foodserved) StartRoutine(FinishTheTutorial());
}

// ---------------------------------------------------------------------------------------------
// The decay timer, once per physics step. The excess over a second-tick is dropped, so a tick
// takes at least one second of game time, rounded up to whole steps.

void AnimalStatsHandler::UpdateAllStats() {
  // With a step of 0.02 s each call adds 0.2, so a second-tick takes about 50 steps.
  milliCount += static_cast<float>(Time::deltaTime * kMilliPerSecond);
  if (milliCount >= kMilliPerSecondTick) {
    secondCount += 1;
    milliCount = 0.0f;
  }
  if (secondCount >= kSecondTicksPerMinute) minuteCount += 1;
  // True only in the step where the sixtieth tick has just raised minuteCount, as the block below
  // makes the two counts equal again. That gives one fall per minute.
  if (prevMinuteCount < minuteCount) {
    // The limit is tested before the subtraction, so a need can end below it: 12 reduced by 5
    // becomes 7 and then stays there.
    if (hungerValue >= kLowestDecaying) UpdateHunger();
    if (thirstValue >= kLowestDecaying) UpdateThirst();
  }
  // This must follow the decay check. Resetting prevMinuteCount earlier would hide the new minute,
  // and leaving secondCount at 60 would add a minute on every step.
  if (secondCount >= kSecondTicksPerMinute) {
    secondCount = 0;
    prevMinuteCount = minuteCount;
  }
}

// ---------------------------------------------------------------------------------------------
// Completion.

void AnimalStatsHandler::Complete() { StartRoutine(WaitComplete()); }

Routine AnimalStatsHandler::FinishTheTutorial() {
  co_await WaitSeconds{kServedCompletionDelay};
  // The director is looked up after the wait, so the instance current at that moment receives the
  // call.
  GameManager::instance->Complete();
}

Routine AnimalStatsHandler::WaitComplete() {
  co_await WaitSeconds{kCompleteDelay};
  GameManager::instance->Complete();
}

// ---------------------------------------------------------------------------------------------
// Display.

Color AnimalStatsHandler::BandColor(int value) const {
  // The bands are tested from the top down, so each test needs only a lower bound, and values
  // below zero fall through to Bad.
  if (value >= kGoodFrom) return {Good_r, Good_g, Good_b, Good_a};
  if (value >= kMediumFrom) return {Medium_r, Medium_g, Medium_b, Medium_a};
  return {Bad_r, Bad_g, Bad_b, Bad_a};
}

// The picture bands are separate from the colour bands: a mood of 65 shows the happy picture on a
// Medium bar, while 75 shows the same picture on a Good one.
std::string AnimalStatsHandler::MoodPicture(int mood) {
  const GameManager& director = *GameManager::instance;
  if (mood >= kChillFrom) return director.chillMode;
  if (mood >= kHappyFrom) return director.happyMode;
  if (mood >= kSadFrom) return director.sadMode;
  return director.frustratedMode;
}

void AnimalStatsHandler::DrawBar(Image& fill, int value) {
  fill.SetFillAmount(Fill(value));
  fill.color = BandColor(value);
}

void AnimalStatsHandler::DrawMoodIcon() { moodIcon->sprite = MoodPicture(moodValue); }

// Draws without subtracting or storing. Using the update methods for a restored place would lower
// its needs at every restart.
void AnimalStatsHandler::DrawAll() {
  moodFill->SetFillAmount(Fill(moodValue));
  DrawMoodIcon();
  moodFill->color = BandColor(moodValue);
  DrawBar(*hungerFill, hungerValue);
  DrawBar(*thirstFill, thirstValue);
  DrawBar(*cleanFill, cleanValue);
  DrawBar(*healthFill, healthValue);
}

// ---------------------------------------------------------------------------------------------
// Stored record.

AnimalStatsHandler::Keys& AnimalStatsHandler::keys() {
  const std::string& place = name();
  // The empty test forces a build on the first call even for an object with an empty name, which
  // would otherwise match the default place string.
  if (keys_.hasAnimal.empty() || keys_.place != place) {
    keys_.place = place;
    keys_.hasAnimal = ProgressKeys::AnimalKey(place, ProgressKeys::kHasAnimal);
    keys_.mood = ProgressKeys::AnimalKey(place, ProgressKeys::kMoodValue);
    keys_.hunger = ProgressKeys::AnimalKey(place, ProgressKeys::kHungerValue);
    keys_.thirst = ProgressKeys::AnimalKey(place, ProgressKeys::kThirstValue);
    keys_.clean = ProgressKeys::AnimalKey(place, ProgressKeys::kCleanValue);
    keys_.health = ProgressKeys::AnimalKey(place, ProgressKeys::kHealthValue);
    // The cached reader must follow the new key, or HoldsAnimal would go on reading the flag of
    // the former name.
    keys_.holdsAnimal.SetKey(keys_.hasAnimal);
  }
  return keys_;
}

bool AnimalStatsHandler::HoldsAnimal() { return keys().holdsAnimal.Read(Prefs()) == 1; }

// Fills the fields only; the callers bring the bars up to date afterwards.
void AnimalStatsHandler::ReadStoredNeeds() {
  const Keys& k = keys();
  const platform::PrefStore& prefs = Prefs();
  moodValue = prefs.GetInt(k.mood);
  hungerValue = prefs.GetInt(k.hunger);
  thirstValue = prefs.GetInt(k.thirst);
  cleanValue = prefs.GetInt(k.clean);
  healthValue = prefs.GetInt(k.health);
}

}  // namespace shelter
