/*
 * Asks fontconfig for its closest match to a family and language, then accepts it only if it
 * covers that language, because the closest font may still lack the script.
 */
#include "engine/render/FontFinder.h"

#include <fontconfig/fontconfig.h>

namespace engine {

std::optional<FontFile> FontFinder::Find(const std::string& family, const std::string& lang) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  if (!family.empty()) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  if (!lang.empty()) {
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang.c_str()));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // The pattern holds its own copy of the set.
    FcLangSetDestroy(langs);
  }
  // Both substitutions must run before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::optional<FontFile> found;
  if (match != nullptr) {
    FcChar8* file = nullptr;
    int index = 0;
    FcLangSet* covered = nullptr;
    // A font listed for another territory of the same language still counts; only a different
    // language is refused.
    const bool coversLang =
        lang.empty() ||
        (FcPatternGetLangSet(match, FC_LANG, 0, &covered) == FcResultMatch &&
         FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(lang.c_str())) !=
             FcLangDifferentLang);
    if (coversLang && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      // `file` points into `match`, so the path is copied before the pattern is destroyed.
      found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

}  // namespace engine
