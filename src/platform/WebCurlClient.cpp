/*
 * Runs GET requests over one libcurl multi handle, which moves on only when Poll is called. Get
 * configures a Transfer that holds a weak reference to the caller's request and queues it; a setup
 * failure is stored there and reported by the next Poll. Poll drops abandoned transfers, lets
 * libcurl work, finishes those with a result and then erases them. A null easy handle marks a
 * transfer as over, and the erase relies on that. Nothing here locks the list, so all calls belong
 * on one thread.
 */
#include "platform/WebCurlClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

// libcurl keeps raw pointers to this object and its errorBuffer, so it must not move while the
// transfer runs; the list therefore holds it by unique_ptr and may grow freely.
struct Transfer {
  std::weak_ptr<WebRequest> request;
  std::string url;
  CURL* easy = nullptr;
  std::size_t maxBodyBytes = 0;
  std::string body;
  bool truncated = false;
  std::string setupError;  // set when the transfer could not even be started
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Keeps what still fits and refuses the rest: returning less than was offered makes libcurl
// end the transfer with a write error, so an endless body costs at most the cap.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // This cannot wrap below zero, because the body never grows past the cap. With a cap of 10 and 8
  // bytes held, a chunk of 5 has room for 2: those are kept and the transfer ends.
  const std::size_t room = transfer->maxBodyBytes - transfer->body.size();
  if (bytes > room) {
    transfer->body.append(data, room);
    transfer->truncated = true;
    return 0;
  }
  transfer->body.append(data, bytes);
  return bytes;
}

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Every option is checked: a libcurl built without one of them must not quietly fetch with
// fewer limits than the game relies on.
std::string Configure(Transfer& t, const WebOptions& o) {
  CURL* e = t.easy;
  // The options are all applied in order before any result is looked at, and the first failure is
  // the one reported. curl_easy_setopt is variadic, so numbers must arrive as long, hence the
  // casts and the 1L.
  const CURLcode results[] = {
      curl_easy_setopt(e, CURLOPT_URL, t.url.c_str()),
      curl_easy_setopt(e, CURLOPT_PRIVATE, &t),
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L),
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L),
      curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer),
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody),
      curl_easy_setopt(e, CURLOPT_WRITEDATA, &t),
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"),
      curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"),
      curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L),
      curl_easy_setopt(e, CURLOPT_MAXREDIRS, o.maxRedirects),
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(o.connectTimeout.count())),
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(o.totalTimeout.count())),
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, o.lowSpeedBytesPerSecond),
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, long(o.lowSpeedTime.count())),
      // Compressed bodies are welcome; the cap counts the decoded bytes, so a small
      // compressed body cannot blow up past it.
      curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""),
      curl_easy_setopt(e, CURLOPT_USERAGENT, o.userAgent.c_str()),
  };
  for (const CURLcode result : results) {
    if (result != CURLE_OK) return curl_easy_strerror(result);
  }
  return "";
}

}  // namespace

struct WebCurlClient::Impl {
  WebOptions options;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;

  // Does nothing on a second call. The handle leaves the multi handle before it is cleaned up, the
  // order libcurl requires.
  void Release(Transfer& t) {
    if (t.easy == nullptr) return;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  void Finish(Transfer& t, CURLcode result) {
    long status = 0;
    // The status must be read before Release frees the handle; it stays 0 when no response came.
    if (t.easy != nullptr) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    if (!t.setupError.empty()) {
      error = t.setupError;
    } else if (t.truncated) {
      error = fmt::format("body larger than {} bytes, cut", options.maxBodyBytes);
    } else if (result != CURLE_OK) {
      error = t.errorBuffer[0] != '\0' ? t.errorBuffer : curl_easy_strerror(result);
    } else if (status >= 400) {
      error = fmt::format("HTTP {}", status);
    }
    if (!error.empty()) Log::Warningf("web: GET {}: {}", t.url, error);
    if (auto request = t.request.lock()) {
      request->Finish(status, std::move(t.body), std::move(error), t.truncated);
    }
    Release(t);
  }
};

WebCurlClient::WebCurlClient(WebOptions options) : impl_(std::make_unique<Impl>()) {
  InitialiseCurlOnce();
  impl_->options = std::move(options);
  impl_->multi = curl_multi_init();
  if (impl_->multi == nullptr) Log::Error("web: libcurl could not start; every GET will fail");
}

WebCurlClient::~WebCurlClient() {
  // Requests still held are finished with an error so that their owners do not wait forever, and
  // every easy handle is released before the multi handle goes.
  for (auto& t : impl_->transfers) {
    if (auto request = t->request.lock()) {
      request->Finish(0, "", "cancelled: the web client closed", false);
    }
    impl_->Release(*t);
  }
  if (impl_->multi != nullptr) curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<const WebRequest> WebCurlClient::Get(std::string_view url) {
  auto request = std::make_shared<WebRequest>(std::string(url));
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->url = std::string(url);
  t->maxBodyBytes = impl_->options.maxBodyBytes;
  t->easy = impl_->multi != nullptr ? curl_easy_init() : nullptr;
  if (t->easy == nullptr) {
    // Stored rather than finished here, which keeps the promise that a request is never done
    // before the next Poll.
    t->setupError = "libcurl could not start a transfer";
  } else {
    t->setupError = Configure(*t, impl_->options);
    if (t->setupError.empty()) {
      const CURLMcode added = curl_multi_add_handle(impl_->multi, t->easy);
      if (added != CURLM_OK) t->setupError = curl_multi_strerror(added);
    }
  }
  impl_->transfers.push_back(std::move(t));
  return request;
}

void WebCurlClient::Poll() {
  auto& transfers = impl_->transfers;
  for (auto& t : transfers) {
    // Tested before the setup error, so a request that nobody holds ends without a log line.
    if (t->request.expired()) {
      impl_->Release(*t);  // nobody waits for it any more
    } else if (!t->setupError.empty()) {
      // The code passed is irrelevant, since Finish puts the setup error first.
      impl_->Finish(*t, CURLE_OK);
    }
  }
  // Without a multi handle no easy handle is ever made, so this test also keeps a null multi
  // handle away from libcurl.
  if (std::any_of(transfers.begin(), transfers.end(), [](auto& t) { return t->easy != nullptr; })) {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      // Gets back the Transfer pointer that Configure stored with CURLOPT_PRIVATE.
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      // Finish releases the easy handle, which also ends the message's life.
      if (t != nullptr) impl_->Finish(*t, message->data.result);
    }
  }
  // Erasing waits until the message loop is over, so the Transfer pointers used there stay valid.
  std::erase_if(transfers, [](const auto& t) { return t->easy == nullptr; });
}

// An abandoned request still counts until the next Poll drops it.
int WebCurlClient::pendingCount() const { return int(impl_->transfers.size()); }

void WebCurlClient::Wait(std::chrono::milliseconds timeout) {
  if (impl_->multi == nullptr) return;
  // Returns early when a transfer has activity, but finishes no request; Poll must follow to do
  // that.
  curl_multi_poll(impl_->multi, nullptr, 0, int(timeout.count()), nullptr);
}

}  // namespace platform
