// AnimalStatsHandler: the five needs of the animal at one cage place - mood, hunger, thirst,
// cleanliness and health - their stats panel, the slow fall of hunger and thirst over game
// minutes, and the level completion once the animal has been both fed and watered.
//
// Who calls it: the engine (creation, enable, start, every physics step); the scene when an
// animal is put into or taken out of the place (NewAnimalAdded, AnimalRemoved) and for the
// delayed completion (Complete); Animal_Physics after eating and drinking (SetHungerValue,
// SetThirstValue) and for the bowl and rest points.
// Depends on: the prefs store (every value is kept under the place's object name), the
// director (mood pictures, Complete), engine ui (fill images, labels), Random (arrival draws).
// Never: clamps a need (a bar clamps its own fill), or decays mood, cleanliness and health.
// Design decision: the place's object name is the key prefix, so two places of the same name
// share one record; the keys are built once and rebuilt only when the name changes, so the
// per-step check costs a string compare and a read through a cached store entry, no lookup. A place
// that holds an animal reads its five stored needs back when it is created, so a restart shows what
// the shelter had instead of five empty bars; the cost is that the restored values come from the
// store as they were last written (an arrival still draws fresh ones).
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Color.h"
#include "platform/PrefIntReader.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shelter {

class AnimalStatsHandler : public Component {
 public:
  // The panel and its widgets.
  Ref<GameObject> statsCanvas;       // shown while the place holds an animal
  Ref<Text> nameText;                // set by the scene only
  Ref<Image> moodIcon;               // picture follows the mood bands
  Ref<Text> adobptabilityRatioText;  // set by the scene only

  // Where the animal of this place eats, drinks and lies down (Animal_Physics).
  Ref<Transform> FoodPosition;
  Ref<Transform> WaterPosition;
  Ref<Transform> RestPosition;

  // One bar per need, fill amount value / 100.
  Ref<Image> moodFill;
  Ref<Image> hungerFill;
  Ref<Image> thirstFill;
  Ref<Image> cleanFill;
  Ref<Image> healthFill;

  // Subtracted from a need each time its update runs (scene values).
  int moodReduceBy = 0;
  int hungerReduceBy = 0;
  int thirstReduceBy = 0;
  int cleanReduceBy = 0;
  int healthReduceBy = 0;

  // Bar colours: Good (70 and up), Medium (40 to 69), Bad (below 40).
  float Good_r = 0.0f, Good_g = 0.0f, Good_b = 0.0f, Good_a = 0.0f;
  float Medium_r = 0.0f, Medium_g = 0.0f, Medium_b = 0.0f, Medium_a = 0.0f;
  float Bad_r = 0.0f, Bad_g = 0.0f, Bad_b = 0.0f, Bad_a = 0.0f;

  // The needs, 0..100 with 100 fully satisfied (not clamped).
  int moodValue = 0;
  int hungerValue = 0;
  int thirstValue = 0;
  int cleanValue = 0;
  int healthValue = 0;

  // The decay timer: milliCount gains 10 per second of game time, a second-tick at 10.
  float milliCount = 0.0f;
  int secondCount = 0;
  int minuteCount = 0;
  int prevMinuteCount = 0;

  // Served since the component was last enabled.
  bool foodserved = false;
  bool waterserved = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

  void NewAnimalAdded();
  void SetValues();
  void AnimalRemoved();

  void UpdateMood();
  void UpdateHunger();
  void UpdateThirst();
  void UpdateClean();
  void UpdateHealth();

  void SetHungerValue(int value);
  void SetThirstValue(int value);

  void UpdateAllStats();
  void Complete();

  // Whether the place's stored record says an animal lives here.
  bool HoldsAnimal();

  // The band colour a bar shows for `value`, and the mood picture name for a mood.
  Color BandColor(int value) const;
  static std::string MoodPicture(int mood);

 private:
  struct Keys {
    std::string place;  // the object name the keys were built for
    std::string hasAnimal;
    std::string mood;
    std::string hunger;
    std::string thirst;
    std::string clean;
    std::string health;
    platform::PrefIntReader holdsAnimal;  // the hasAnimal key, read every physics step
  };

  Keys& keys();
  void ReadStoredNeeds();
  void DrawAll();
  void DrawBar(Image& fill, int value);
  void DrawMoodIcon();

  Routine FinishTheTutorial();
  Routine WaitComplete();

  Keys keys_;
  bool restoredAtCreation_ = false;
};

}  // namespace shelter
