// MemoryAnalyticsService: analytics events kept in memory, in the order they were sent.
//
// Owns: the event names.
// Depends on: AnalyticsService.
// Never: writes anywhere. It is what a world uses when the program gave it no service, so
// tests that build scenes sending events leave no files behind.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnalyticsService.h"

namespace platform {

class MemoryAnalyticsService final : public AnalyticsService {
 public:
  void LogEvent(std::string_view name) override {
    std::lock_guard lock(mutex_);
    events_.emplace_back(name);
  }
  std::vector<std::string> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
};

}  // namespace platform
