// The analytics line writer with any event names: one JSON line per event, each parsing back
// to its time and its name (valid UTF-8 kept as sent; anything else replaced, still valid).
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTargets.h"
#include "platform/JsonlAnalyticsService.h"
#include "platform/Log.h"

namespace fuzz {
namespace {

constexpr std::size_t kMaxEvents = 16;

// Well-formed UTF-8 as the standard defines it: shortest forms only, no surrogates, nothing
// past U+10FFFF. Written here, not taken from the JSON library, so the two can disagree.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t point = 0;
    if (byte < 0x80) {
      ++i;
      continue;
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
      point = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3;
      point = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
      point = byte & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = point << 6 | (next & 0x3F);
    }
    if ((length == 3 && point < 0x800) || (length == 4 && point < 0x10000) ||
        (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
      return false;
    }
    i += length;
  }
  return true;
}

// "2024-05-01T12:00:00.250Z"
bool IsUtcTime(const std::string& time) {
  static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd.dddZ";
  if (time.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    if (kShape[i] == 'd' ? (time[i] < '0' || time[i] > '9') : time[i] != kShape[i]) return false;
  }
  return true;
}

std::vector<std::string> EventNames(std::string_view input) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= input.size() && names.size() < kMaxEvents) {
    auto end = input.find('\0', start);
    if (end == std::string_view::npos) end = input.size();
    names.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

}  // namespace

int FuzzAnalytics(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetConsole(false);
  static const std::string path =
      (std::filesystem::temp_directory_path() /
       ("shelter-fuzz-analytics-" + std::to_string(::getpid()) + ".jsonl"))
          .string();
  const std::vector<std::string> names =
      EventNames(std::string_view(reinterpret_cast<const char*>(data), size));

  std::filesystem::remove(path);
  {
    platform::JsonlAnalyticsService service(path);
    for (const auto& name : names) service.LogEvent(name);
  }

  std::ifstream file(path, std::ios::binary);
  FUZZ_CHECK(file.good());
  std::string line;
  std::size_t count = 0;
  while (std::getline(file, line)) {
    FUZZ_CHECK(count < names.size());
    // Throws (and so aborts the fuzzer) when the line is not one JSON document.
    const nlohmann::json parsed = nlohmann::json::parse(line);
    FUZZ_CHECK(parsed.is_object() && parsed.size() == 2);
    FUZZ_CHECK(parsed.at("time").is_string() && IsUtcTime(parsed.at("time").get<std::string>()));
    const std::string event = parsed.at("event").get<std::string>();
    FUZZ_CHECK(IsUtf8(event));
    if (IsUtf8(names[count])) FUZZ_CHECK(event == names[count]);
    ++count;
  }
  FUZZ_CHECK(count == names.size());
  std::filesystem::remove(path);
  return 0;
}

}  // namespace fuzz
