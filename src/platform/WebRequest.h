// WebRequest: one web GET as the game sees it, from start until its result is in.
//
// Owns: the address asked for and, once done, the result: the HTTP status, the body text,
// an error text and whether the body was cut at the size cap.
// Depends on: nothing; a WebClient creates it and fills it in once.
// Never: changes after it is done, or blocks: callers poll done() once per frame.
// Design decision: a failed request still keeps what arrived (a 404 page's body, a body cut
// at the cap), because the game shows "the body that the failed request returned, if any";
// so error() tells failure apart, not an empty text(). The cost is that callers wanting only
// good bodies must check succeeded() themselves.
#pragma once

#include <string>
#include <utility>

namespace platform {

class WebRequest {
 public:
  explicit WebRequest(std::string url) : url_(std::move(url)) {}

  const std::string& url() const { return url_; }
  bool done() const { return done_; }
  // Status of the last response (after redirects); 0 when no response arrived.
  long status() const { return status_; }
  // The body as received: bytes as sent, line breaks included, never trimmed or decoded
  // further (the game's texts are UTF-8).
  const std::string& text() const { return text_; }
  // Empty on success. Otherwise why: the transfer's failure (refused scheme, connection
  // refused, time-out, too many redirects), "HTTP 404" for an error status, or the cut.
  const std::string& error() const { return error_; }
  bool truncated() const { return truncated_; }
  bool succeeded() const { return done_ && error_.empty(); }

  // For WebClient implementations only: ends the request with its result. A second call is
  // ignored, so a result once seen never changes.
  void Finish(long status, std::string text, std::string error, bool truncated) {
    if (done_) return;
    status_ = status;
    text_ = std::move(text);
    error_ = std::move(error);
    truncated_ = truncated;
    done_ = true;
  }

 private:
  std::string url_;
  bool done_ = false;
  long status_ = 0;
  std::string text_;
  std::string error_;
  bool truncated_ = false;
};

}  // namespace platform
