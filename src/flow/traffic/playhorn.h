// playhorn: the ambient traffic's horn - plays `impact` once on `audio` at volume scale 0.7,
// over whatever the source is playing.
// Who calls it: avoidtrafic, on the scene object named "horn".
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace shelter {

class playhorn : public Component {
 public:
  std::shared_ptr<AudioClip> impact;
  Ref<AudioSource> audio;

  void playhorn1();
};

}  // namespace shelter
