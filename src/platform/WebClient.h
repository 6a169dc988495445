// WebClient: how the game fetches a text from the web (the office's news label).
//
// Owns: the interface only. WebCurlClient is the real one; WebFakeClient answers from a
// script for game tests.
// Depends on: WebRequest.
// Never: blocks the frame or runs a callback into game code: the caller keeps the request
// and reads done() on later frames.
// Design decision: the caller owns the request (shared_ptr) and the client only a weak
// reference, so a routine that ends before its answer (its object hidden, its scene gone)
// just drops the request and the client cancels the transfer at the next Poll; the cost is
// that a request nobody holds is never finished.
#pragma once

#include <memory>
#include <string_view>

#include "platform/WebRequest.h"

namespace platform {

class WebClient {
 public:
  virtual ~WebClient() = default;

  // Starts a GET. The request is never done before the next Poll.
  virtual std::shared_ptr<const WebRequest> Get(std::string_view url) = 0;
  // Moves every transfer on and finishes the requests whose result is in. Once per frame,
  // on the main loop.
  virtual void Poll() = 0;
  // Requests started and not yet finished or cancelled.
  virtual int pendingCount() const = 0;
};

}  // namespace platform
