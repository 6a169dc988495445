// Clock: where the game reads the local date and time ("now").
//
// Owns: the Clock interface and its two implementations: SystemClock (the machine's wall
// clock in its local time zone) and ManualClock (a clock that shows what it is set to, for
// tests and the script driver).
// Depends on: ClockTime; the C library's local time zone (TZ) for SystemClock.
// Never: advances by itself in ManualClock, caches "now" in SystemClock, or knows a culture.
// Design decision: game code receives a Clock& instead of calling the system, so every date
// rule (midnight, a reward 23 hours later) is testable by setting the clock; the cost is one
// virtual call per read, which is nothing next to formatting the result.
#pragma once

#include "platform/ClockTime.h"

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  LocalDateTime Now() const override;
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(LocalDateTime start = LocalDateTime::FromParts(2026, 1, 1)) : now_(start) {}

  LocalDateTime Now() const override { return now_; }
  void Set(LocalDateTime now) { now_ = now; }
  void Advance(TimeSpan by) { now_ = now_ + by; }

 private:
  LocalDateTime now_;
};

}  // namespace platform
