// The office's news label as the play scene builds it: it asks for the news only when the
// configuration names an address, and the shipped configuration names none, so a fresh
// installation sends no request. Against a local HTTP server through the real web client.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "office/NewsFeed.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/MemoryPrefStore.h"
#include "platform/WebCurlClient.h"
#include "scenes/GameplayScene.h"

namespace shelter {
namespace {

using namespace std::chrono_literals;

constexpr const char* kNews = "The shelter opens its doors today.\nCome and meet Biscuit.";

std::string ShippedConfigText() {
  std::ifstream file(App::ShippedConfigPath());
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class NewsAddressTest : public ::testing::Test {
 protected:
  NewsAddressTest() {
    platform::Log::SetConsole(false);
    server_.Get("/news", [this](const auto&, auto& res) {
      ++hits_;
      res.set_content(kNews, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~NewsAddressTest() override {
    server_.stop();
    thread_.join();
    platform::Log::SetConsole(true);
  }

  // The play scene at level 0 on `configText`, stepped until the news label holds something
  // other than its placeholder (at most a few seconds); the label's text.
  std::string PlayWith(const std::string& configText) {
    const platform::Config config = platform::Config::Parse(configText, "news.toml");
    platform::MemoryPrefStore prefs;
    platform::WebCurlClient web;
    World world;
    world.SetPrefs(prefs);
    world.SetConfig(config);
    world.SetWeb(&web);
    world.RegisterScene("GameplayScene", &GameplayScene::Build);
    world.OpenScene("GameplayScene");
    NewsFeed* news = nullptr;
    for (const auto& object : world.objects()) {
      if (auto* found = object->GetComponent<NewsFeed>()) news = found;
    }
    EXPECT_NE(news, nullptr);
    if (news == nullptr) return {};
    const auto until = std::chrono::steady_clock::now() + 8s;
    do {
      world.Step(1.0 / 60);
      std::this_thread::sleep_for(2ms);
    } while (news->newsFeed->text == "Loading the news..." &&
             std::chrono::steady_clock::now() < until);
    const std::string shown = news->newsFeed->text;
    world.SetWeb(nullptr);
    return shown;
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/news"; }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> hits_{0};
};

TEST_F(NewsAddressTest, ShippedConfigurationSendsNoRequestAndConfiguredOneFetchesOnce) {
  const std::string shipped = ShippedConfigText();
  const std::string none = "[news]\nurl = \"\"\n";
  ASSERT_NE(shipped.find(none), std::string::npos) << "the shipped configuration names a news "
                                                      "address";
  EXPECT_EQ(PlayWith(shipped), "No news today: the shelter is quiet.");
  EXPECT_EQ(hits_, 0);

  std::string configured = shipped;
  configured.replace(configured.find(none), none.size(), "[news]\nurl = \"" + Url() + "\"\n");
  EXPECT_EQ(PlayWith(configured), kNews);
  EXPECT_EQ(hits_, 1);
}

}  // namespace
}  // namespace shelter
