// Text: a label drawn in its rect (objective texts, balances, clock, hints).
//
// Owns: the text, font size, alignment and whether long lines wrap inside the rect.
// Depends on: Graphic (colour with alpha; the hint line fades by writing color.a).
// Never: measures or lays out glyphs; the renderer does that with its font.
// Design decision: a label is not a raycast target by default, so captions over buttons and
// texts over the look area never swallow a touch; set raycastTarget for a tappable label.
// Languages: `text` is always the English game code reads and compares; the painter draws
// Shown(), the player's language (a text made of parts is kept as its Message by Say).
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "platform/Message.h"

namespace engine {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;

  // A text made of parts at run time: `text` becomes its English, and it is drawn in the
  // player's language for as long as `text` still reads so (a later plain assignment wins).
  void Say(platform::Message message);
  // What the player reads: the said message, or `text` translated, in the language in use.
  std::string Shown() const;

 private:
  std::optional<platform::Message> said_;
  std::string saidEnglish_;
};

}  // namespace engine
