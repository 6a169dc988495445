#include "shell/LanguagePage.h"

#include "platform/Translations.h"
#include "shell/Settings.h"

namespace shelter {

void LanguagePage::Choose(const std::string& code) {
  Settings settings = Settings::Load(Prefs());
  settings.language = code;
  settings.Save(Prefs());
  platform::Translations::Use(code);
  Show();
}

void LanguagePage::Show() {
  const std::string stored = Settings::Load(Prefs()).language;
  for (const Choice& choice : choices) {
    if (!choice.caption) continue;
    const bool chosen = choice.code == stored;
    // The languages' own names stay as they are; "As the system" is translated.
    choice.caption->Say(platform::Message::Text(chosen ? "\u2713 {language}" : "{language}",
                                                {platform::Message::Own("language", choice.name)}));
  }
}

}  // namespace shelter
