#include "platform/Translations.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "platform/Log.h"

namespace platform {
namespace {

struct Catalogue {
  std::string name;  // the language's own name, from the header's "Language-Name:"
  std::unordered_map<std::string, std::string> texts;
};

struct State {
  std::mutex mutex;
  // Texts translated as a catalogued beginning and a number ("Demo Version v" + "1.2").
  std::unordered_map<std::string, std::string> composed;
  std::map<std::string, Catalogue> catalogues;  // by code
  std::string inUse = "en";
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
  bool plural = false;
  const auto finish = [&] {
    if (!plural && (!entry.id.empty() || !entry.text.empty())) entries.push_back(entry);
    entry = Entry{};
    filling = nullptr;
    plural = false;
  };
  std::istringstream lines{std::string(po)};
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("msgid_plural", 0) == 0) {
      plural = true;
      filling = nullptr;
    } else if (line.rfind("msgid ", 0) == 0) {
      finish();
      filling = &entry.id;
      Unquote(line, *filling);
    } else if (line.rfind("msgstr ", 0) == 0) {
      filling = &entry.text;
      Unquote(line, *filling);
    } else if (line.rfind("msgstr[", 0) == 0 || line.rfind("msgctxt", 0) == 0) {
      filling = nullptr;
      plural = true;  // plural forms and contexts are not used by this game
    } else if (!line.empty() && line.front() == '"' && filling != nullptr) {
      Unquote(line, *filling);
    }
  }
  finish();
  return entries;
}

bool Translations::Load(const std::string& folder) {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  s.catalogues.clear();
  s.current = nullptr;
  s.inUse = "en";
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    if (file.path().extension() != ".po") continue;
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    Catalogue catalogue;
    for (Entry& entry : ParsePo(text.str())) {
      if (entry.id.empty()) {
        catalogue.name = HeaderField(entry.text, "Language-Name:");
      } else if (!entry.text.empty()) {
        catalogue.texts.emplace(std::move(entry.id), std::move(entry.text));
      }
    }
    const std::string code = file.path().stem().string();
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
  const std::string wanted = code.empty() ? SystemLanguage() : std::string(code);
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  const auto found = s.catalogues.find(wanted);
  s.current = found != s.catalogues.end() ? &found->second : nullptr;
  s.inUse = s.current != nullptr ? wanted : "en";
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
  if (tail == std::string::npos || tail + 1 >= text.size()) return text;
  const auto head = s.current->texts.find(text.substr(0, tail + 1));
  if (head == s.current->texts.end()) return text;
  const auto [at, added] = s.composed.try_emplace(text, head->second + text.substr(tail + 1));
  return at->second;
}

std::string Translations::AllText() {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  std::string all;
  for (const auto& [code, catalogue] : s.catalogues) {
    all += catalogue.name;
    for (const auto& [id, text] : catalogue.texts) all += text;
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
