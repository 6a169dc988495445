#include "office/NewsFeed.h"

#include <memory>
#include <string_view>

#include "platform/WebClient.h"

namespace shelter {

namespace {

bool IsWebAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

bool Answered(const platform::WebRequest& request) {
  return request.succeeded() && request.status() >= 200 && request.status() < 300;
}

}  // namespace

void NewsFeed::Start() {
  if (newsFeed->text.empty()) {
    newsFeed->text = noNewsText;
    return;
  }
  if (!IsWebAddress(NewsURL)) {
    platform::Log::Errorf("NewsFeed: the news address \"{}\" is not an http or https address",
                          NewsURL);
    newsFeed->text = noNewsText;
    return;
  }
  StartRoutine(GetNews());
}

Routine NewsFeed::GetNews() {
  const std::shared_ptr<const platform::WebRequest> request = Web().Get(NewsURL);
  // A named wait: this compiler destroys a co_await operand's temporaries twice, which a
  // predicate holding the request (kept on the heap by std::function) does not survive.
  WaitUntil answered{[request] { return request->done(); }};
  co_await std::move(answered);  // NOLINT(performance-move-const-arg): spent here, once
  if (!Answered(*request)) {
    platform::Log::Warningf(
        "NewsFeed: no news from {} ({}); showing the no-news text", NewsURL,
        request->error().empty() ? "HTTP " + std::to_string(request->status()) : request->error());
    newsFeed->text = noNewsText;
    co_return;
  }
  _Text = request->text();
  newsFeed->text = _Text;
}

}  // namespace shelter
