/*
 * Assigns a randomly indexed clip to the source before starting it; each further PlayMusic call
 * draws again and may repeat the clip.
 */
#include "shell/Music_Handler.h"

namespace shelter {

void Music_Handler::Awake() { PlayMusic(); }

void Music_Handler::PlayMusic() {
  const int index = Random::Range(0, static_cast<int>(Music_Clips.size()));
  Music->clip = At(Music_Clips, index);
  Music->Play();
}

}  // namespace shelter
