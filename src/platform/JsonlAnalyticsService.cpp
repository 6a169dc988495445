#include "platform/JsonlAnalyticsService.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// UTC with milliseconds, the form every log tool reads.
std::string NowUtc() {
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", utc, ms.count() % 1000);
}

}  // namespace

std::string JsonlAnalyticsService::DefaultPath() { return UserStateDir() + "/analytics.jsonl"; }

JsonlAnalyticsService::JsonlAnalyticsService(std::string path) : path_(std::move(path)) {}

JsonlAnalyticsService::~JsonlAnalyticsService() {
  if (file_ != nullptr) std::fclose(file_);
}

void JsonlAnalyticsService::LogEvent(std::string_view name) {
  std::lock_guard lock(mutex_);
  if (failed_) return;
  if (file_ == nullptr) {
    // Opened on the first event, so a run that sends none leaves no file.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    file_ = std::fopen(path_.c_str(), "a");
    if (file_ == nullptr) return Fail(std::strerror(errno));
  }
  const nlohmann::ordered_json line = {{"time", NowUtc()}, {"event", std::string(name)}};
  // Invalid UTF-8 in a name is replaced, not thrown: an event must never stop the game.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
    Fail(std::strerror(errno));
  }
}

void JsonlAnalyticsService::Fail(std::string_view what) {
  failed_ = true;
  Log::Errorf("analytics: cannot write {}: {}; the events of this run are dropped", path_, what);
}

}  // namespace platform
