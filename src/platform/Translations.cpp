/*
 * Reads a folder of PO catalogues into memory and serves the game's texts from the one in use.
 * Load parses the files and leaves no language chosen, so Use has to follow it before Translate or
 * Say give anything but English. Translate looks up whole label texts, while Say picks a pattern,
 * by count where there is a plural, and fills its placeholders. They share one process-wide State,
 * whose mutex is taken by the loading, choosing and listing calls but not by Translate and Say,
 * which rely on running on the same thread as Load, Use and Clear.
 */
#include "platform/Translations.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/PluralRule.h"

namespace platform {
namespace {

struct Catalogue {
  std::string name;  // the language's own name, from the header's "Language-Name:"
  // By msgid, or msgctxt, EOT, msgid for an entry with a context (gettext's own key).
  std::unordered_map<std::string, std::string> texts;
  std::unordered_map<std::string, std::vector<std::string>> plurals;  // by key, every form
  PluralRule rule;
};

constexpr char kContextEnd = '\x04';

// An entry without a context is keyed by its bare id, which is why Translate can look up a label's
// text directly and never meets an entry that has a context.
std::string KeyOf(const std::string& context, const std::string& id) {
  return context.empty() ? id : context + kContextEnd + id;
}

// Fill relies on the empty name being refused: that is how it recognises a character that opens no
// placeholder. The cast matters because isalnum is undefined for negative char values, which UTF-8
// bytes can be.
bool IsPlaceholderName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') return false;
  }
  return true;
}

struct State {
  // Not recursive, so a function holding it must not call another that locks.
  std::mutex mutex;
  // Texts translated as a catalogued beginning and a number ("Demo Version v" + "1.2").
  std::unordered_map<std::string, std::string> composed;
  std::map<std::string, Catalogue> catalogues;  // by code
  std::string inUse = "en";
  // Points into catalogues, so it must be reset whenever that map is cleared. Null means English.
  const Catalogue* current = nullptr;
};

State& Shared() {
  static State state;
  return state;
}

// The text of a quoted PO string, escapes undone; false when it is not one.
bool Unquote(std::string_view line, std::string& out) {
  const auto open = line.find('"');
  const auto close = line.rfind('"');
  if (open == std::string_view::npos || close <= open) return false;
  // Appends to `out` instead of replacing it, so a string continued over several quoted lines
  // grows piece by piece. An escaped character other than n or t stands for itself, which covers
  // \" and \\.
  for (std::size_t i = open + 1; i < close; ++i) {
    char c = line[i];
    if (c == '\\' && i + 1 < close) {
      const char next = line[++i];
      c = next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    out += c;
  }
  return true;
}

std::string HeaderField(const std::string& header, std::string_view field) {
  std::istringstream lines(header);
  for (std::string line; std::getline(lines, line);) {
    // Matches only at the start of a line and with exact case. Unquote has already turned the
    // header's \n escapes into real line breaks, so each field has its own line.
    if (line.rfind(field, 0) == 0) {
      std::string value = line.substr(field.size());
      while (!value.empty() && value.front() == ' ') value.erase(value.begin());
      return value;
    }
  }
  return {};
}

}  // namespace

std::vector<Translations::Entry> Translations::ParsePo(std::string_view po) {
  std::vector<Entry> entries;
  Entry entry;
  std::string* filling = nullptr;
  bool started = false;  // a msgctxt or msgid begins the next entry
  // Closes the entry being built. An entry with neither id nor text is dropped, so the call before
  // the first msgid adds nothing, while the header, which has an empty id but a text, is kept.
  const auto finish = [&] {
    if (!entry.forms.empty()) entry.text = entry.forms.front();
    if (!entry.id.empty() || !entry.text.empty()) entries.push_back(std::move(entry));
    entry = Entry{};
    filling = nullptr;
    started = false;
  };
  std::istringstream lines{std::string(po)};
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("msgctxt ", 0) == 0) {
      finish();
      started = true;
      filling = &entry.context;
    } else if (line.rfind("msgid_plural ", 0) == 0) {
      filling = &entry.plural;
    } else if (line.rfind("msgid ", 0) == 0) {
      // After a msgctxt the entry is already open, and closing it here would separate the context
      // from its id.
      if (!started) finish();
      started = false;
      filling = &entry.id;
    } else if (line.rfind("msgstr[", 0) == 0) {
      const std::size_t form = std::strtoul(line.c_str() + 7, nullptr, 10);
      if (form > 16) {
        filling = nullptr;  // not a form any language has
        continue;
      }
      // Skipped form numbers become empty strings, which Load later treats as an incomplete entry.
      // The pointer is taken after the resize because resizing may move the strings.
      if (entry.forms.size() <= form) entry.forms.resize(form + 1);
      filling = &entry.forms[form];
    } else if (line.rfind("msgstr ", 0) == 0) {
      filling = &entry.text;
    } else if (!line.empty() && line.front() == '"' && filling != nullptr) {
      Unquote(line, *filling);
      continue;
    } else {
      if (line.empty() || line.front() == '#') filling = nullptr;
      continue;
    }
    if (filling != nullptr) Unquote(line.substr(line.find(' ')), *filling);
  }
  // No further msgid follows the last entry to close it.
  finish();
  return entries;
}

