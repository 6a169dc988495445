// ClipPlayer: one shown model's clip playback - the clip playing, its time and speed, and the
// cross-fade from the clip before it.
//
// Owns: the playing clip and the one fading out, their play times, the fade's progress.
// Depends on: ModelData, NodePose.
// Never: reads the clock; Advance is given game seconds, so a stopped game time (timeScale 0)
// freezes the model mid-stride, as every other animation in the game freezes.
// Design decision: a change of clip fades over kFadeSeconds from where the old clip was; a
// change during a fade drops the older clip and fades from the one that was fading in, which
// can jump a little but never stacks more than two clips.
#pragma once

#include "engine/model/ModelData.h"
#include "engine/model/NodePose.h"

namespace engine {

class ClipPlayer {
 public:
  static constexpr float kFadeSeconds = 0.25f;

  // Plays `clip` (an index into the model's clips) at `rate` times its speed. The same clip
  // again only changes its rate; a clip index out of range is ignored.
  void Play(const ModelData& model, int clip, float rate = 1.0f, bool loop = true);
  void Advance(const ModelData& model, float seconds);
  // The pose now: the clip over the rest pose, blended from the fading clip.
  void Pose(const ModelData& model, NodePose& out, NodePose& scratch) const;

  int clip() const { return current_.clip; }
  float time() const { return current_.time; }
  // 1 once the fade is over (or there was none).
  float fade() const { return fade_; }
  // A clip that does not loop has played to its end.
  bool finished(const ModelData& model) const;

 private:
  struct Layer {
    int clip = -1;
    float time = 0.0f;
    float rate = 1.0f;
    bool loop = true;
  };
  static void Step(const ModelData& model, Layer& layer, float seconds);

  Layer current_;
  Layer previous_;
  float fade_ = 1.0f;
};

}  // namespace engine
