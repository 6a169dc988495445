// Translations: the texts the player reads, in the language the player chose - gettext
// catalogues (assets/locale/<language>.po), one per language, read at start.
//
// Owns: the process's catalogues (English is the texts as written, and needs none) and the
// language in use.
// Depends on: the standard library; the catalogues' folder is given by the app.
// Never: changes a text that is stored or sent (prefs values, analytics event names): the UI
// translates a label's text when it is drawn, so game code keeps comparing and storing the
// English it always did.
// Design decision: whole label texts are the catalogue's keys (msgid), looked up as drawn, so
// every screen is translated without a call in each builder; a text made of parts at run time
// (a count, a key, a name) is a Message, kept on its label with its parts and also made when
// drawn. Catalogues are parsed here (PO is a small text format: contexts and plural forms, the
// plural formula of each catalogue's header) instead of through the C library's gettext, which
// switches language only for locales installed on the machine - most desktops have one or two.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Message.h"

namespace platform {

struct Language {
  std::string code;  // "de", "pt_BR"; "en" for the texts as written
  std::string name;  // in its own language: "Deutsch", "日本語"
};

class Translations {
 public:
  // Reads every <code>.po in `folder`; false (and English only) when there is none.
  static bool Load(const std::string& folder);
  // The languages there are: English first, then the loaded ones in the order of their names.
  static std::vector<Language> Available();
  // The language to use: `code` if loaded, else English. "" picks the system's (SystemLanguage).
  static void Use(std::string_view code);
  static std::string InUse();
  // `text` in the language in use; itself when the catalogue has no translation of it.
  static const std::string& Translate(const std::string& text);
  // A text made of parts in the language in use: its catalogue entry (the form the count
  // picks), else the English, with every placeholder filled.
  static std::string Say(const Message& message);
  // The same as written in the game: the English entry, filled.
  static std::string English(const Message& message);
  // Every translated text of every catalogue, for making the font's glyphs.
  static std::string AllText();
  // The system's language from LANGUAGE, LC_ALL, LC_MESSAGES, LANG ("de_DE.UTF-8" gives "de",
  // "pt_BR" stays "pt_BR" when there is such a catalogue); "en" when none is set or loaded.
  static std::string SystemLanguage();
  static void Clear();  // English only (tests)

  // One catalogue's entries from PO text, for the loader and tests.
  struct Entry {
    std::string context;             // msgctxt, "" for none
    std::string id;                  // msgid
    std::string plural;              // msgid_plural, "" for none
    std::string text;                // msgstr, or msgstr[0] of a plural entry
    std::vector<std::string> forms;  // msgstr[0], msgstr[1], ... of a plural entry
  };
  static std::vector<Entry> ParsePo(std::string_view po);
};

}  // namespace platform
