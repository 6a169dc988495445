// The font atlas holds a glyph for every letter a catalogue shows, so no label in any shipped
// language draws a box: DejaVu for the Latin letters and signs, the Noto fonts that fontconfig
// finds for the Japanese, merged from the catalogues' own texts.
#ifdef SHELTER_TEST_WINDOW
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/render/UiPainter.h"
#include "platform/Translations.h"

namespace engine {
namespace {

std::string Hex(const std::u32string& letters) {
  std::string out;
  for (char32_t c : letters) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X ", static_cast<unsigned>(c));
    out += code;
  }
  return out;
}

TEST(FontGlyphsTest, EveryLetterOfEveryCatalogueHasAGlyph) {
  ASSERT_TRUE(platform::Translations::Load(std::string(SHELTER_SOURCE_DIR) + "/assets/locale"));
  UiPainter painter;
  // Every catalogue's texts and language name, and the office clock's Japanese date letters.
  EXPECT_EQ(Hex(painter.MissingGlyphs(platform::Translations::AllText() + "午前午後土曜日")), "");
  // A letter no catalogue has is not in the atlas: the check can fail.
  EXPECT_EQ(Hex(painter.MissingGlyphs("\u0E01")), "U+0E01 ") << "a Thai letter";
  platform::Translations::Clear();
}

}  // namespace
}  // namespace engine
#endif  // SHELTER_TEST_WINDOW
