// JsonlAnalyticsService: analytics events written to a local JSON-lines file, one line per
// event: {"time":"2024-05-01T12:00:00.250Z","event":"Game_Start: 3"}.
//
// Owns: the open file (analytics.jsonl in the user's state directory by default).
// Depends on: nlohmann-json (escaping), Paths, Log.
// Never: throws or stops the game. A file that cannot be opened or written logs one error
// line, and the events of that run are dropped.
// Design decision: each line is written and flushed when the event is sent, on the main loop;
// events come a few per level, so a buffered write costs less than handing it to a thread, and
// a crash loses nothing already sent. Lines are appended, so runs add up in one file.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/AnalyticsService.h"

namespace platform {

class JsonlAnalyticsService final : public AnalyticsService {
 public:
  explicit JsonlAnalyticsService(std::string path = DefaultPath());
  ~JsonlAnalyticsService() override;
  JsonlAnalyticsService(const JsonlAnalyticsService&) = delete;
  JsonlAnalyticsService& operator=(const JsonlAnalyticsService&) = delete;

  void LogEvent(std::string_view name) override;

  const std::string& path() const { return path_; }
  static std::string DefaultPath();  // UserStateDir() + "/analytics.jsonl"

 private:
  void Fail(std::string_view what);

  std::string path_;
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace platform