bool Translations::Load(const std::string& folder) {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  s.catalogues.clear();
  // The pointer would dangle after the clear. Composed texts may stay: Translate returns before
  // reaching them while this is null, and Use empties them.
  s.current = nullptr;
  s.inUse = "en";
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    if (file.path().extension() != ".po") continue;
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    Catalogue catalogue;
    const std::string code = file.path().stem().string();
    for (Entry& entry : ParsePo(text.str())) {
      if (entry.id.empty()) {
        catalogue.name = HeaderField(entry.text, "Language-Name:");
        const std::string plurals = HeaderField(entry.text, "Plural-Forms:");
        if (!plurals.empty() && !catalogue.rule.Parse(plurals)) {
          Log::Warning("translations: " + code + ".po's Plural-Forms '" + plurals +
                       "' does not parse; its counts take the English forms");
        }
      } else if (!entry.plural.empty()) {
        // Only whole entries: a form left empty would show nothing for its counts.
        const bool whole = std::none_of(entry.forms.begin(), entry.forms.end(),
                                        [](const std::string& f) { return f.empty(); });
        if (whole && !entry.forms.empty()) {
          // For a repeated key emplace keeps the first entry.
          catalogue.plurals.emplace(KeyOf(entry.context, entry.id), std::move(entry.forms));
        }
      } else if (!entry.text.empty()) {
        catalogue.texts.emplace(KeyOf(entry.context, entry.id), std::move(entry.text));
      }
    }
    if (catalogue.name.empty()) catalogue.name = code;
    s.catalogues.emplace(code, std::move(catalogue));
  }
  if (s.catalogues.empty()) {
    Log::Warning("translations: no catalogues in " + folder + "; the game is in English");
  }
  return !s.catalogues.empty();
}

std::vector<Language> Translations::Available() {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  std::vector<Language> languages{{"en", "English"}};
  for (const auto& [code, catalogue] : s.catalogues) languages.push_back({code, catalogue.name});
  std::sort(languages.begin() + 1, languages.end(),
            [](const Language& a, const Language& b) { return a.name < b.name; });
  return languages;
}

void Translations::Use(std::string_view code) {
  // Resolved before locking, because SystemLanguage takes the same mutex.
  const std::string wanted = code.empty() ? SystemLanguage() : std::string(code);
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  const auto found = s.catalogues.find(wanted);
  s.current = found != s.catalogues.end() ? &found->second : nullptr;
  s.inUse = s.current != nullptr ? wanted : "en";
  // These were built from the previous language's beginnings.
  s.composed.clear();
}

std::string Translations::InUse() {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.inUse;
}

const std::string& Translations::Translate(const std::string& text) {
  State& s = Shared();
  // Read on the main loop only (drawing); Use and Load run there too.
  if (s.current == nullptr) return text;
  const auto found = s.current->texts.find(text);
  if (found != s.current->texts.end()) return found->second;
  // A catalogued beginning followed by a number: "Patch Notes v1.3", "Level 4".
  const std::size_t tail = text.find_last_not_of("0123456789.,:/% ");
  // Gives up when the text is made of number characters alone or does not end in one.
  if (tail == std::string::npos || tail + 1 >= text.size()) return text;
  // For "Level 4" the last other character is the "l" at index 4, so "Level" is looked up and " 4"
  // is appended with its space.
  const auto head = s.current->texts.find(text.substr(0, tail + 1));
  if (head == s.current->texts.end()) return text;
  // Kept in the map because the function returns a reference; unordered_map elements stay in place
  // when others are added.
  const auto [at, added] = s.composed.try_emplace(text, head->second + text.substr(tail + 1));
  return at->second;
}

