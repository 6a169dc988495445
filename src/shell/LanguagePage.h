// LanguagePage: the settings' Language page - one button per language there is a catalogue
// for, and "As the system", which follows the desktop's language.
//
// Who calls it: the engine (OnEnable, Update); SettingsScreen builds the page and its buttons,
// which call Choose.
// Depends on: Translations (the languages, the one in use), Settings (the stored choice).
// Never: changes a text that game code reads: the UI translates labels as they are drawn.
// Design decision: the language applies at once, on this very page, so the player sees the
// choice take effect before leaving it; the chosen button carries a check mark.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace shelter {

class LanguagePage : public Component {
 public:
  struct Choice {
    std::string code;  // "" for the system's language
    std::string name;
    Ref<Text> caption;
  };
  std::vector<Choice> choices;

  void OnEnable() override { Show(); }
  void Choose(const std::string& code);

 private:
  void Show();
};

}  // namespace shelter
