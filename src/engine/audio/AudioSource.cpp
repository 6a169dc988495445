/*
 * Passes play and stop requests on to the world's mixer, which holds the voices; a start is
 * refused with a logged warning when the source is inactive or has no clip.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "platform/Log.h"

namespace engine {

// Only the two play methods come through here. Stop and isPlaying test mixer_ themselves, as null
// means this source never started a sound, so neither adds a mixer to the world.
AudioMixer& AudioSource::mixer() const {
  if (mixer_ == nullptr) mixer_ = &world().GetOrAddSystem<AudioMixer>();
  return *mixer_;
}

bool AudioSource::CanPlay(const char* operation) const {
  if (isActiveAndEnabled()) return true;
  platform::Log::Warning(std::string("AudioSource.") + operation + " on '" + name() +
                         "': the source is disabled or its object inactive; enable it first");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip) {
    platform::Log::Warning("AudioSource.Play on '" + name() + "': no clip is assigned");
    return;
  }
  mixer().PlayMain(*this, clip);
}

void AudioSource::Stop() {
  if (mixer_ != nullptr) mixer_->StopAll(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (!oneShot) {
    platform::Log::Warning("AudioSource.PlayOneShot on '" + name() + "': the clip is missing");
    return;
  }
  mixer().PlayOneShot(*this, std::move(oneShot), volumeScale);
}

bool AudioSource::isPlaying() const { return mixer_ != nullptr && mixer_->IsPlayingMain(*this); }

void AudioSource::OnEnable() {
  // Testing clip here spares a source without one Play's warning at each enable.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
