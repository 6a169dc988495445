// RovaInteractableAudioDiaryScript: a recorded message the player plays - a voicemail, a
// radio; interacting plays its clip, the close input stops it with a short fade.
//
// Who calls it: RovaInteractionManagerScript (Play on interact, StopAndFade on close); the HUD
// shows what is playing.
// Depends on: RovaInteractableScript (kind AUDIODIARY), engine AudioSource.
// Never: plays two at once: the interaction manager stops the one playing before another.
// Design decision: the fade runs on game time in this component's Update and then stops the
// source and puts its volume back, so a paused game holds the fade where it is; the cost is
// that a diary stopped during pause fades only once time runs again.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "interaction/RovaInteractableScript.h"

namespace shelter {

class RovaInteractableAudioDiaryScript : public RovaInteractableScript {
 public:
  RovaInteractableAudioDiaryScript() : RovaInteractableScript(eInteractionType::AUDIODIARY) {}

  std::string diaryTitle;
  std::shared_ptr<AudioClip> diaryClip;
  Ref<AudioSource> diaryAudio;  // plays the clip
  float fadeOutTime = 1.0f;     // seconds

  void Play();
  void StopAndFade();
  // Playing and not yet fading out.
  bool isPlaying() const;
  bool isFading() const { return fading_; }

  void Update() override;
  std::string HintText() const override;

 private:
  float fullVolume_ = 1.0f;
  bool fading_ = false;
};

}  // namespace shelter
