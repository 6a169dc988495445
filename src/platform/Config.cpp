/*
 * Turns a TOML text into a table and answers lookups by dotted key against it. Load reads a
 * bounded amount of a file and hands it to Parse, which checks the size, then scans the layout for
 * depth, and only then lets toml++ build the tree. The getters share one lookup and one error
 * path: an absent key gives the fallback, while a wrong type throws with the line of the value.
 * Check and UnknownKeys compare the parsed tree with a list of rules; the first throws at the
 * first breach, the second only collects.
 */
#include "platform/Config.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

// The article is part of each phrase because WrongType puts it straight into "should be X, not Y".
std::string_view TypeName(toml::node_type type) {
  switch (type) {
    case toml::node_type::table: return "a table";
    case toml::node_type::array: return "an array";
    case toml::node_type::string: return "a string";
    case toml::node_type::integer: return "an integer";
    case toml::node_type::floating_point: return "a floating-point number";
    case toml::node_type::boolean: return "a boolean";
    case toml::node_type::date: return "a date";
    case toml::node_type::time: return "a time";
    case toml::node_type::date_time: return "a date-time";
    case toml::node_type::none: break;
  }
  return "nothing";
}

// '\r' counts as blank so lines ending in CRLF come out clean. The result is a view into `text`
// and must not outlive it.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// "a . b" and "\"a\".b" both mean a.b; the parser is gone by now, so this is best effort.
std::string NormaliseKey(std::string_view key) {
  std::string out;
  for (const char c : key) {
    if (c != ' ' && c != '\t' && c != '"' && c != '\'') out += c;
  }
  return out;
}

// The dotted key a line assigns, prefixed by the table header above it; empty when the line
// is not an assignment. Used to name the key in a parse error, which toml++ does not report.
std::string KeyOnLine(std::string_view text, std::size_t wantedLine) {
  std::string table;
  std::size_t line = 1;
  std::size_t start = 0;
  // The bound is inclusive because a text ending in a newline has one more, empty line that starts
  // at text.size().
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view content = Trim(text.substr(start, end - start));
    if (line == wantedLine) {
      const auto equals = content.find('=');
      if (content.empty() || content.front() == '[' || content.front() == '#' ||
          equals == std::string_view::npos || equals == 0) {
        return {};
      }
      std::string key = NormaliseKey(content.substr(0, equals));
      if (table.empty()) return key;
      std::string qualified = table;
      qualified += '.';
      qualified += key;
      return qualified;
    }
    if (!content.empty() && content.front() == '[') {
      const auto close = content.find(']');
      // Cutting at the first ']' and then skipping every '[' serves both header forms: "[[a]]" is
      // cut to "[[a", which leaves "a".
      const std::string_view header =
          content.substr(0, close == std::string_view::npos ? content.size() : close);
      // "[]" and "[[" name no table: the header's name may be empty (the parser reports
      // such a header itself, but a bad byte further down is reported first).
      const auto name = header.find_first_not_of('[');
      table = name == std::string_view::npos ? std::string() : NormaliseKey(header.substr(name));
    }
    if (end == text.size()) break;
    start = end + 1;
    ++line;
  }
  return {};
}

// Skips a string starting at text[i] (a quote); returns the index after it. `line` counts the
// newlines inside multi-line strings.
std::size_t SkipString(std::string_view text, std::size_t i, std::size_t& line) {
  const char quote = text[i];
  // An empty string is not taken for a triple quote: in `"" ` the third character differs, so one
  // quote is skipped and the next one closes the string.
  const bool multi = text.substr(i, 3) == std::string(3, quote);
  i += multi ? 3 : 1;
  while (i < text.size()) {
    const char c = text[i];
    // Only double-quoted strings have escapes; in single quotes a backslash is plain text. The
    // jump may land one past the end, which is why this loop and the one in TooDeep test with `<`.
    if (c == '\\' && quote == '"') {
      i += 2;
      continue;
    }
    if (c == '\n') {
      // The index returned is that of the newline itself, so TooDeep still sees it and counts the
      // line.
      if (!multi) return i;  // unterminated: the parser reports it
      ++line;
    }
    if (multi ? text.substr(i, 3) == std::string(3, quote) : c == quote) return i + (multi ? 3 : 1);
    ++i;
  }
  return i;
}

