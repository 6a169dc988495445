// Config: the game's configuration file (assets/config/shelter.toml, or --config FILE).
//
// Owns: every outside address, ad unit and game id, the news address, the publisher account
// list, the version text and the package identifier, read by dotted key ("links.privacy").
// Depends on: toml++, included only in Config.cpp (it is slow to compile).
// Never: guesses. A file that does not parse is a ConfigError naming the file, the line and
// the key that line assigns (when it assigns one); a key present with the wrong type is a
// ConfigError from its getter naming the file, the line of the value and the key. Never
// parses a text over kMaxBytes, nor one whose keys have more than kMaxKeyParts dotted parts
// or whose arrays and tables nest deeper than kMaxNesting (the TOML library recurses on both):
// such a text is a ConfigError naming the line, before the parser sees it.
// Design decision: getters take the fallback used when a key is absent, so every caller
// states its default where it reads the value; the cost is that a misspelt key silently
// reads the fallback, which the shipped file's test catches.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the start requires of one key: its type and, for numbers, a range; for texts, a check.
// A key left out is fine (its reader's fallback is used).
struct ConfigKey {
  enum class Type { String, Int, Number, Bool, StringList };
  std::string key;
  Type type = Type::String;
  double min = -1e308;  // Int and Number: inclusive
  double max = 1e308;
  std::vector<std::string> oneOf;             // String: the allowed values (empty: any)
  bool (*valid)(std::string_view) = nullptr;  // String: a further check
  std::string expected;                       // what `valid` wants, for the message
};

class Config {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{1024} * 1024;
  static constexpr int kMaxKeyParts = 16;
  static constexpr int kMaxNesting = 16;

  Config();  // empty: every getter reads its fallback
  ~Config();
  Config(Config&&) noexcept;
  Config& operator=(Config&&) noexcept;

  static Config Load(const std::string& path);                          // throws ConfigError
  static Config Parse(std::string_view text, const std::string& name);  // throws ConfigError

  bool Has(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0.0) const;  // integers accepted
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::vector<std::string> GetStringList(std::string_view key) const;  // absent: empty

  // Throws a ConfigError naming the file, the line and the key of the first key present with
  // the wrong type or out of its range.
  void Check(const std::vector<ConfigKey>& keys) const;
  // Every key the file sets that is not in `keys` (a misspelt key reads its fallback): dotted
  // names with their lines.
  std::vector<std::pair<std::string, int>> UnknownKeys(const std::vector<ConfigKey>& keys) const;

  const std::string& name() const { return name_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string name_;
};

}  // namespace platform
