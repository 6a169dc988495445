/*
 * Turns reads and assignments of the two proxy objects into calls on the mixer of the current
 * world.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Looked up on each access and not cached, so the proxies follow a change of world.
AudioMixer& Mixer() { return World::current().GetOrAddSystem<AudioMixer>(); }

}  // namespace

AudioListener::Volume& AudioListener::Volume::operator=(float value) {
  Mixer().SetListenerVolume(value);
  return *this;
}

AudioListener::Volume::operator float() const { return Mixer().listenerVolume(); }

AudioListener::Pause& AudioListener::Pause::operator=(bool value) {
  Mixer().SetListenerPaused(value);
  return *this;
}

AudioListener::Pause::operator bool() const { return Mixer().listenerPaused(); }

}  // namespace engine
