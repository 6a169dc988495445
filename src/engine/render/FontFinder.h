// FontFinder: the font files of this machine that hold a script's letters, found through
// fontconfig - the Noto fonts for Japanese, Chinese, Korean and Arabic beside DejaVu for Latin,
// Greek and Cyrillic.
//
// Owns: nothing past a call (fontconfig's configuration is loaded and freed each time).
// Depends on: fontconfig.
// Never: installs or downloads a font; a script with no font on the machine gets none (its
// letters draw as boxes) and the caller logs that.
// Design decision: asked by language ("ja", "ar") rather than by file name, so any installed
// font that covers the script serves, as the desktop's own programs would pick it.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct FontFile {
  std::string path;
  int index = 0;  // the face within a collection (.ttc)
};

class FontFinder {
 public:
  // The best font for `family` that covers language `lang` (either may be empty).
  static std::optional<FontFile> Find(const std::string& family, const std::string& lang);
};

}  // namespace engine
