/*
 * Advances one clip's play time per Update and decides whether it wraps or stops at its length.
 * Every Play, automatic or called, goes through the named lookup, which starts the time at zero;
 * Update looks the clip up again by name, so clips may be edited during play.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "platform/Log.h"

namespace engine {

void Animation::AddClip(std::string name, double length, bool loop) {
  clips.push_back({std::move(name), length, loop});
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(std::string_view name) {
  if (Find(name) == nullptr) {
    platform::Log::Warning("Animation.Play: no clip named '" + std::string(name) + "' on '" +
                           this->name() + "'; add it to the object's clips");
    return false;
  }
  current_ = std::string(name);
  time_ = 0.0;
  playing_ = true;
  return true;
}

void Animation::Stop() {
  playing_ = false;
  time_ = 0.0;
}

// A clip already playing when the component is enabled again carries on from its time instead of
// restarting.
void Animation::OnEnable() {
  if (playAutomatically && !clip.empty() && !playing_) Play();
}

void Animation::Update() {
  if (!playing_) return;
  const AnimationClip* playingClip = Find(current_);
  if (playingClip == nullptr) {  // the clip list was changed under it
    playing_ = false;
    return;
  }
  time_ += Time::deltaTime;
  if (time_ + Time::kDueSlack < playingClip->length) return;
  if (playingClip->loop && playingClip->length > 0.0) {
    // Carries the overshoot into the next round: 1.15 s in a 1 s clip becomes 0.15 s.
    time_ = std::fmod(time_, playingClip->length);
  } else {
    time_ = playingClip->length;
    playing_ = false;  // a clip that does not loop holds its last pose
  }
}

const AnimationClip* Animation::Find(std::string_view name) const {
  const auto it = std::find_if(clips.begin(), clips.end(),
                               [name](const AnimationClip& c) { return c.name == name; });
  return it == clips.end() ? nullptr : &*it;
}

}  // namespace engine
