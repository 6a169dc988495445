// AnalyticsService: the platform's analytics — custom events by name, with no parameters.
//
// Owns: the contract only. JsonlAnalyticsService writes the events of a run to a local file;
// MemoryAnalyticsService keeps them in memory (a world nobody gave a service, tests).
// Depends on: nothing.
// Never: reports back. The game ignores what becomes of an event, so sending cannot fail from
// the caller's point of view; a service that cannot deliver logs it itself.
#pragma once

#include <string_view>

namespace platform {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(std::string_view name) = 0;
};

}  // namespace platform
