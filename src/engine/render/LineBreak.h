// LineBreak: where a wrapped line of a label may end, beyond the word wrap of the font - the
// Japanese rule that some marks never begin a line (small kana, the long-vowel bar, closing
// brackets, the full stop and comma), so "始めましょう。" never leaves "ょう。" alone below.
//
// Owns: nothing; one function over UTF-8 text.
// Depends on: the standard library only.
// Never: moves a break forward, measures glyphs, or allocates.
// Design decision: a break before such a mark moves back by whole letters (at most a few) so the
// mark keeps the letter before it; a line of nothing but such marks keeps its break, so a line
// always holds at least one letter and wrapping always ends.
#pragma once

namespace engine {

class LineBreak {
 public:
  // The break at `at` (a line runs from `lineStart` to `at`, the text to `textEnd`) moved back
  // so the next line does not begin with a letter that may not begin one; `at` itself when it
  // may, or when moving would empty the line.
  static const char* Adjust(const char* lineStart, const char* at, const char* textEnd);
  // Whether the UTF-8 letter at `at` may not begin a line.
  static bool NeverStartsALine(const char* at, const char* textEnd);
};

}  // namespace engine