// The first line whose keys have too many dotted parts or whose arrays and inline tables nest
// too deep, with what is wrong; line 0 when none. A rough reading of TOML's layout (strings,
// comments, headers, keys, values), enough to bound what the parser would recurse on.
std::pair<std::size_t, std::string> TooDeep(std::string_view text, int maxParts, int maxNesting) {
  std::string open;  // '[' arrays and '{' inline tables of the value being read
  std::size_t line = 1;
  // `key` and `header` decide what a character means: a dot separates key parts in either state
  // but is just part of a number such as 1.5 in a value, and brackets add nesting only in a value.
  bool key = true;        // reading a key (at a line's start, after '{' or ',' in a table)
  bool header = false;    // reading a [table] or [[array]] header
  bool lineStart = true;  // nothing but blanks so far on this line
  int parts = 1;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      ++i;
      header = false;
      lineStart = true;
      // Inside an open array a new line continues the value, so key reading resumes only when
      // nothing is open.
      if (open.empty()) {
        key = true;
        parts = 1;
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == '"' || c == '\'') {
      // Skipping the string whole keeps dots, brackets and '#' inside quotes from being counted.
      i = SkipString(text, i, line);
      lineStart = false;
      continue;
    }
    // A '[' that starts a line inside a multi-line array is a nested array, not a header, hence
    // the test that nothing is open.
    if (lineStart && open.empty() && c == '[') {
      header = true;
      parts = 1;
      while (i < text.size() && text[i] == '[') ++i;
      lineStart = false;
      continue;
    }
    lineStart = false;
    if (header || key) {
      // `parts` starts at 1 and each dot adds one, so with a limit of 16 fifteen dots pass and the
      // sixteenth makes 17 and is refused.
      if (c == '.' && ++parts > maxParts) {
        return {line, fmt::format("a key of more than {} dotted parts", maxParts)};
      }
      if (header && c == ']') header = false;
      if (key && c == '=') {
        key = false;
        parts = 1;
      }
      // '{' switches to key reading, so the '}' of "{}" arrives here and not in the value branch
      // below. Without this pop the closed table would still count as nesting.
      if (key && c == '}' && !open.empty()) {  // an empty inline table
        open.pop_back();
        key = false;
      }
      ++i;
      continue;
    }
    if (c == '[' || c == '{') {
      open += c;
      if (static_cast<int>(open.size()) > maxNesting) {
        return {line, fmt::format("arrays and tables nested more than {} deep", maxNesting)};
      }
      if (c == '{') {
        key = true;
        parts = 1;
      }
    } else if ((c == ']' || c == '}') && !open.empty()) {
      // Bracket kinds are not matched against each other: only depth is measured here, and syntax
      // is left to the parser.
      open.pop_back();
    } else if (c == ',' && !open.empty() && open.back() == '{') {
      // A comma leads to another key only when the innermost bracket is '{'; in an array it leads
      // to another value.
      key = true;
      parts = 1;
    }
    ++i;
  }
  return {0, {}};
}

}  // namespace

// A null impl_ stands for the empty configuration, as in a default-constructed or moved-from
// Config, so every reader tests it before taking the table's address.
struct Config::Impl {
  toml::table table;
};

// These are defaulted here because unique_ptr needs the complete Impl to destroy it, and the
// header only declares it.
Config::Config() = default;
Config::~Config() = default;
Config::Config(Config&&) noexcept = default;
Config& Config::operator=(Config&&) noexcept = default;

