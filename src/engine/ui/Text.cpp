/*
 * Keeps a label's English in `text` beside the Message it came from, and shows that Message in the
 * player's language only while `text` still equals that English.
 */
#include "engine/ui/Text.h"

#include <utility>

#include "platform/Translations.h"

namespace engine {

void Text::Say(platform::Message message) {
  if (said_ && *said_ == message && text == saidEnglish_) return;  // said every frame by some
  saidEnglish_ = platform::Translations::English(message);
  text = saidEnglish_;
  said_ = std::move(message);
}

std::string Text::Shown() const {
  if (said_ && text == saidEnglish_) return platform::Translations::Say(*said_);
  return platform::Translations::Translate(text);
}

}  // namespace engine
