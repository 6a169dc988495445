/*
 * Turns a whole Ogg Vorbis stream held in memory into interleaved floats, and reads files into
 * such memory. Decode opens the stream, checks its format, then pulls blocks until none are left,
 * and only afterwards asks whether the end was a clean one. Each path out after a successful open
 * closes the stream first, and a failure returns no partial clip.
 */
#include "engine/audio/OggDecoder.h"

#include <fstream>
#include <iterator>
#include <mutex>

#pragma GCC diagnostic push
// The list below names GCC's warnings; clang (the fuzz build) knows only some of them.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wunknown-warning-option"
#endif
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wuseless-cast"
#pragma GCC diagnostic ignored "-Wcast-qual"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wduplicated-branches"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wfloat-conversion"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

std::optional<OggDecoder::Decoded> OggDecoder::Decode(std::span<const std::uint8_t> bytes,
                                                      std::string& error) {
  // stb_vorbis rewrites a table shared by every stream each time one opens, and reads it while
  // reading pages: decodes run one at a time.
  static std::mutex oneAtATime;
  const std::lock_guard<std::mutex> lock(oneAtATime);
  int code = 0;
  // The stream reads straight from the caller's bytes without copying them, so they must stay
  // alive until it is closed.
  stb_vorbis* stream =
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
  if (stream == nullptr) {
    error = "not an Ogg Vorbis stream (code " + std::to_string(code) + ")";
    return std::nullopt;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(stream);
  Decoded decoded;
  decoded.frequency = static_cast<int>(info.sample_rate);
  decoded.channels = info.channels;
  if (decoded.channels < 1 || decoded.channels > 2 || decoded.frequency <= 0) {
    stb_vorbis_close(stream);
    error = std::to_string(info.channels) + " channels at " + std::to_string(info.sample_rate) +
            " Hz (mono or stereo only)";
    return std::nullopt;
  }
  // The stated length only sizes the reservation; the loop below decides how many samples there
  // really are.
  const unsigned total = stb_vorbis_stream_length_in_samples(stream);
  decoded.samples.reserve(static_cast<std::size_t>(total) * decoded.channels);
  std::vector<float> chunk(4096 * static_cast<std::size_t>(decoded.channels));
  while (true) {
    // The size passed in counts floats over both channels, while the result counts frames per
    // channel. A full stereo chunk is 8192 floats and returns at most 4096, hence the
    // multiplication by the channels when copying.
    const int frames = stb_vorbis_get_samples_float_interleaved(
        stream, decoded.channels, chunk.data(), static_cast<int>(chunk.size()));
    if (frames <= 0) break;
    decoded.samples.insert(decoded.samples.end(), chunk.begin(),
                           chunk.begin() + static_cast<std::ptrdiff_t>(frames) * decoded.channels);
  }
  // Zero frames can mean the end or an error, so the code is fetched to tell them apart, and
  // before the close, which frees the stream.
  const int failure = stb_vorbis_get_error(stream);
  stb_vorbis_close(stream);
  // Running out of bytes is accepted as long as some samples were read; with another error even a
  // long decoded part is thrown away.
  if (decoded.samples.empty() ||
      (failure != VORBIS__no_error && failure != VORBIS_need_more_data)) {
    error = "damaged data (code " + std::to_string(failure) + ", " +
            std::to_string(decoded.samples.size()) + " samples read)";
    return std::nullopt;
  }
  return decoded;
}

std::optional<std::vector<std::uint8_t>> OggDecoder::ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration. An empty file gives an empty vector, not nullopt.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace engine