Config Config::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // The message is taken from errno first, before formatting could run anything that changes it.
    const std::string why = std::generic_category().message(errno);
    throw ConfigError(fmt::format("{}: cannot read: {}", path, why));
  }
  // At most one byte past the bound is read, so /dev/zero or a huge file costs nothing.
  std::string text(kMaxBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read early, which is the normal case; gcount() gives
  // the real length and the zero fill is cut off. A longer file leaves kMaxBytes + 1 bytes, which
  // Parse refuses.
  text.resize(static_cast<std::size_t>(file.gcount()));
  return Parse(text, path);
}

Config Config::Parse(std::string_view text, const std::string& name) {
  if (text.size() > kMaxBytes) {
    throw ConfigError(
        fmt::format("{}: more than {} bytes; a configuration is far smaller", name, kMaxBytes));
  }
  if (const auto [line, what] = TooDeep(text, kMaxKeyParts, kMaxNesting); line != 0) {
    throw ConfigError(fmt::format("{}:{}: {}", name, line, what));
  }
  Config config;
  config.name_ = name;
  config.impl_ = std::make_unique<Impl>();
  try {
    config.impl_->table = toml::parse(text, name);
  } catch (const toml::parse_error& error) {
    const std::size_t line = error.source().begin.line;
    const std::string key = KeyOnLine(text, line);
    if (key.empty()) throw ConfigError(fmt::format("{}:{}: {}", name, line, error.description()));
    throw ConfigError(fmt::format("{}:{}: key '{}': {}", name, line, key, error.description()));
  }
  return config;
}

namespace {

// Null means either no table or no such key, so callers need a single test for "absent".
const toml::node* Find(const toml::table* table, std::string_view key) {
  return table == nullptr ? nullptr : toml::at_path(*table, key).node();
}

// Being [[noreturn]] lets getters end with this call, and lets GetStringList use its array pointer
// after the null test.
[[noreturn]] void WrongType(const std::string& file, const toml::node& node, std::string_view key,
                            std::string_view wanted) {
  throw ConfigError(fmt::format("{}:{}: key '{}' should be {}, not {}", file,
                                node.source().begin.line, key, wanted, TypeName(node.type())));
}

}  // namespace

bool Config::Has(std::string_view key) const {
  return Find(impl_ ? &impl_->table : nullptr, key) != nullptr;
}

std::string Config::GetString(std::string_view key, std::string_view fallback) const {
  const toml::node* node = Find(impl_ ? &impl_->table : nullptr, key);
  if (node == nullptr) return std::string(fallback);
  if (const auto* value = node->as_string()) return value->get();
  WrongType(name_, *node, key, "a string");
}

std::int64_t Config::GetInt(std::string_view key, std::int64_t fallback) const {
  const toml::node* node = Find(impl_ ? &impl_->table : nullptr, key);
  if (node == nullptr) return fallback;
  if (const auto* value = node->as_integer()) return value->get();
  WrongType(name_, *node, key, "an integer");
}

// "1" is read as 1.0, so a whole number needs no decimal point; GetInt does not do the reverse and
// refuses 1.0.
double Config::GetDouble(std::string_view key, double fallback) const {
  const toml::node* node = Find(impl_ ? &impl_->table : nullptr, key);
  if (node == nullptr) return fallback;
  if (const auto* value = node->as_floating_point()) return value->get();
  if (const auto* value = node->as_integer()) return static_cast<double>(value->get());
  WrongType(name_, *node, key, "a number");
}

bool Config::GetBool(std::string_view key, bool fallback) const {
  const toml::node* node = Find(impl_ ? &impl_->table : nullptr, key);
  if (node == nullptr) return fallback;
  if (const auto* value = node->as_boolean()) return value->get();
  WrongType(name_, *node, key, "a boolean");
}

std::vector<std::string> Config::GetStringList(std::string_view key) const {
  const toml::node* node = Find(impl_ ? &impl_->table : nullptr, key);
  if (node == nullptr) return {};
  const auto* array = node->as_array();
  if (array == nullptr) WrongType(name_, *node, key, "an array of strings");
  std::vector<std::string> list;
  list.reserve(array->size());
  for (std::size_t i = 0; i < array->size(); ++i) {
    const toml::node& element = *array->get(i);
    const auto* text = element.as_string();
    // The message carries the zero-based index, such as "key[2]", and the element's own line,
    // which differs from the key's in a multi-line array.
    if (text == nullptr) WrongType(name_, element, fmt::format("{}[{}]", key, i), "a string");
    list.push_back(text->get());
  }
  return list;
}

