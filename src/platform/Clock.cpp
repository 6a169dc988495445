#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

LocalDateTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::int64_t utcMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // The zone's offset at this instant (daylight saving included) turns UTC into the wall
  // clock; going through the offset rather than tm's fields keeps the milliseconds and never
  // meets a leap second's "60".
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return LocalDateTime::FromUnixMilliseconds(utcMs + local.tm_gmtoff * 1000);
}

}  // namespace platform
