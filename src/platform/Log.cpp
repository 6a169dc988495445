/*
 * Funnels each logged line through one function that, under a single process-wide mutex, copies it
 * to the registered captures and then passes it to a shared spdlog logger. That logger is built on
 * first use with a console sink; file sinks join it later and can be taken off again. Captures
 * register the address of their own line buffer, so the same mutex guards those buffers, and reads
 * return copies or counts.
 */
#include "platform/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <mutex>

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> console;
  bool consoleOn = true;
  // Not owned: each points into a live LogCapture, whose destructor must remove it before the
  // buffer goes.
  std::vector<std::vector<LogLine>*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

// Takes no lock itself, so callers must hold the state's mutex; otherwise two threads could both
// build the logger.
spdlog::logger& Logger() {
  LogState& s = State();
  if (!s.logger) {
    s.console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    s.logger = std::make_shared<spdlog::logger>("shelter", s.console);
    s.logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    s.logger->set_level(spdlog::level::info);
    s.logger->flush_on(spdlog::level::warn);
  }
  return *s.logger;
}

void Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Captures come before the console check, so they record even when nothing is printed.
  for (auto* capture : s.captures) capture->push_back({level, std::string(text)});
  spdlog::logger& logger = Logger();
  // With a file sink present the line must go on; the console sink's own level then keeps it off
  // the screen.
  if (!s.consoleOn && logger.sinks().size() == 1) return;
  switch (level) {
    // Passed as an argument, not as the format, so braces in the text are printed as they are.
    case LogLevel::Info: logger.info("{}", text); break;
    case LogLevel::Warning: logger.warn("{}", text); break;
    case LogLevel::Error: logger.error("{}", text); break;
  }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

bool Log::OpenFile(const std::string& path, std::size_t maxBytes, std::size_t rotated) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  try {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, rotated);
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    Logger().sinks().push_back(file);
    return true;
  } catch (const std::exception& e) {
    // Goes straight to the logger because the mutex is already held; Log::Error would lock it a
    // second time.
    Logger().error("log: cannot open {}: {}", path, e.what());
    return false;
  }
}

void Log::CloseFiles() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  auto& sinks = Logger().sinks();
  std::erase_if(sinks, [&s](const auto& sink) { return sink != s.console; });
}

void Log::SetConsole(bool on) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Called for its side effect: it creates the console sink that is dereferenced below.
  Logger();
  s.consoleOn = on;
  s.console->set_level(on ? spdlog::level::trace : spdlog::level::off);
}

LogCapture::LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(&lines_);
}

LogCapture::~LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase(s.captures, &lines_);
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(State().mutex);
  return lines_;
}

std::vector<LogLine> LogCapture::LinesSince(std::size_t first) const {
  std::lock_guard lock(State().mutex);
  if (first >= lines_.size()) return {};
  return std::vector<LogLine>(lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.end());
}

std::size_t LogCapture::size() const {
  std::lock_guard lock(State().mutex);
  return lines_.size();
}

std::vector<LogLine> LogCapture::Take() {
  std::lock_guard lock(State().mutex);
  std::vector<LogLine> taken;
  taken.swap(lines_);
  return taken;
}

// Takes no lock, since Count does and the mutex is not recursive.
bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(State().mutex);
  int n = 0;
  // Counts lines, not occurrences: "a a" adds 1 for "a". An empty text matches every line.
  for (const auto& line : lines_) n += line.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

int LogCapture::ErrorCount() const {
  std::lock_guard lock(State().mutex);
  int n = 0;
  for (const auto& line : lines_) n += line.level == LogLevel::Error ? 1 : 0;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  lines_.clear();
}

}  // namespace platform
