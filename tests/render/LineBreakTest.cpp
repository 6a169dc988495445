// Wrapped Japanese keeps its marks with the letter before them: a break before a small kana, the
// long-vowel bar, a stop or a closing bracket moves back, whole letters at a time; a break
// anywhere else, or one that would leave an empty line, stays.
#ifdef SHELTER_TEST_WINDOW
#include <gtest/gtest.h>

#include <string>

#include "engine/render/LineBreak.h"

namespace engine {
namespace {

TEST(LineBreakTest, MarksThatNeverBeginALineKeepTheLetterBeforeThem) {
  struct Case {
    std::string text;
    std::string firstLine;  // where the font's wrap broke it
    std::string kept;       // the first line after the rule
  };
  const Case cases[] = {
      {"始めましょう。", "始めまし", "始めま"},          // ょ moves down with し
      {"始めましょう。", "始めましょう", "始めましょ"},  // 。 takes う along
      {"ケージ", "ケ", "ケ"},                            // ー alone after the first letter: kept
      {"ありがとう！", "ありがとう", "ありがと"},
      {"「使う」を", "「使う", "「使"},     // 」 closes with its word
      {"イヌを抱く", "イヌを", "イヌを"},   // 抱 may begin a line
      {"Hello world", "Hello ", "Hello "},  // Latin: the font's word wrap stands
      {"ょょょょょょ", "ょょ", "ょょ"},     // nothing but marks: the break stays
  };
  for (const Case& c : cases) {
    const char* start = c.text.data();
    const char* end = start + c.text.size();
    const char* at = start + c.firstLine.size();
    EXPECT_EQ(std::string(start, LineBreak::Adjust(start, at, end)), c.kept) << c.text;
  }
}

}  // namespace
}  // namespace engine
#endif  // SHELTER_TEST_WINDOW
