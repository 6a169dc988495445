// Log: the game's diagnostics at information, warning and error level.
//
// Owns: the one spdlog logger, writing to standard error and, once OpenFile is called, to a
// log file in the user's state directory, capped and rotated (shelter.log, then .1.log and
// .2.log, each at most kFileBytes), so no run can fill a disk; a capture sink tests use to read
// what was logged.
// Depends on: spdlog.
// Never: logs secrets. Lines are written exactly as given (the game's own texts, such as
// "Pro :0.5", must stand as they are), prefixed only by the sink's time and level.
#pragma once

#include <spdlog/fmt/fmt.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

  template <typename... Args>
  static void Infof(fmt::format_string<Args...> f, Args&&... args) {
    Info(fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
    Warning(fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
    Error(fmt::format(f, std::forward<Args>(args)...));
  }

  static constexpr std::size_t kFileBytes = std::size_t{4} * 1024 * 1024;
  static constexpr std::size_t kRotatedFiles = 2;

  // Adds a file sink (created with its folder if needed), appending. When the file would grow
  // past `maxBytes` it becomes path.1 (the older ones move up, the oldest beyond `rotated` is
  // removed) and a new file starts. Returns false when it cannot.
  static bool OpenFile(const std::string& path, std::size_t maxBytes = kFileBytes,
                       std::size_t rotated = kRotatedFiles);
  // Stops writing to every file OpenFile added (tests).
  static void CloseFiles();
  // Standard error output on or off (quiet test runs); the capture still records.
  static void SetConsole(bool on);
};

// Records every line logged while it lives (tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Other threads may log at any time (the ad networks' workers), so what is read is a copy
  // taken under the log's lock.
  std::vector<LogLine> lines() const;
  // The lines from index `first` on (none when `first` is past the end): a reader that keeps
  // its place copies only what came since, not the whole capture each time.
  std::vector<LogLine> LinesSince(std::size_t first) const;
  std::size_t size() const;
  std::vector<LogLine> Take();                 // the lines so far, which the capture then forgets
  bool Contains(std::string_view text) const;  // some line contains text
  int Count(std::string_view text) const;      // lines that contain text
  int ErrorCount() const;
  void Clear();

 private:
  std::vector<LogLine> lines_;
};

}  // namespace platform
