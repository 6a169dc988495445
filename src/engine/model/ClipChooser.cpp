/*
 * Turns one frame's parameters, movement and elapsed time into a clip name, rate and loop flag.
 * Choose updates speed and the shake timer, picks one state by priority, adjusts the wag and sit
 * timers from that state and the previous one, then maps the state to a clip. The timers carry
 * over between calls, so each animal needs its own chooser, called once a frame.
 */
#include "engine/model/ClipChooser.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace engine {
namespace {

bool Parameter(const Animator* animator, std::string_view name) {
  // Only declared parameters are read, so the animator of a door or a van never warns.
  return animator != nullptr && animator->HasParameter(name) && animator->GetBool(name);
}

// Only `text` is lowered, so `word` must already be lower case.
bool Contains(std::string_view text, std::string_view word) {
  for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
    bool match = true;
    for (std::size_t j = 0; j < word.size() && match; ++j) {
      match = std::tolower(static_cast<unsigned char>(text[i + j])) == word[j];
    }
    if (match) return true;
  }
  return false;
}

}  // namespace

ClipChoice ClipChooser::Choose(const ModelData& model, const Animator* animator,
                               const Animation* animation, const glm::vec3& position,
                               float seconds) {
  // How fast the object moves over the floor, smoothed over a few frames.
  if (seconds > 0.0f) {
    // The first call has no earlier position to compare with, so speed stays 0 instead of jumping.
    if (hasPosition_) {
      const glm::vec3 step = position - lastPosition_;
      const float now = glm::length(glm::vec2(step.x, step.z)) / seconds;
      // The cap of 20 tames teleports, and the weight stops at 1 so a long frame can't overshoot.
      // At 0.02 s the weight is 0.2: from 0 towards 1, speed becomes 0.2.
      speed_ += (std::min(now, 20.0f) - speed_) * std::min(1.0f, seconds * 10.0f);
    }
    lastPosition_ = position;
    hasPosition_ = true;
  }

  // A shake starts as the game says the animal may shake off the water, and lasts one shake.
  const bool shakeOff = Parameter(animator, "ShakeOff");
  if (shakeOff && !shakeOff_) {
    const int shake = model.FindClip("Shake");
    shakeSeconds_ = shake >= 0 ? model.clips[shake].duration : kShakeSeconds;
  } else {
    // Also runs while the parameter stays true, so holding it never restarts the shake.
    shakeSeconds_ = std::max(0.0f, shakeSeconds_ - seconds);
  }
  shakeOff_ = shakeOff;

  State next = State::Idle;
  // The order is the priority. Walking hides a shake while its timer runs on, so only the
  // remainder can show afterwards.
  if (Parameter(animator, "PickedUp")) {
    next = State::Carried;
  } else if (Parameter(animator, "CanEat")) {
    next = Parameter(animator, "IsDrinking") ? State::Drink : State::Eat;
  } else if (Parameter(animator, "CanWalk")) {
    next = State::Walk;
  } else if (shakeSeconds_ > 0.0f) {
    next = State::Shake;
  } else if (Parameter(animator, "CanSit")) {
    next = State::Sit;
  } else if (animation != nullptr && animation->isPlaying()) {
    next = State::Clip;
  }

  // A happy wag after being put down or after a meal or a drink.
  if ((state_ == State::Carried || state_ == State::Eat || state_ == State::Drink) &&
      next != state_) {
    wagSeconds_ = kWagSeconds;
  }
  // Any other state drops the wag for good: put down straight into Walk, the animal doesn't wag
  // when it later stops.
  if (next != State::Idle && next != State::Clip) wagSeconds_ = 0.0f;
  wagSeconds_ = std::max(0.0f, wagSeconds_ - seconds);
  sitSeconds_ = next == State::Sit ? sitSeconds_ + seconds : 0.0f;
  state_ = next;

  ClipChoice choice;
  switch (next) {
    case State::Carried: choice.clip = "Carried"; break;
    case State::Eat: choice.clip = "Eat"; break;
    case State::Drink: choice.clip = "Drink"; break;
    case State::Shake:
      choice.clip = "Shake";
      choice.loop = false;
      break;
    case State::Walk: {
      choice.clip = "Walk";
      const int walk = model.FindClip("Walk");
      // With speed 1, a 1 s clip and stride 0.5, the rate is 2. Slower than 0.05 it stays 1.
      if (walk >= 0 && model.walkStride > 0.0f && speed_ > 0.05f) {
        // One cycle of the clip carries the body one stride.
        choice.rate =
            std::clamp(speed_ * model.clips[walk].duration / model.walkStride, 0.3f, 3.5f);
      }
      break;
    }
    case State::Sit: choice.clip = sitSeconds_ >= kSleepAfterSeconds ? "Sleep" : "Sit"; break;
    case State::Clip: {
      const std::string& clip = animation->currentClip();
      // The first match wins; "Simple Idle" matches no word and ends as Idle.
      if (Contains(clip, "sit")) {
        choice.clip = "Sit";
      } else if (Contains(clip, "walk") || Contains(clip, "run")) {
        choice.clip = "Walk";
      } else if (Contains(clip, "eat")) {
        choice.clip = "Eat";
      } else if (Contains(clip, "drink")) {
        choice.clip = "Drink";
      } else if (Contains(clip, "sleep") || Contains(clip, "lie")) {
        choice.clip = "Sleep";
      } else if (Contains(clip, "shake")) {
        choice.clip = "Shake";
        choice.loop = false;
      } else {
        choice.clip = "Idle";
      }
      break;
    }
    case State::Idle:
    case State::None: choice.clip = "Idle"; break;
  }
  // Must precede the fallback below, so a model without a Wag clip gets Idle.
  if (wagSeconds_ > 0.0f && choice.clip == "Idle") choice.clip = "Wag";
  if (model.FindClip(choice.clip) < 0) choice.clip = model.FindClip("Idle") >= 0 ? "Idle" : "";
  return choice;
}

}  // namespace engine
