// The player's language: PO catalogues read as written (escapes, continued lines, contexts and
// plural forms), the language chosen or taken from the system, texts translated whole or as a
// catalogued beginning with a number, texts made of parts filled in the language's order with
// the form its plural rule picks, and the shipped catalogues complete for the texts they list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TestDir.h"
#include "platform/Translations.h"

namespace platform {
namespace {

constexpr const char* kGerman = R"(# a comment
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language-Name: Deutsch\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Play"
msgstr "Spielen"

msgid "Two\nlines and a \"quote\""
msgstr "Zwei\nZeilen und ein \"Zitat\""

msgid "Long "
"text"
msgstr "Langer "
"Text"

msgid "Demo Version v"
msgstr "Demoversion v"

msgid "Untranslated"
msgstr ""

msgid "One cat"
msgid_plural "%d cats"
msgstr[0] "Eine Katze"
msgstr[1] "%d Katzen"

msgid "Press {key} to {action}"
msgstr "{action}: {key} drücken"

msgid "Pick up"
msgstr "Aufheben"

msgid "{count} animal waits"
msgid_plural "{count} animals wait"
msgstr[0] "{count} Tier wartet"
msgstr[1] "{count} Tiere warten"

msgid "{count} bowl"
msgid_plural "{count} bowls"
msgstr[0] "{count} Napf"
msgstr[1] ""

msgctxt "office tab"
msgid "Shelter"
msgstr "Tierheim"
)";

class TranslationsTest : public ::testing::Test {
 protected:
  TranslationsTest() {
    std::ofstream(std::filesystem::path(dir_.path()) / "de.po") << kGerman;
    std::ofstream(std::filesystem::path(dir_.path()) / "pt_BR.po")
        << "msgid \"\"\nmsgstr \"Language-Name: Português (Brasil)\\n\"\n\nmsgid \"Play\"\n"
           "msgstr \"Jogar\"\n";
  }
  ~TranslationsTest() override { Translations::Clear(); }
  testing::TestDir dir_;
};

TEST_F(TranslationsTest, CataloguesTranslateWholeTextsAndNumberedOnes) {
  ASSERT_TRUE(Translations::Load(dir_.path()));
  const auto languages = Translations::Available();
  ASSERT_EQ(languages.size(), 3u);
  EXPECT_EQ(languages[0].code, "en");
  EXPECT_EQ(languages[1].name, "Deutsch");
  EXPECT_EQ(languages[2].name, "Português (Brasil)");

  Translations::Use("de");
  EXPECT_EQ(Translations::InUse(), "de");
  struct Case {
    std::string text, shown;
  };
  const Case cases[] = {
      {"Play", "Spielen"},
      {"Two\nlines and a \"quote\"", "Zwei\nZeilen und ein \"Zitat\""},
      {"Long text", "Langer Text"},
      {"Demo Version v1.2", "Demoversion v1.2"},
      {"Untranslated", "Untranslated"},
      {"One cat", "One cat"},  // a plural entry is no whole text
      {"Shelter", "Shelter"},  // only its context's entry is translated
      {"Not in the catalogue 5", "Not in the catalogue 5"},
      {"12", "12"},
  };
  for (const Case& c : cases) EXPECT_EQ(Translations::Translate(c.text), c.shown) << c.text;
  Translations::Use("xx");
  EXPECT_EQ(Translations::InUse(), "en");
  EXPECT_EQ(Translations::Translate("Play"), "Play");
}

// Texts made of parts: the translation's own order, parts shown as they are or translated,
// the form the count picks, the English where the catalogue has no (whole) entry.
TEST_F(TranslationsTest, MessagesAreFilledInTheLanguagesOrderAndForm) {
  ASSERT_TRUE(Translations::Load(dir_.path()));
  using M = Message;
  const M prompt =
      M::Text("Press {key} to {action}", {M::Part("key", "E"), {"action", "pick up", "Pick up"}});
  struct Case {
    Message message;
    std::string english, german;
  };
  const Case cases[] = {
      {prompt, "Press E to pick up", "Aufheben: E drücken"},
      {M::Text("Press {key} to {action}", {M::Part("key", "Tab"), M::Own("action", "Sit")}),
       "Press Tab to Sit", "Sit: Tab drücken"},
      {M::Count("{count} animal waits", "{count} animals wait", 1), "1 animal waits",
       "1 Tier wartet"},
      {M::Count("{count} animal waits", "{count} animals wait", 0), "0 animals wait",
       "0 Tiere warten"},
      {M::Count("{count} animal waits", "{count} animals wait", 12), "12 animals wait",
       "12 Tiere warten"},
      // A plural entry with a form left empty is not used at all.
      {M::Count("{count} bowl", "{count} bowls", 3), "3 bowls", "3 bowls"},
      {M::InContext("office tab", "Shelter"), "Shelter", "Tierheim"},
      {M::Text("Not catalogued {name}, {missing}", {M::Part("name", "Luna")}),
       "Not catalogued Luna, {missing}", "Not catalogued Luna, {missing}"},
      {M::Text("{ not a name } {}"), "{ not a name } {}", "{ not a name } {}"},
  };
  for (const Case& c : cases) EXPECT_EQ(Translations::Say(c.message), c.english) << c.english;
  Translations::Use("de");
  for (const Case& c : cases) {
    EXPECT_EQ(Translations::Say(c.message), c.german) << c.english;
    EXPECT_EQ(Translations::English(c.message), c.english);
  }
  EXPECT_NE(Translations::AllText().find("Tiere warten"), std::string::npos)
      << "the font is made for every plural form too";
}

TEST_F(TranslationsTest, TheSystemLanguageComesFromTheEnvironment) {
  Translations::Load(dir_.path());
  struct Case {
    const char* language;  // LANGUAGE, nullptr unset
    const char* lang;      // LANG
    std::string expected;
  };
  const Case cases[] = {
      {nullptr, "de_DE.UTF-8", "de"},    {nullptr, "de_AT@euro", "de"},
      {nullptr, "pt_BR.UTF-8", "pt_BR"}, {nullptr, "fr_FR.UTF-8", "en"},
      {"de:en", "fr_FR.UTF-8", "de"},    {nullptr, "C.UTF-8", "en"},
      {nullptr, nullptr, "en"},
  };
  const char* keep[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> saved[4];
  for (int i = 0; i < 4; ++i) {
    if (const char* v = std::getenv(keep[i])) saved[i] = v;
    unsetenv(keep[i]);
  }
  for (const Case& c : cases) {
    c.language ? setenv("LANGUAGE", c.language, 1) : unsetenv("LANGUAGE");
    c.lang ? setenv("LANG", c.lang, 1) : unsetenv("LANG");
    EXPECT_EQ(Translations::SystemLanguage(), c.expected)
        << (c.language ? c.language : "-") << " " << (c.lang ? c.lang : "-");
  }
  for (int i = 0; i < 4; ++i) {
    saved[i] ? setenv(keep[i], saved[i]->c_str(), 1) : unsetenv(keep[i]);
  }
}

// German and Japanese translate every text their catalogues list; every shipped catalogue
// parses and names its language.
TEST(ShippedTranslations, GermanAndJapaneseAreComplete) {
  const std::filesystem::path folder = std::filesystem::path(SHELTER_SOURCE_DIR) / "assets/locale";
  for (const char* code : {"de", "es", "fr", "ja", "pt_BR"}) {
    SCOPED_TRACE(code);
    std::ifstream file(folder / (std::string(code) + ".po"));
    ASSERT_TRUE(file.good());
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    const auto entries = Translations::ParsePo(text);
    ASSERT_GT(entries.size(), 100u);
    EXPECT_NE(entries[0].text.find("Language-Name: "), std::string::npos);
    if (std::string(code) == "de" || std::string(code) == "ja") {
      for (const auto& entry : entries) EXPECT_FALSE(entry.text.empty()) << entry.id;
    }
  }
}

}  // namespace
}  // namespace platform