void Config::Check(const std::vector<ConfigKey>& keys) const {
  using Type = ConfigKey::Type;
  // Rules are tried in the order of `keys`, so with several bad values the one reported follows
  // that order, not the file's.
  for (const ConfigKey& rule : keys) {
    const toml::node* node = Find(impl_ ? &impl_->table : nullptr, rule.key);
    if (node == nullptr) continue;
    const auto refuse = [&](const std::string& what) {
      throw ConfigError(
          fmt::format("{}:{}: key '{}' {}", name_, node->source().begin.line, rule.key, what));
    };
    switch (rule.type) {
      case Type::String: {
        // The key is known to be present, so the getters called in this switch never return their
        // fallback; they either give the value or throw for its type.
        const std::string text = GetString(rule.key);
        if (!rule.oneOf.empty() &&
            std::find(rule.oneOf.begin(), rule.oneOf.end(), text) == rule.oneOf.end()) {
          refuse(fmt::format("is \"{}\", should be one of: {}", text, fmt::join(rule.oneOf, ", ")));
        }
        if (rule.valid != nullptr && !rule.valid(text)) {
          refuse(fmt::format("is \"{}\", should be {}", text, rule.expected));
        }
        break;
      }
      case Type::Int:
      case Type::Number: {
        const double value =
            rule.type == Type::Int ? static_cast<double>(GetInt(rule.key)) : GetDouble(rule.key);
        // The bounds are doubles, so an Int is compared as a double, but the message reads it
        // again as an integer to print its exact digits.
        if (!(value >= rule.min && value <= rule.max)) {  // a nan is out of every range
          refuse(fmt::format("is {}, should be {} to {}",
                             rule.type == Type::Int ? fmt::format("{}", GetInt(rule.key))
                                                    : fmt::format("{}", value),
                             rule.min, rule.max));
        }
        break;
      }
      // The result is dropped: the call is made for the exception it throws on a wrong type.
      case Type::Bool: GetBool(rule.key); break;
      case Type::StringList: GetStringList(rule.key); break;
    }
  }
}

std::vector<std::pair<std::string, int>> Config::UnknownKeys(
    const std::vector<ConfigKey>& keys) const {
  std::vector<std::pair<std::string, int>> unknown;
  if (!impl_) return unknown;
  // Names must match exactly, so a rule for "links" does not cover "links.privacy".
  const auto known = [&keys](const std::string& key) {
    return std::any_of(keys.begin(), keys.end(), [&](const ConfigKey& k) { return k.key == key; });
  };
  // Depth-first over tables; arrays are values (the nesting is bounded before parsing).
  std::vector<std::pair<std::string, const toml::table*>> tables{{"", &impl_->table}};
  while (!tables.empty()) {
    // The pair is copied, not referenced, since pop_back() destroys the original and the loop
    // below may add to `tables`.
    const auto [prefix, table] = tables.back();
    tables.pop_back();
    for (const auto& [name, node] : *table) {
      const std::string key =
          prefix.empty() ? std::string(name.str()) : prefix + "." + std::string(name.str());
      // A table is never reported by its own name, only through the values in it, so an empty
      // unknown table goes unlisted.
      if (const auto* inner = node.as_table()) {
        tables.emplace_back(key, inner);
      } else if (!known(key)) {
        unknown.emplace_back(key, static_cast<int>(node.source().begin.line));
      }
    }
  }
  // The stack takes the last table found first, so the sort is what restores file order; keys
  // sharing a line come in no fixed order.
  std::sort(unknown.begin(), unknown.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; });
  return unknown;
}

}  // namespace platform
