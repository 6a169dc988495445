// AudioCommand: one change the main thread hands to the mixing thread - a voice starts, takes new
// gains / pitch / loop / pause, or stops.
//
// Owns: nothing; `clip` is borrowed: the mixer keeps the clip alive until the renderer reports
// the voice released.
// Depends on: AudioClip.
// Never: carries a clip that is not ready (its samples are complete when the command is posted).
// Design decision: a plain value of fixed size, so the queue between the threads never
// allocates; the position is in the renderer's exact integer terms (clip frames plus a fraction
// counted in output frames times AudioCommand::kPitchOne), the same terms the main thread uses
// to follow each voice.
#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

struct AudioCommand {
  enum class Kind : std::uint8_t { Start, Update, Stop };
  // Pitch is carried as a multiple of 1 / kPitchOne, so positions stay exact integers.
  static constexpr std::int64_t kPitchOne = 4096;

  Kind kind = Kind::Update;
  std::uint32_t voice = 0;
  const AudioClip* clip = nullptr;  // Start only
  float gainLeft = 0.0f;
  float gainRight = 0.0f;
  std::int64_t pitch = kPitchOne;
  bool loops = false;
  bool paused = false;
  std::int64_t frame = 0;      // Start: clip frame at or before the position
  std::int64_t remainder = 0;  // Start: its fraction
};

}  // namespace engine
