/*
 * Watches a condition or a number once a frame and turns its changes into sound. The when field
 * chooses the branch of LateUpdate: a loop started and stopped on the condition, or a one-shot
 * through PlayOnce; both send captions to SoundCaptions.
 */
#include "scenes/sound/SoundCue.h"

#include "scenes/sound/SoundCaptions.h"

namespace shelter {

void SoundCue::Awake() {
  if (!source) source = GetComponent<AudioSource>();
  if (!source) source = gameObject().AddComponent<AudioSource>();
}

std::shared_ptr<AudioClip> SoundCue::Pick() const {
  if (clips.empty()) return nullptr;
  return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void SoundCue::PlayOnce() {
  if (auto clip = Pick()) source->PlayOneShot(clip, volume);
  ++played_;
  SoundCaptions::Show(caption, *source, 2.5);
}

void SoundCue::LateUpdate() {
  if (pitch) source->pitch = pitch();
  switch (when) {
    case When::WhileTrue: {
      const bool now = condition && condition();
      if (now && !sounding_) {
        source->clip = Pick();
        source->loop = true;
        source->volume = volume;
        if (source->clip) {
          source->Play();
          ++played_;
        }
      } else if (!now && sounding_) {
        source->Stop();
      }
      // Set even when no clip was found, so the caption still shows and no new pick is tried each
      // frame.
      sounding_ = now;
      if (now)
        SoundCaptions::Show(caption, transform().position(), source->spatialBlend > 0.0f, 0.3);
      return;
    }
    case When::BecomesTrue: {
      const bool now = condition && condition();
      // The first frame only records the state, so a condition already true then makes no sound.
      if (now && !was_ && started_) PlayOnce();
      was_ = now;
      started_ = true;
      return;
    }
    case When::Rises: {
      const double now = value ? value() : 0.0;
      if (started_ && now > lastValue_) PlayOnce();
      lastValue_ = now;
      started_ = true;
      return;
    }
  }
}

void SoundCue::OnDisable() {
  if (sounding_ && source) source->Stop();
  sounding_ = false;
}

}  // namespace shelter
