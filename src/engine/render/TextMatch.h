// TextMatch: whether a name holds a word, whatever its case, for the renderer's guesses from
// object and texture names (which clip a pose is, which surface a texture is).
//
// Owns: nothing; one inline function.
// Never: allocates.
// Design decision: `word` is given in lower case, so only the name is folded.
#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>

namespace engine {

inline bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
    bool match = true;
    for (std::size_t j = 0; j < word.size() && match; ++j) {
      match = std::tolower(static_cast<unsigned char>(text[i + j])) == word[j];
    }
    if (match) return true;
  }
  return false;
}

}  // namespace engine
