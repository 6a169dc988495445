// OggDecoder: an Ogg Vorbis file's bytes made into float samples the mixer plays.
//
// Owns: nothing between calls; each Decode opens, reads and closes its own stream.
// Depends on: stb_vorbis (compiled into this file alone), nothing of the engine.
// Never: touches the file system or the log: the caller reads the bytes and reports a failure,
// so decoding may run on any thread; two never run at once (stb_vorbis shares a table between
// its streams), so parallel workers wait for each other here.
// Design decision: whole clips decoded into memory (interleaved float, at the file's own rate),
// since the game's clips are short and its tunes are decoded on a worker the first time they
// play; decoding at the file's rate keeps the mixer's exact positions. The cost: a tune's
// samples take memory (about 8 MB a minute of stereo at 32 kHz).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class OggDecoder {
 public:
  struct Decoded {
    int frequency = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
  };

  // The samples of a whole file, or nullopt with `error` saying why (not an Ogg Vorbis stream,
  // more than two channels, damaged data).
  static std::optional<Decoded> Decode(std::span<const std::uint8_t> bytes, std::string& error);
  // The whole of a file, or nothing when it cannot be read.
  static std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path);
};

}  // namespace engine
