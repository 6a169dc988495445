// Animation: a clip player; plays one named clip at a time on game time.
//
// Owns: the object's clips (name, length, looping), the current clip and its play time.
// Depends on: Component (Update advances the play time); the windowed renderer reads the
// current clip and time to pose the model.
// Never: plays a clip it does not have; Play with an unknown name logs a warning and keeps what
// was playing.
// Design decision: a clip here is a name and a length, not keyframes: the renderer poses the
// generated models procedurally from the clip name and time. The cost is that a clip's motion
// lives in the renderer, not in data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimationClip {
  std::string name;
  double length = 1.0;  // seconds
  bool loop = true;
};

class Animation : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string clip;               // the default clip
  bool playAutomatically = true;  // plays `clip` when enabled

  void AddClip(std::string name, double length = 1.0, bool loop = true);

  bool Play();                       // the default clip
  bool Play(std::string_view name);  // from its start; false (and a warning) when unknown
  void Stop();

  bool isPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
  const std::string& currentClip() const { return current_; }  // empty before any Play
  double time() const { return time_; }

  void OnEnable() override;
  void Update() override;

 private:
  const AnimationClip* Find(std::string_view name) const;

  std::string current_;
  double time_ = 0.0;
  bool playing_ = false;
};

}  // namespace engine
