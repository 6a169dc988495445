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

}  // namespace shelter::script
