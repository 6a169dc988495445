// Web GET: WebCurlClient against a local HTTP server on 127.0.0.1, and the scripted fake.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/WebCurlClient.h"
#include "platform/WebFakeClient.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Checks the curl client against an HTTP server run on a thread of the same process, and the fake
// client against scripted answers. LocalServer offers one route per behaviour: plain bodies,
// redirects, oversized bodies and answers that stall. Requests finish only while the test polls,
// so Await alternates Poll and Wait until the request is done or its rounds run out, and tests
// assert done() before they read a result. The cap is 1,048,576 bytes, the most body text the curl
// client keeps.
constexpr std::size_t kCap = std::size_t{1} << 20;
// Mixed line endings, a blank line and leading spaces make any trimming or newline conversion
// visible.
const std::string kNews = "Welcome back!\nNew kittens arrived.\r\n\n  Adopt one today\n";

// Bytes that differ along the body, so a cut in the wrong place shows.
std::string Pattern(std::size_t size) {
  std::string text(size, '\0');
  // Steps of 7 through 26 letters give a, h, o, v, c and so on. As 7 and 26 share no factor, all
  // the letters appear before the pattern repeats.
  for (std::size_t i = 0; i < size; ++i) text[i] = char('a' + i * 7 % 26);
  return text;
}

class LocalServer {
 public:
  LocalServer() {
    server_.Get("/news", [](const auto&, auto& res) { res.set_content(kNews, "text/plain"); });
    server_.Get("/empty", [](const auto&, auto& res) { res.set_content("", "text/plain"); });
    server_.Get("/missing", [](const auto&, auto& res) {
      res.status = 404;
      res.set_content("no such news\n", "text/plain");
    });
    server_.Get("/moved", [](const auto&, auto& res) { res.set_redirect("/news"); });
    server_.Get("/loop", [](const auto&, auto& res) { res.set_redirect("/loop"); });
    server_.Get("/to-file", [](const auto&, auto& res) {
      res.status = 302;
      res.set_header("Location", "file:///etc/hostname");
    });
    // libcurl would follow a redirect to ftp by default; the game must not.
    server_.Get("/to-ftp", [this](const auto&, auto& res) {
      // Reads port_ through this when the request comes, because the port is still 0 while the
      // routes are being registered.
      res.status = 302;
      res.set_header("Location", "ftp://127.0.0.1:" + std::to_string(port_) + "/news");
    });
    // The boundary case: a body of exactly the cap must arrive whole and not be marked as
    // truncated.
    server_.Get("/exact-cap",
                [](const auto&, auto& res) { res.set_content(Pattern(kCap), "text/plain"); });
    server_.Get("/big", [](const auto&, auto& res) {
      res.set_content(Pattern(2 * kCap + 5), "text/plain");
    });
    server_.Get("/big-chunked", [](const auto&, auto& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t offset, auto& sink) {
        // The provider runs once per chunk, so the 4 MiB body is built only once. At 64 KiB a call
        // it takes 64 calls, and the offset then equals the size and ends the answer.
        static const std::string all = Pattern(4 * kCap);
        if (offset >= all.size()) {
          sink.done();
          return true;
        }
        return sink.write(all.data() + offset, 64 * 1024);
      });
    });
    server_.Get("/stall", [this](const auto&, auto& res) {
      HoldUntilReleased();
      res.set_content("late", "text/plain");
    });
    server_.Get("/trickle", [this](const auto&, auto& res) {
      // Not a text type, so the server sends the byte at once instead of compressing it.
      res.set_chunked_content_provider("application/octet-stream",
                                       [this](std::size_t offset, auto& sink) {
                                         // The first call sends the status and a single byte; the
                                         // next comes with offset 1 and goes silent, which leaves
                                         // the client with a half-finished answer.
                                         if (offset == 0) return sink.write("x", 1);
                                         HoldUntilReleased();
                                         sink.done();
                                         return true;
                                       });
    });
    // Binding happens before the thread starts, so the port is known to the test and connections
    // can already queue.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the accept loop has begun would be lost and join() would never return.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
  }
  ~LocalServer() {
    // Set first so that held handlers return within about 10 ms. Otherwise the join below could
    // wait for them for up to 10 seconds.
    released_ = true;
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int port() const { return port_; }

 private:
  // Long enough that a client without working time-outs would see the answer instead.
  void HoldUntilReleased() {
    for (int i = 0; i < 1000 && !released_; ++i) std::this_thread::sleep_for(10ms);
  }

  httplib::Server server_;
  // Written by the test's thread and read by the server's handler threads, hence atomic.
  std::atomic<bool> released_{false};
  int port_ = 0;
  std::thread thread_;
};

