#include "engine/render/LineBreak.h"

#include <cstdint>

namespace engine {
namespace {

// The letter at `at` and its length in bytes (0 at the end or on a broken sequence).
char32_t Decode(const char* at, const char* end, int& length) {
  length = 0;
  if (at >= end) return 0;
  const auto first = static_cast<unsigned char>(*at);
  const int size = first < 0x80           ? 1
                   : (first >> 5) == 0x6  ? 2
                   : (first >> 4) == 0xE  ? 3
                   : (first >> 3) == 0x1E ? 4
                                          : 0;
  if (size == 0 || end - at < size) return 0;
  char32_t c = size == 1 ? first : first & (0xFF >> (size + 1));
  for (int i = 1; i < size; ++i) c = (c << 6) | (static_cast<unsigned char>(at[i]) & 0x3F);
  length = size;
  return c;
}

// The start of the letter before `at` (not before `start`).
const char* Previous(const char* start, const char* at) {
  if (at <= start) return start;
  --at;
  while (at > start && (static_cast<unsigned char>(*at) & 0xC0) == 0x80) --at;
  return at;
}

}  // namespace

bool LineBreak::NeverStartsALine(const char* at, const char* textEnd) {
  int length = 0;
  const char32_t c = Decode(at, textEnd, length);
  switch (c) {
    // Small kana, hiragana and katakana, and the long-vowel bar.
    case U'ぁ':
    case U'ぃ':
    case U'ぅ':
    case U'ぇ':
    case U'ぉ':
    case U'っ':
    case U'ゃ':
    case U'ゅ':
    case U'ょ':
    case U'ゎ':
    case U'ァ':
    case U'ィ':
    case U'ゥ':
    case U'ェ':
    case U'ォ':
    case U'ッ':
    case U'ャ':
    case U'ュ':
    case U'ョ':
    case U'ヮ':
    case U'ヵ':
    case U'ヶ':
    case U'ー':
    // Stops, commas, closing brackets and marks, full width and ideographic.
    case U'、':
    case U'。':
    case U'，':
    case U'．':
    case U'）':
    case U'」':
    case U'』':
    case U'】':
    case U'！':
    case U'？':
    case U'：':
    case U'・':
    case U'…': return true;
    default: return false;
  }
}

const char* LineBreak::Adjust(const char* lineStart, const char* at, const char* textEnd) {
  constexpr int kMostMoves = 4;  // a run of marks longer than this keeps its break
  const char* end = at;
  for (int moves = 0; moves < kMostMoves && end > lineStart && NeverStartsALine(end, textEnd);
       ++moves) {
    end = Previous(lineStart, end);
  }
  if (end <= lineStart || NeverStartsALine(end, textEnd)) return at;
  return end;
}

}  // namespace engine
