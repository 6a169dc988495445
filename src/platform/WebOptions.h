// WebOptions: the limits every web GET of the game runs under.
//
// Owns: the connect and total time-outs, the low-speed limit, the redirect limit, the body
// size cap and the user agent.
// Depends on: nothing.
// Never: holds addresses; those come from the configuration.
// Design decision: the defaults are the game's (connect 10 s, total 30 s, under 100 bytes/s
// for 10 s is a stall, 3 redirects, 1 MiB of body); tests shorten the time-outs instead of
// waiting them out. The game itself sets none, so every request gets the same limits.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace platform {

struct WebOptions {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
  // A transfer slower than lowSpeedBytesPerSecond for lowSpeedTime (whole seconds: that is
  // libcurl's resolution) is given up; it catches a server that stalls mid-body.
  long lowSpeedBytesPerSecond = 100;
  std::chrono::seconds lowSpeedTime{10};
  long maxRedirects = 3;
  std::size_t maxBodyBytes = std::size_t{1} << 20;
  std::string userAgent = "Shelter";
};

}  // namespace platform
