/*
 * Plays one clip at a time over a rest pose and cross-fades when the clip changes. Play moves the
 * current layer into the previous one, Advance steps both layers while the fade runs, and Pose
 * samples them and blends. Layers hold only a clip index, so each call must be given the same
 * model.
 */
#include "engine/model/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipPlayer::Play(const ModelData& model, int clip, float rate, bool loop) {
  if (clip < 0 || static_cast<std::size_t>(clip) >= model.clips.size()) return;
  // Time is kept, so asking for the same clip every frame does not restart it.
  if (clip == current_.clip) {
    current_.rate = rate;
    current_.loop = loop;
    return;
  }
  // The first clip a model plays starts at once: there is nothing to fade from.
  previous_ = current_;
  fade_ = previous_.clip < 0 ? 1.0f : 0.0f;
  current_ = {clip, 0.0f, rate, loop};
}

void ClipPlayer::Step(const ModelData& model, Layer& layer, float seconds) {
  if (layer.clip < 0) return;
  const float duration = model.clips[layer.clip].duration;
  layer.time += seconds * layer.rate;
  if (duration <= 0.0f) {
    layer.time = 0.0f;
  } else if (layer.loop) {
    layer.time = std::fmod(layer.time, duration);
    // fmod keeps the sign, so playing backwards needs this: with duration 2, time -0.5 becomes
    // 1.5.
    if (layer.time < 0.0f) layer.time += duration;
  } else {
    layer.time = std::clamp(layer.time, 0.0f, duration);
  }
}

void ClipPlayer::Advance(const ModelData& model, float seconds) {
  // Written as a negation so that NaN is turned away too.
  if (!(seconds > 0.0f)) return;
  Step(model, current_, seconds);
  if (fade_ < 1.0f) {
    Step(model, previous_, seconds);
    fade_ = std::min(1.0f, fade_ + seconds / kFadeSeconds);
  }
}

void ClipPlayer::Pose(const ModelData& model, NodePose& out, NodePose& scratch) const {
  out.Reset(model);
  if (current_.clip >= 0) out.Sample(model.clips[current_.clip], current_.time);
  if (fade_ >= 1.0f || previous_.clip < 0) return;
  scratch.Reset(model);
  scratch.Sample(model.clips[previous_.clip], previous_.time);
  // Smoothstep, so the blend starts and ends without a kink.
  const float w = fade_ * fade_ * (3.0f - 2.0f * fade_);
  scratch.BlendTowards(out, w);
  std::swap(out, scratch);
}

// Step clamps the time to exactly the duration, so the comparison holds at the end.
bool ClipPlayer::finished(const ModelData& model) const {
  return current_.clip >= 0 && !current_.loop &&
         current_.time >= model.clips[current_.clip].duration;
}

}  // namespace engine
