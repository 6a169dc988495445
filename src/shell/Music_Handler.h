// Music_Handler: the background tune - one clip drawn at random from the list and played.
//
// Who calls it: the engine at creation (PlayMusic); whether the tune loops is the audio
// source's setting, and whether the object outlives scene loads is the scene's (DontDestroy).
// Depends on: engine AudioSource, Random.
// Never: changes the tune by itself once it plays.
// Design decision: the draw is Random::Range(0, count), uniform over the clips and seedable
// with the rest of the game; an empty list is a scene mistake and fails at the index with one
// error line. The source must already be enabled when this component is created (put it
// before this component, or on an object awoken earlier), or the engine refuses the Play.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace shelter {

class Music_Handler : public Component {
 public:
  Ref<AudioSource> Music;
  std::vector<std::shared_ptr<AudioClip>> Music_Clips;  // at least one

  void Awake() override;

  void PlayMusic();
};

}  // namespace shelter