// Polls as the frame loop would, waiting on the sockets in between instead of spinning.
std::shared_ptr<const WebRequest> Await(WebCurlClient& client,
                                        std::shared_ptr<const WebRequest> request) {
  // At most 3000 rounds of up to 10 ms, about 30 seconds, which is longer than the server holds a
  // stalled answer. The request is returned even if it is not done, so callers must check.
  for (int i = 0; i < 3000 && !request->done(); ++i) {
    client.Poll();
    if (!request->done()) client.Wait(10ms);
  }
  return request;
}

std::shared_ptr<const WebRequest> Fetch(WebCurlClient& client, const std::string& url) {
  return Await(client, client.Get(url));
}

class WebCurlClientTest : public ::testing::Test {
 protected:
  LocalServer server_;
};

TEST_F(WebCurlClientTest, BodiesArriveExactly) {
  // A 404 keeps its body and also sets an error, while a followed redirect reports the status and
  // text of the final page.
  const struct {
    const char* path;
    long status;
    std::string text;
    const char* error;
  } cases[] = {
      {"/news", 200, kNews, ""},
      {"/empty", 200, "", ""},
      {"/missing", 404, "no such news\n", "HTTP 404"},
      {"/moved", 200, kNews, ""},
      {"/exact-cap", 200, Pattern(kCap), ""},
  };
  WebCurlClient client;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto request = Fetch(client, server_.Url(c.path));
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->status(), c.status);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not a megabyte of text.
    EXPECT_TRUE(request->text() == c.text) << "got " << request->text().size() << " bytes";
    EXPECT_EQ(request->error(), c.error);
    EXPECT_FALSE(request->truncated());
  }
  EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(WebCurlClientTest, LargerBodiesAreCutAtOneMebibyteAndLogged) {
  for (const char* path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    WebCurlClient client;
    // A new capture for each path, so the count of one log line below belongs to this request
    // alone.
    LogCapture log;
    const auto request = Fetch(client, server_.Url(path));
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->status(), 200);
    EXPECT_TRUE(request->truncated());
    EXPECT_EQ(request->text().size(), kCap);
    // Each letter of Pattern depends only on its index, so the first kCap bytes of a longer body
    // equal Pattern(kCap).
    EXPECT_TRUE(request->text() == Pattern(kCap));
    EXPECT_THAT(request->error(), HasSubstr("cut"));
    EXPECT_EQ(log.Count("web: GET"), 1);
  }
}

TEST_F(WebCurlClientTest, OnlyHttpAndHttpsAreSpokenAlsoAfterARedirect) {
  const std::string port = std::to_string(server_.port());
  const struct {
    std::string url;
    const char* error;
  } cases[] = {
      {"file:///etc/hostname", "\"file\" not supported"},
      {"ftp://127.0.0.1:" + port + "/news", "\"ftp\" not supported"},
      {"gopher://127.0.0.1:" + port + "/", "\"gopher\" not supported"},
      {server_.Url("/to-file"), "\"file\" not supported"},
      {server_.Url("/to-ftp"), "\"ftp\" not supported"},
      {"not an address", "URL"},
  };
  WebCurlClient client;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Calls Get directly instead of Fetch, to look at the request before the first Poll.
    auto request = client.Get(c.url);
    EXPECT_FALSE(request->done());  // results only ever land in Poll
    request = Await(client, request);
    ASSERT_TRUE(request->done());
    EXPECT_THAT(request->error(), HasSubstr(c.error));
    // The redirect rows did get an HTTP answer before the refusal, so the status is not required
    // to be 0.
    EXPECT_NE(request->status(), 200);
    EXPECT_THAT(request->text(), IsEmpty());
  }
}

TEST_F(WebCurlClientTest, ARedirectLoopStopsAfterAFewRedirects) {
  WebCurlClient client;
  const auto request = Fetch(client, server_.Url("/loop"));
  ASSERT_TRUE(request->done());
  // The status is that of the last answer received, which was one more redirect.
  EXPECT_EQ(request->status(), 302);
  EXPECT_THAT(request->error(), HasSubstr("(3) redirects"));
}

