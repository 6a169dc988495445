// WebCurlClient: the game's web GET on libcurl's multi interface.
//
// Owns: one multi handle and an easy handle per transfer, each transfer's body buffer, and
// the WebOptions every transfer runs under.
// Depends on: libcurl (only in WebCurlClient.cpp), Log, WebClient.
// Never: starts a thread of its own or waits in Poll (libcurl's resolver may use its own);
// speaks anything but http and https, redirects included; keeps more than maxBodyBytes of a
// body: the write callback cuts it there and ends the transfer, also for bodies of unknown
// length, which libcurl's own size limit would let through.
// Design decision: all progress happens inside Poll, called once per frame on the main loop,
// so results land between frames and never race game code; the cost is that a transfer moves
// only as often as frames run (a few hundred kilobytes per frame on a fast link), plenty for
// a news text.
#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "platform/WebClient.h"
#include "platform/WebOptions.h"

namespace platform {

class WebCurlClient final : public WebClient {
 public:
  explicit WebCurlClient(WebOptions options = {});
  // Transfers still running end here; requests still held read done with an error.
  ~WebCurlClient() override;
  WebCurlClient(const WebCurlClient&) = delete;
  WebCurlClient& operator=(const WebCurlClient&) = delete;

  std::shared_ptr<const WebRequest> Get(std::string_view url) override;
  void Poll() override;
  int pendingCount() const override;

  // Sleeps until a transfer has something to do or the time-out passes. For tests and tools
  // that wait on a request outside the frame loop; the game never calls it.
  void Wait(std::chrono::milliseconds timeout);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
