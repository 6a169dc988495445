// BowlFill: how full a filled bowl looks. A fresh fill shows the bowl full to the rim; while an
// animal it feeds eats or drinks beside it, what it holds sinks and narrows into the bowl over
// the meal's length, and an emptied bowl shows nothing in it.
//
// Who calls it: FeedingKit (the first dog cage place's food and water bowls): Refill as a
// container is emptied into the bowl, `eaters` the animals that may eat from it.
// Depends on: engine core (Transform, Time), anim (Animator: "CanEat", and "IsDrinking" where the
// animal has it).
// Never: changes a need, a fill state or a level's progress; the director and Animal_Physics
// do. It only moves what the bowl shows (`contents`: the model and its primitive stand-in).
// Design decision: the level follows the eating itself (an eater within reach with its meal
// parameter on), not the need it refills, so the bowl empties while the player watches the dog
// eat; the cost is that a meal cut short leaves the bowl as far eaten as it got.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {
class Animator;
}

namespace shelter {

class BowlFill : public Component {
 public:
  static constexpr float kSink = 0.08f;    // how far full contents sink to reach the bottom
  static constexpr float kNarrow = 0.85f;  // their width there: the bowl tapers
  static constexpr float kMealSeconds = 5.0f;
  static constexpr float kReach = 1.3f;  // an animal eating this close eats from this bowl

  Ref<Transform> contents;  // moved as the level falls; hidden at empty
  std::vector<Ref<Animator>> eaters;
  float level = 1.0f;  // 1 full, 0 empty

  void Refill();
  void Update() override;
  // Puts `contents` where `level` says (also done by Refill and Update).
  void Show();

 private:
  bool BeingEaten() const;
  Vector3 rest_{0.0f};
  bool placed_ = false;
};

}  // namespace shelter