namespace {

// `pattern` with each {name} replaced by its part; a name with no part stays as written.
std::string Fill(const std::string& pattern, const Message& message, const Catalogue* in) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size();) {
    const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
    const std::string_view name = close == std::string::npos
                                      ? std::string_view()
                                      : std::string_view(pattern).substr(i + 1, close - i - 1);
    // A brace that opens no valid name is copied alone and the scan moves on by one character, so
    // in "{ {name}" the second brace still starts a placeholder.
    if (!IsPlaceholderName(name)) {
      out += pattern[i++];
      continue;
    }
    const auto arg = std::find_if(message.args.begin(), message.args.end(),
                                  [&](const MessageArg& a) { return a.name == name; });
    if (arg != message.args.end()) {
      const std::string* shown = &arg->value;
      if (in != nullptr && !arg->key.empty()) {
        const auto found = in->texts.find(arg->key);
        if (found != in->texts.end()) shown = &found->second;
      }
      // A nested message takes precedence over the value and is itself said in the current
      // language. Without a catalogue the plain value is used. Inserted text is not scanned again
      // for placeholders.
      if (in != nullptr && arg->said != nullptr) {
        out += Translations::Say(*arg->said);
      } else {
        out += *shown;
      }
    } else if (name == "count") {
      out += std::to_string(message.count);
    } else {
      out.append(pattern, i, close - i + 1);
    }
    i = close + 1;
  }
  return out;
}

// Every count but 1 takes the plural, 0 included.
const std::string& EnglishPattern(const Message& message) {
  return message.plural.empty() || message.count == 1 ? message.id : message.plural;
}

}  // namespace

std::string Translations::Say(const Message& message) {
  State& s = Shared();
  // Read on the main loop only (drawing, the labels' owners); Use and Load run there too.
  const Catalogue* in = s.current;
  if (in == nullptr) return Fill(EnglishPattern(message), message, nullptr);
  const std::string key = KeyOf(message.context, message.id);
  if (!message.plural.empty()) {
    const auto found = in->plurals.find(key);
    if (found != in->plurals.end()) {
      const int form = in->rule.FormFor(message.count);
      // The cast turns a negative form into a huge number, so this one test rejects both ends.
      // With two forms stored, form 2 falls through to the English pattern, whose arguments are
      // still translated.
      if (static_cast<std::size_t>(form) < found->second.size()) {
        return Fill(found->second[static_cast<std::size_t>(form)], message, in);
      }
    }
    return Fill(EnglishPattern(message), message, in);
  }
  const auto found = in->texts.find(key);
  return Fill(found != in->texts.end() ? found->second : message.id, message, in);
}

std::string Translations::English(const Message& message) {
  return Fill(EnglishPattern(message), message, nullptr);
}

std::string Translations::AllText() {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  std::string all;
  for (const auto& [code, catalogue] : s.catalogues) {
    // Names are included because Available hands them out for every language, whichever is in use.
    all += catalogue.name;
    for (const auto& [id, text] : catalogue.texts) all += text;
    for (const auto& [id, forms] : catalogue.plurals) {
      for (const std::string& form : forms) all += form;
    }
  }
  return all;
}

std::string Translations::SystemLanguage() {
  std::string value;
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* set = std::getenv(variable);
    if (set != nullptr && *set != '\0') {
      value = set;
      break;
    }
  }
  // "pt_BR.UTF-8@euro" -> "pt_BR"; LANGUAGE may list several ("de:en"): the first counts.
  value = value.substr(0, value.find(':'));
  value = value.substr(0, value.find('.'));
  value = value.substr(0, value.find('@'));
  if (value.empty() || value == "C" || value == "POSIX") return "en";
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  // The full code is tried before the bare language: "de_AT" with only de.po loaded gives "de".
  if (s.catalogues.count(value) != 0) return value;
  const std::string language = value.substr(0, value.find('_'));
  if (s.catalogues.count(language) != 0) return language;
  return "en";
}

void Translations::Clear() {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  s.catalogues.clear();
  s.current = nullptr;
  s.inUse = "en";
}

}  // namespace platform