TEST_F(WebCurlClientTest, StalledServersTimeOut) {
  // 300 ms is far below the 10 seconds the server holds its answer, so only a working time-out
  // ends the request with an empty text.
  WebOptions total;
  total.totalTimeout = 300ms;
  // One byte and then silence is below 1000 bytes per second, so the transfer is dropped after
  // about a second. The status and the byte that had already arrived stay readable.
  WebOptions slow;
  slow.lowSpeedBytesPerSecond = 1000;
  slow.lowSpeedTime = 1s;
  const struct {
    const char* name;
    WebOptions options;
    const char* path;
    long status;
    const char* text;
  } cases[] = {
      {"total time-out, no answer", total, "/stall", 0, ""},
      {"low speed, answer stops after a byte", slow, "/trickle", 200, "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WebCurlClient client(c.options);
    const auto request = Fetch(client, server_.Url(c.path));
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->status(), c.status);
    EXPECT_EQ(request->text(), c.text);
    EXPECT_THAT(request->error(), Not(IsEmpty()));
  }
}

TEST(WebCurlClientRefusedTest, ARefusedConnectionIsAnErrorWithoutStatus) {
  // A port that was just free: bound, read back, closed, so nothing listens on it.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  // The zeroed address asked for port 0, which lets the system choose; this reads back its choice,
  // in network byte order.
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);

  WebCurlClient client;
  const auto request =
      Fetch(client, "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/news");
  ASSERT_TRUE(request->done());
  // 0 stands for no HTTP answer at all, as opposed to an error status from a server.
  EXPECT_EQ(request->status(), 0);
  EXPECT_THAT(request->error(), Not(IsEmpty()));
}

TEST_F(WebCurlClientTest, DroppedRequestsAreCancelledAndHeldOnesEndWithTheClient) {
  std::shared_ptr<const WebRequest> held;
  {
    WebCurlClient client;
    auto dropped = client.Get(server_.Url("/stall"));
    held = client.Get(server_.Url("/stall"));
    client.Poll();
    // Letting go of the last reference is how a caller cancels: the next Poll notices it, and only
    // the held request stays pending.
    dropped.reset();
    client.Poll();
    EXPECT_EQ(client.pendingCount(), 1);
    EXPECT_FALSE(held->done());
  }
  // The client is gone by now, but the shared request outlives it and was finished with an error,
  // so a caller that checks done() does not wait for ever.
  EXPECT_TRUE(held->done());
  EXPECT_THAT(held->error(), HasSubstr("cancelled"));
}

TEST(WebFakeClientTest, ScriptedAnswersArriveAfterTheirPolls) {
  WebFakeClient client;
  // The last number is how many polls the answer takes: 2 here, 1 for the next address, and -1 for
  // one that never arrives.
  client.SetResponse("https://example.org/news.txt", {200, "line 1\nline 2\n", "", 2});
  client.SetResponse("https://example.org/gone", {404, "gone", "HTTP 404", 1});
  client.SetResponse("https://example.org/never", {200, "", "", -1});

  const auto news = client.Get("https://example.org/news.txt");
  const auto gone = client.Get("https://example.org/gone");
  const auto never = client.Get("https://example.org/never");
  const auto unscripted = client.Get("https://example.org/other");
  EXPECT_FALSE(news->done() || gone->done() || never->done() || unscripted->done());

  client.Poll();
  EXPECT_FALSE(news->done());
  EXPECT_TRUE(gone->done());
  EXPECT_EQ(gone->status(), 404);
  EXPECT_EQ(gone->text(), "gone");
  // An address without a script does not hang; it fails on the first poll with status 0 and an
  // error.
  EXPECT_TRUE(unscripted->done());
  EXPECT_EQ(unscripted->status(), 0);
  EXPECT_THAT(unscripted->error(), Not(IsEmpty()));

  client.Poll();
  EXPECT_TRUE(news->succeeded());
  EXPECT_EQ(news->text(), "line 1\nline 2\n");
  EXPECT_FALSE(never->done());
  // Only the request scripted with -1 is left.
  EXPECT_EQ(client.pendingCount(), 1);
  EXPECT_THAT(client.requestedUrls(),
              ::testing::ElementsAre("https://example.org/news.txt", "https://example.org/gone",
                                     "https://example.org/never", "https://example.org/other"));
}

}  // namespace
}  // namespace platform
