// ClipChooser: which clip an animal's model plays, from the animator parameters the game
// logic sets ("PickedUp", "CanEat" with "IsDrinking" at the water bowl, "CanWalk", "ShakeOff"
// after a rinse, "CanSit") or, without those, from its clip player's clip ("Sit",
// "Simple Idle", ...), and how fast the walk plays.
//
// Owns: one shown animal's memory of the last frames - how long it has sat, whether it was
// just put down or just finished eating (a happy tail wag follows), where it stood last frame.
// Depends on: Animator and Animation (engine/anim), ModelData (which clips the model has).
// Never: changes a parameter or the object; the game's logic stays what decides.
// Design decision: states the game does not name are derived here from the ones it does: an
// animal that has sat for kSleepAfterSeconds lies down to sleep; a wag follows being put down
// and a meal. "ShakeOff" is read as an edge: its rise plays one shake (the clip's length), so a
// dog left wet stands still after shaking rather than shaking on. The walk's speed comes from how
// far the object moved this frame over the model's stride, so the feet keep to the floor whatever
// speed the agent is given.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/model/ModelData.h"

namespace engine {

class Animation;
class Animator;

struct ClipChoice {
  std::string clip;  // a clip name the model has, or empty for none
  float rate = 1.0f;
  bool loop = true;
};

class ClipChooser {
 public:
  static constexpr float kSleepAfterSeconds = 12.0f;
  static constexpr float kWagSeconds = 2.5f;
  static constexpr float kShakeSeconds = 1.5f;  // a model whose file has no Shake clip

  // `position` is the object's world position now, `seconds` the game time since last frame.
  ClipChoice Choose(const ModelData& model, const Animator* animator, const Animation* animation,
                    const glm::vec3& position, float seconds);

 private:
  enum class State { None, Idle, Walk, Sit, Eat, Drink, Shake, Carried, Clip };

  State state_ = State::None;
  float sitSeconds_ = 0.0f;
  float wagSeconds_ = 0.0f;
  float shakeSeconds_ = 0.0f;
  bool shakeOff_ = false;  // the parameter as it was last frame
  glm::vec3 lastPosition_{0.0f};
  bool hasPosition_ = false;
  float speed_ = 0.0f;  // smoothed, metres per second
};

}  // namespace engine
