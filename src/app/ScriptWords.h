// ScriptWords: reading and quoting the words of a script line, shared by the script driver's
// source files.
#pragma once

#include <charconv>
#include <string>

namespace shelter::script {

inline bool ParseNumber(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  auto [ptr, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && ptr == end;
}

inline bool ParseInteger(const std::string& word, long long& value) {
  const char* end = word.data() + word.size();
  auto [ptr, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && ptr == end;
}

inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A pref value: a whole number that fits the store's int, a text, or digits out of that range
// (malformed: wrapping 4294967297 to 1 would hide the mistake).
enum class PrefNumber { Text, Fits, OutOfRange };
inline PrefNumber ReadPrefNumber(const std::string& word, int& value) {
  const std::size_t digits = !word.empty() && word[0] == '-' ? 1 : 0;
  if (word.size() == digits || word.find_first_not_of("0123456789", digits) != std::string::npos) {
    return PrefNumber::Text;
  }
  const char* end = word.data() + word.size();
  const auto [ptr, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && ptr == end ? PrefNumber::Fits : PrefNumber::OutOfRange;
}
inline constexpr const char* kPrefRange =
    "a whole number from -2147483648 to 2147483647, or a text";

}  // namespace shelter::script
