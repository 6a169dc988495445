// Text: a label drawn in its rect (objective texts, balances, clock, hints).
//
// Owns: the text, font size, alignment and whether long lines wrap inside the rect.
// Depends on: Graphic (colour with alpha; the hint line fades by writing color.a).
// Never: measures or lays out glyphs; the renderer does that with its font.
// Design decision: a label is not a raycast target by default, so captions over buttons and
// texts over the look area never swallow a touch; set raycastTarget for a tappable label.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
};

}  // namespace engine
