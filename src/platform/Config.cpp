/*
 * Turns TOML text into a tree once, then answers dotted-key lookups against it. Load reads the
 * whole file and hands its text to Parse, which keeps the tree in impl_ and the source name in
 * name_ for later messages. The typed getters share one path: Find locates the node, a missing
 * node gives the fallback (or an empty list), a node of the accepted type gives its value, and
 * WrongType throws for the rest.
 */
#include "platform/Config.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

// Each phrase carries its article so that it fits WrongType's "should be ..., not ..." sentence.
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

// The result is a view into the caller's text and must not outlive it. Stripping '\r' makes lines
// that end in CRLF read like plain ones.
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
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view content = Trim(text.substr(start, end - start));
    if (line == wantedLine) {
      const auto equals = content.find('=');
      // Blank lines, headers, comments, lines without '=' and lines that start with '=' have no
      // key to name.
      if (content.empty() || content.front() == '[' || content.front() == '#' ||
          equals == std::string_view::npos || equals == 0) {
        return {};
      }
      const std::string key = NormaliseKey(content.substr(0, equals));
      return table.empty() ? key : table + "." + key;
    }
    if (!content.empty() && content.front() == '[') {
      // Cutting at the first ']' drops a trailing comment as well: "[ads.ids] # x" becomes
      // "[ads.ids", and "[[ads]]" becomes "[[ads". The leading brackets go below.
      const auto close = content.find(']');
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

}  // namespace

struct Config::Impl {
  toml::table table;
};

Config::Config() = default;
// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it. A
// moved-from Config has a null impl_ and reads as empty.
Config::~Config() = default;
Config::Config(Config&&) noexcept = default;
Config& Config::operator=(Config&&) noexcept = default;

Config Config::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // errno is read before anything else runs, since a later call may overwrite it.
    const std::string why = std::generic_category().message(errno);
    throw ConfigError(fmt::format("{}: cannot read: {}", path, why));
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path);
}

Config Config::Parse(std::string_view text, const std::string& name) {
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

// Returns null both for a Config without a tree and for a path that matches nothing, so callers
// handle the two alike.
const toml::node* Find(const toml::table* table, std::string_view key) {
  return table == nullptr ? nullptr : toml::at_path(*table, key).node();
}

// Being noreturn, it lets the getters end on this call without a return value.
[[noreturn]] void WrongType(const std::string& file, const toml::node& node, std::string_view key,
                            std::string_view wanted) {
  throw ConfigError(fmt::format("{}:{}: key '{}' should be {}, not {}", file,
                                node.source().begin.line, key, wanted, TypeName(node.type())));
}

}  // namespace

// Checks presence only, whatever the type, so a getter can still throw for a key that is reported
// here.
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
  // No conversion takes place: 3.0 is a floating-point node and throws, even though its value is
  // whole.
  if (const auto* value = node->as_integer()) return value->get();
  WrongType(name_, *node, key, "an integer");
}

double Config::GetDouble(std::string_view key, double fallback) const {
  const toml::node* node = Find(impl_ ? &impl_->table : nullptr, key);
  if (node == nullptr) return fallback;
  if (const auto* value = node->as_floating_point()) return value->get();
  // Lets a file say 1 where 1.0 is meant.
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
  // WrongType does not return, so array is non-null from here on.
  if (array == nullptr) WrongType(name_, *node, key, "an array of strings");
  std::vector<std::string> list;
  list.reserve(array->size());
  for (std::size_t i = 0; i < array->size(); ++i) {
    const toml::node& element = *array->get(i);
    const auto* text = element.as_string();
    // Reports the element's own line and its zero-based index: a bad third entry of "ids" is named
    // "ids[2]". One bad element fails the whole list.
    if (text == nullptr) WrongType(name_, element, fmt::format("{}[{}]", key, i), "a string");
    list.push_back(text->get());
  }
  return list;
}

}  // namespace platform
