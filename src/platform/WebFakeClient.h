// WebFakeClient: a WebClient that answers from a script, for game tests and the script
// driver; nothing leaves the machine.
//
// Owns: the scripted response per address, the requests still waiting and the list of
// addresses asked for, in order.
// Depends on: WebClient.
// Never: finishes a request inside Get: like the real client, results arrive in Poll.
// Design decision: a response says after how many polls it arrives (1 by default, negative
// for never), so a test can hold a request open across frames and check what the game shows
// meanwhile; an address without a script fails like a refused connection, which keeps a
// forgotten script from looking like an empty page.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/WebClient.h"

namespace platform {

class WebFakeClient final : public WebClient {
 public:
  struct Response {
    long status = 200;
    std::string text;
    std::string error;  // empty, or the failure the request reports
    int polls = 1;      // polls until done; negative: never
  };

  // The answer to every later GET of exactly this address.
  void SetResponse(std::string url, Response response);

  std::shared_ptr<const WebRequest> Get(std::string_view url) override;
  void Poll() override;
  int pendingCount() const override { return int(pending_.size()); }

  const std::vector<std::string>& requestedUrls() const { return requestedUrls_; }

 private:
  struct Pending {
    std::weak_ptr<WebRequest> request;
    Response response;
  };
  std::unordered_map<std::string, Response> responses_;
  std::vector<Pending> pending_;
  std::vector<std::string> requestedUrls_;
};

}  // namespace platform
