// AudioOutput: where the mixer's sound goes - the device side of the mixer.
//
// Owns: nothing of the mixer; an implementation owns its device or its recording.
// Depends on: nothing. Implementations: NullAudioOutput (silent, headless), RecordingAudioOutput
// (tests read what was played), and the SDL device of the windowed front end.
// Never: calls back into the mixer or the game; everything happens on the main thread, in the
// mixer's per-frame call.
// Design decision: the mixer pushes once a frame: it asks how many frames the device wants for
// the real time that passed and writes exactly that many, 32-bit float stereo interleaved, at
// the output's rate. Play positions therefore advance with real time in every kind of run, and
// a non-looping clip stops playing when its last frame is written. An SDL device keeps a queue a
// few frames deep (SDL_QueueAudio, or its own ring buffer read by its callback), answering with
// what tops that queue up; the cost is that latency is the queue depth, about 50 ms.
#pragma once

#include <span>
#include <string>

namespace engine {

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
  // A sound was started (Play or PlayOneShot); devices ignore it.
  virtual void Started(const PlayReport& report) { (void)report; }
};

}  // namespace engine
