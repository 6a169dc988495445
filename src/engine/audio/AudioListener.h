// AudioListener: the game's ears - one volume for all sound, and a pause for all sound.
//
// Owns: nothing; `AudioListener::volume` and `AudioListener::pause` read and write the current
// world's AudioMixer.
// Depends on: World::current(), AudioMixer.
// Never: keeps state of its own, so a new world (each test) starts at full volume, unpaused,
// while a scene change keeps the listener as it was.
// Design decision: spelled as static fields (`AudioListener::pause = true;`,
// `if (AudioListener::pause)`) through small proxy objects, because that is how the game's code
// reads; the cost is that they need a world to exist.
#pragma once

namespace engine {

class AudioListener {
 public:
  struct Volume {
    Volume& operator=(float value);
    operator float() const;  // NOLINT(google-explicit-constructor): reads as a field
  };
  struct Pause {
    Pause& operator=(bool value);
    operator bool() const;  // NOLINT(google-explicit-constructor): reads as a field
  };

  static inline Volume volume;  // 0..1, clamped
  static inline Pause pause;    // all sources stand still, except those that ignore it
};

}  // namespace engine
