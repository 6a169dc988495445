// The player's language: PO catalogues read as written (escapes, continued lines, contexts and
// plural forms), the language chosen or taken from the system, texts translated whole or as a
// catalogued beginning with a number, texts made of parts filled in the language's order with
// the form its plural rule picks, and the shipped catalogues complete for the texts they list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TestDir.h"
#include "platform/PluralRule.h"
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
      // Lines of parts that are texts of parts themselves.
      {M::Text("{a}\n{b}",
               {M::Said("a", M::Count("{count} animal waits", "{count} animals wait", 2)),
                M::Own("b", "Pick up")}),
       "2 animals wait\nPick up", "2 Tiere warten\nAufheben"},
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

// Every shipped catalogue names its language and its plural rule, and translates every text
// the others list (German is the reference), each once: no entry left empty, every plural form
// there is, and in each translation exactly the placeholders of its English, so no part is lost or
// made up.
TEST(ShippedTranslations, EveryCatalogueTranslatesEveryTextWithItsPlaceholders) {
  const std::filesystem::path folder = std::filesystem::path(SHELTER_SOURCE_DIR) / "assets/locale";
  const auto placeholders = [](const std::string& text) {
    std::multiset<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', open + 1)) {
      const std::size_t close = text.find('}', open);
      if (close != std::string::npos) names.insert(text.substr(open, close - open + 1));
    }
    return names;
  };
  const auto keysOf = [](const std::vector<Translations::Entry>& entries) {
    std::set<std::string> keys;
    for (const auto& entry : entries) {
      if (!entry.id.empty()) keys.insert(entry.context + "|" + entry.id);
    }
    return keys;
  };
  const auto read = [&](const char* code) {
    std::ifstream file(folder / (std::string(code) + ".po"));
    return Translations::ParsePo(std::string((std::istreambuf_iterator<char>(file)), {}));
  };
  const std::set<std::string> reference = keysOf(read("de"));
  ASSERT_GT(reference.size(), 300u);
  for (const char* code : {"de", "es", "fr", "ja", "pt_BR"}) {
    SCOPED_TRACE(code);
    const auto entries = read(code);
    ASSERT_FALSE(entries.empty());
    const std::string& header = entries[0].text;
    EXPECT_NE(header.find("Language-Name: "), std::string::npos);
    const auto rulePos = header.find("Plural-Forms: ");
    ASSERT_NE(rulePos, std::string::npos);
    PluralRule rule;
    EXPECT_TRUE(rule.Parse(header.substr(rulePos + 14, header.find('\n', rulePos) - rulePos - 14)));
    EXPECT_EQ(keysOf(entries), reference) << "the same texts as German";
    EXPECT_EQ(keysOf(entries).size() + 1, entries.size()) << "an entry twice (msgfmt refuses it)";
    for (const auto& entry : entries) {
      if (entry.id.empty()) continue;
      if (entry.plural.empty()) {
        EXPECT_FALSE(entry.text.empty()) << entry.id;
        EXPECT_EQ(placeholders(entry.text), placeholders(entry.id)) << entry.id;
        continue;
      }
      ASSERT_EQ(entry.forms.size(), static_cast<std::size_t>(rule.forms())) << entry.id;
      for (const std::string& form : entry.forms) {
        EXPECT_FALSE(form.empty()) << entry.id;
        EXPECT_EQ(placeholders(form), placeholders(entry.plural)) << entry.id;
      }
    }
  }
}

}  // namespace
}  // namespace platform
