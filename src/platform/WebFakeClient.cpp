/*
 * Queues each GET with a copy of its scripted answer and delivers that answer from Poll once its
 * poll count has run down.
 */
#include "platform/WebFakeClient.h"

#include <utility>

namespace platform {

void WebFakeClient::SetResponse(std::string url, Response response) {
  responses_[std::move(url)] = std::move(response);
}

std::shared_ptr<const WebRequest> WebFakeClient::Get(std::string_view url) {
  auto request = std::make_shared<WebRequest>(std::string(url));
  requestedUrls_.emplace_back(url);
  const auto scripted = responses_.find(request->url());
  Response response = scripted != responses_.end()
                          ? scripted->second
                          : Response{0, "", "no scripted response (connection refused)", 1};
  pending_.push_back({request, std::move(response)});
  return request;
}

void WebFakeClient::Poll() {
  std::erase_if(pending_, [](Pending& p) {
    auto request = p.request.lock();
    // Nobody holds the request any more, so its answer is dropped.
    if (!request) return true;
    // A count of 1 ends at this poll, 3 at the third, and 0 also at the first. The count is the
    // queued copy's, so the script itself stays unchanged.
    if (p.response.polls < 0 || --p.response.polls > 0) return false;
    request->Finish(p.response.status, p.response.text, p.response.error, false);
    return true;
  });
}

}  // namespace platform
