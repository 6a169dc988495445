/*
 * Runs a recorded clip on its audio source and ends it with a fade spread over frames. StopAndFade
 * only marks the fade and stores the volume; Update then lowers it, stops the source and puts the
 * stored volume back for the next play.
 */
#include "interaction/RovaInteractableAudioDiaryScript.h"

namespace shelter {

void RovaInteractableAudioDiaryScript::Play() {
  interact();
  AudioSource& source = *diaryAudio;
  // A replay in mid-fade starts at the stored volume, not at the half-lowered one.
  if (fading_) source.volume = fullVolume_;
  fading_ = false;
  fullVolume_ = source.volume;
  source.clip = diaryClip;
  source.loop = false;
  source.Play();
}

void RovaInteractableAudioDiaryScript::StopAndFade() {
  if (!diaryAudio || !diaryAudio->isPlaying() || fading_) return;
  fading_ = true;
  fullVolume_ = diaryAudio->volume;
}

bool RovaInteractableAudioDiaryScript::isPlaying() const {
  return diaryAudio && diaryAudio->isPlaying() && !fading_;
}

void RovaInteractableAudioDiaryScript::Update() {
  if (!fading_) return;
  AudioSource& source = *diaryAudio;
  // With a stored volume of 0.8, a 2 second fade and a 0.1 second frame the step is 0.04; a fade
  // time of zero drops to silence in one step.
  const float step = fadeOutTime > 0.0f
                         ? fullVolume_ * static_cast<float>(Time::deltaTime) / fadeOutTime
                         : fullVolume_;
  source.volume = MoveTowards(source.volume, 0.0f, step);
  if (source.volume <= 0.0f || !source.isPlaying()) {
    source.Stop();
    source.volume = fullVolume_;
    fading_ = false;
  }
}

std::string RovaInteractableAudioDiaryScript::HintText() const {
  return interactionText.empty() ? "Listen" : interactionText;
}

}  // namespace shelter
