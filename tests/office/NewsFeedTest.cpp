// The news label against a local HTTP server on 127.0.0.1 through the real web client, and the
// start-up rules that make no request at all.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "office/NewsFeed.h"
#include "platform/WebCurlClient.h"
#include "platform/WebFakeClient.h"
#include "support/OfficeFixture.h"

namespace shelter::test {
namespace {

using namespace std::chrono_literals;

// Runs a news label against small servers on their own threads, so requests, redirects and broken
// transfers are real ones. A label is set up completely before its first frame, where it decides
// whether to ask at all; the answer arrives in a later frame and replaces the placeholder. Because
// the network keeps real time, StepUntilAnswered alternates frames with short waits up to a
// wall-clock limit. The world holds a plain pointer to the web client, so a test that swaps the
// client must also keep that pointer valid.
const std::string kNews = "Welcome back!\nThree kittens arrived.\r\n\n  Adopt one today\n";
constexpr const char* kPlaceholder = "Loading news...";
constexpr const char* kNoNews = "No news today";
// Shifting by 20 multiplies by 1,048,576, which gives 10,485,760 bytes.
constexpr std::size_t kHugeBytes = std::size_t{10} << 20;

// Routes are registered before the thread starts, and handlers run on the server's side while the
// test reads the counter. That is why the counter and the release flag are atomic.
class LocalServer {
 public:
  LocalServer() {
    server_.Get("/news", [this](const auto&, auto& res) {
      ++hits_;
      res.set_content(kNews, "text/plain");
    });
    server_.Get("/empty", [this](const auto&, auto& res) {
      ++hits_;
      res.set_content("", "text/plain");
    });
    server_.Get("/missing", [this](const auto&, auto& res) {
      ++hits_;
      res.status = 404;
      res.set_content("<h1>no such page</h1>", "text/html");
    });
    // Servers that misbehave.
    server_.Get("/slow", [this](const auto&, auto& res) {
      ++hits_;
      // Holds the answer for at most 1000 times 10 ms, about ten seconds, which is longer than the
      // client's limits. The flag lets the destructor cut that short.
      for (int i = 0; i < 1000 && !released_; ++i) std::this_thread::sleep_for(10ms);
      res.set_content(kNews, "text/plain");
    });
    server_.Get("/to-file", [this](const auto&, auto& res) {
      ++hits_;
      res.status = 302;
      res.set_header("Location", "file:///etc/hostname");
    });
    server_.Get("/to-ftp", [this](const auto&, auto& res) {
      ++hits_;
      res.status = 301;
      // The port is read when the request comes in, not when the route is registered; at
      // registration it would still be 0.
      res.set_header("Location", "ftp://127.0.0.1:" + std::to_string(port_) + "/news");
    });
    server_.Get("/huge", [this](const auto&, auto& res) {
      ++hits_;
      // Ten mebibytes in chunks, so no length announces them.
      res.set_chunked_content_provider("text/plain", [](std::size_t offset, auto& sink) {
        static const std::string block(64 * 1024, 'n');
        // Blocks of 65,536 bytes divide the total evenly, so a client that kept reading would get
        // 160 of them before the end is signalled.
        if (offset >= kHugeBytes) {
          sink.done();
          return true;
        }
        return sink.write(block.data(), block.size());
      });
    });
    // Binding before the thread starts means the port is known, and Url usable, as soon as the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to about five seconds for the server to run, so that no test asks too early and the
    // destructor's stop meets a server that is already listening.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
  }
  ~LocalServer() {
    // The order matters: releasing first frees a handler still sleeping in the slow route, stop
    // then ends the listening, and join waits for the thread, which must not be destroyed while
    // joinable.
    released_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int hits() const { return hits_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> hits_{0};
  std::atomic<bool> released_{false};
};

// A server that announces a body, sends its first bytes and hangs up: one connection, served
// on its own thread.
class HangUpServer {
 public:
  HangUpServer() {
    // The zeroed address leaves the port at 0, which asks the system for a free one; getsockname
    // then reports which it chose.
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    ::listen(listener_, 1);
    thread_ = std::thread([this] {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      // The request is read and dropped before answering, since closing a socket with unread data
      // can reset the connection and lose the bytes just sent.
      char request[4096];
      (void)::recv(client, request, sizeof request, 0);
      // 5000 bytes are promised and 9 sent, so the client can tell that the body is incomplete
      // even though the status says 200.
      const std::string answer =
          "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5000\r\n\r\nPartial n";
      (void)::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      ::close(client);
    });
  }
  ~HangUpServer() {
    ::shutdown(listener_, SHUT_RDWR);  // ends an accept that never got its connection
    // Joined before the listener is closed, so the thread cannot be left using a descriptor number
    // that has been given away again.
    thread_.join();
    ::close(listener_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/news"; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// A port on 127.0.0.1 nobody listens on: bound and closed again.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

class NewsFeedTest : public OfficeFixture {
 protected:
  // The limits are short so that a hanging request fails the test in seconds. They stay below the
  // eight seconds StepUntilAnswered allows.
  NewsFeedTest() {
    platform::WebOptions options;
    options.connectTimeout = 2s;
    options.totalTimeout = 5s;
    web = std::make_unique<platform::WebCurlClient>(options);
    world->SetWeb(web.get());
  }
  // The client is a member and goes before the base fixture does, so the world must let go of it
  // first.
  ~NewsFeedTest() override { world->SetWeb(nullptr); }

  NewsFeed& MakeNews(const std::string& url, const std::string& labelText) {
    GameObject& object = Make("News");
    NewsFeed& news = object.AddComponent<NewsFeed>();
    news.newsFeed = Label("newsFeed", labelText);
    news.NewsURL = url;
    news.noNewsText = kNoNews;
    return news;
  }
  // Frames until the label no longer shows the placeholder (at most a few seconds).
  void StepUntilAnswered(const NewsFeed& news) {
    // Real time rather than game time, because the answer does not depend on how many frames have
    // run. If the limit passes, the loop just ends and the caller's check of the label fails.
    const auto until = std::chrono::steady_clock::now() + 8s;
    while (news.newsFeed->text == kPlaceholder && std::chrono::steady_clock::now() < until) {
      Step();
      web->Wait(5ms);
    }
  }

  LocalServer server;
  // Declared after the server, so it is destroyed first and its transfers end while the server is
  // still there.
  std::unique_ptr<platform::WebCurlClient> web;
};

TEST_F(NewsFeedTest, TheLabelShowsWhatTheServerAnswered) {
  const struct {
    std::string url;
    std::string label;
    std::string text;  // what _Text holds afterwards
    bool logged;
  } cases[] = {
      {server.Url("/news"), kNews, kNews, false},
      {server.Url("/empty"), "", "", false},
      {server.Url("/missing"), kNoNews, "", true},
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/news", kNoNews, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    logs.Clear();
    NewsFeed& news = MakeNews(c.url, kPlaceholder);
    Step();
    EXPECT_EQ(news.newsFeed->text, kPlaceholder);  // kept until the answer is in
    StepUntilAnswered(news);
    EXPECT_EQ(news.newsFeed->text, c.label);
    EXPECT_EQ(news._Text, c.text);
    EXPECT_EQ(logs.Contains("NewsFeed: no news from " + c.url), c.logged);
  }
  // The fourth address has no listener, so three of the four requests reach this server.
  EXPECT_EQ(server.hits(), 3);
}

// A server that answers too slowly, sends the client to another scheme, sends ten mebibytes or
// hangs up mid-body: the label shows the no-news text, nothing of the failed body, and the
// frames go on meanwhile.
TEST_F(NewsFeedTest, MisbehavingServersLeaveTheNoNewsText) {
  HangUpServer hangUp;
  // Only the slow server is meant to run out of time; the others get time to spare, so a busy
  // machine that is slow to start sending does not turn their fault into a time-out.
  const struct {
    const char* what;
    std::string url;
    std::chrono::milliseconds totalTimeout;  // the game's is 30 s; the rule is the same
    const char* why;                         // in the warning
  } cases[] = {
      {"slow", server.Url("/slow"), 1s, "timed out"},
      {"redirect to file", server.Url("/to-file"), 20s, "rotocol"},
      {"redirect to ftp", server.Url("/to-ftp"), 20s, "rotocol"},
      {"ten mebibytes", server.Url("/huge"), 20s, "cut"},
      {"hangs up early", hangUp.Url(), 20s, "ransfer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::WebOptions options;
    options.connectTimeout = 2s;
    options.totalTimeout = c.totalTimeout;
    world->SetWeb(nullptr);
    web = std::make_unique<platform::WebCurlClient>(options);
    world->SetWeb(web.get());
    logs.Clear();
    NewsFeed& news = MakeNews(c.url, kPlaceholder);
    const long long frameBefore = Time::frameCount;
    StepUntilAnswered(news);
    EXPECT_GT(Time::frameCount, frameBefore + 1) << "the frames went on while it waited";
    EXPECT_EQ(news.newsFeed->text, kNoNews);
    EXPECT_EQ(news._Text, "");
    EXPECT_EQ(web->pendingCount(), 0);
    EXPECT_EQ(logs.Count("NewsFeed: no news from " + c.url), 1);
    EXPECT_TRUE(logs.Contains(c.why)) << logs.lines().back().text;
  }
}

TEST_F(NewsFeedTest, NoRequestWithoutAPlaceholderOrAWebAddress) {
  const struct {
    std::string url;
    std::string labelText;
    bool errorLogged;
  } cases[] = {
      {server.Url("/news"), "", false},
      {"file:///etc/hostname", kPlaceholder, true},
      {"", kPlaceholder, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url + " / '" + c.labelText + "'");
    logs.Clear();
    NewsFeed& news = MakeNews(c.url, c.labelText);
    // Three frames are enough, as there is no answer to wait for.
    Step(3);
    EXPECT_EQ(news.newsFeed->text, kNoNews);
    EXPECT_EQ(web->pendingCount(), 0);
    EXPECT_EQ(logs.ErrorCount(), c.errorLogged ? 1 : 0) << ErrorLines();
  }
  EXPECT_EQ(server.hits(), 0);
}

TEST_F(NewsFeedTest, HidingTheLabelBeforeTheAnswerKeepsThePlaceholderForGood) {
  platform::WebFakeClient fake;
  // Held back for three polls, so the label is hidden after one frame with the answer still
  // outstanding.
  fake.SetResponse("https://news.example.org/today", {.text = "late news", .polls = 3});
  world->SetWeb(&fake);
  NewsFeed& news = MakeNews("https://news.example.org/today", kPlaceholder);
  Step();
  news.gameObject().SetActive(false);
  Step(5);
  // Showing the label again neither resumes the wait nor asks anew: the placeholder stays and the
  // count of requests is still one.
  news.gameObject().SetActive(true);
  Step(5);
  EXPECT_EQ(news.newsFeed->text, kPlaceholder);
  EXPECT_EQ(fake.requestedUrls().size(), 1u);
  // The fake client is local to this test, so the world must be given the fixture's client again
  // before the fake goes out of scope.
  world->SetWeb(web.get());
}

}  // namespace
}  // namespace shelter::test
