// AudioOutput: where the mixer's sound goes - the device side of the mixer.
//
// Owns: nothing of the mixer; an implementation owns its device or its recording.
// Depends on: AudioRenderer (a pulling output reads it). Implementations: NullAudioOutput
// (silent, headless), RecordingAudioOutput (tests read what was played), and the SDL device of
// the windowed front end.
// Never: calls into the game; a pushed output is only called on the main thread, a pulling one
// only reads the renderer it is connected to, from its own thread.
// Design decision: two ways of being fed. A pushed output (the recordings of tests and scripts)
// is written once a frame on the main thread with exactly the frames the real time that passed
// asks for, so its record is exact. A pulling output (the device) mixes on its own thread from
// the renderer, so a long frame on the main thread is never heard. In both the main thread moves
// its own copy of each play position on by the real time passed, so a non-looping clip stops
// playing when its last frame is due.
#pragma once

#include <span>
#include <string>

namespace engine {

class AudioRenderer;

// A sound the mixer started: what the recording output keeps for tests and the script driver.
struct PlayReport {
  std::string clip;
  std::string source;   // the name of the source's object
  float volume = 1.0f;  // the source's volume times the one-shot's scale
  bool oneShot = false;
  long long frame = 0;  // Time::frameCount when it was started
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual int sampleRate() const = 0;
  // Frames to write now, `realSeconds` after the previous call.
  virtual int FramesWanted(double realSeconds) = 0;
  // `frames` frames of interleaved stereo (left, right), each sample within [-1, 1].
  virtual void Write(std::span<const float> frames) = 0;
  // False for an output that drops what it is given: clips still being made are not made for it,
  // and the mixer only moves the play positions on, exactly as mixing would, and writes nothing.
  virtual bool keepsSound() const { return true; }
  // True for an output that mixes itself, on its own thread, from the renderer it is given
  // (Connect, before the first frame and with nullptr before the renderer goes); Write is then
  // never called.
  virtual bool pulls() const { return false; }
  virtual void Connect(AudioRenderer* renderer) { (void)renderer; }
  // A sound was started (Play or PlayOneShot); devices ignore it.
  virtual void Started(const PlayReport& report) { (void)report; }
};

}  // namespace engine
