// The windowed game under a virtual X server: a scene drawn through the real renderer, the
// program's --frames / --screenshot run, a script played in the window, and the message when
// there is no display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>

#include "app/App.h"
#include "app/DesktopControls.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "platform/Config.h"
#include "platform/MemoryPrefStore.h"
#include "scenes/SceneCatalog.h"

#ifdef SHELTER_TEST_WINDOW
#include <stb_image.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Outline.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/WindowedRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#endif

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const fs::path candidate = fs::path(folder) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return "";
}

struct Picture {
  int width = 0;
  int height = 0;
  std::size_t colours = 0;
};

Picture ReadPng(const std::string& path) {
  Picture picture;
#ifdef SHELTER_TEST_WINDOW
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
  if (pixels == nullptr) return picture;
  std::unordered_set<std::uint32_t> seen;
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t rgb = 0;
    for (int c = 0; c < 3; ++c) rgb = (rgb << 8) | pixels[i * 4 + c];
    seen.insert(rgb);
  }
  stbi_image_free(pixels);
  picture.colours = seen.size();
#else
  (void)path;
#endif
  return picture;
}

// One virtual X server for the whole suite, on a display number nobody uses.
class WindowSmokeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) {
      skipReason_ = "Xvfb is not installed (scripts/install-deps installs xvfb)";
      return;
    }
    // Xvfb picks a free display itself and writes its number to the pipe once it is ready, so
    // test processes running side by side never share (and then kill) one server.
    int ready[2];
    if (pipe(ready) != 0) {
      skipReason_ = "no pipe for Xvfb";
      return;
    }
    std::vector<std::string> args{xvfb,        "-displayfd", std::to_string(ready[1]),
                                  "-screen",   "0",          "1280x720x24",
                                  "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed =
        posix_spawn(&xvfbPid_, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    std::string number;
    if (failed == 0) {
      char c = 0;
      while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    }
    close(ready[0]);
    if (!number.empty()) {
      display_ = ":" + number;
      return;
    }
    StopServer();
    skipReason_ = "Xvfb did not start";
  }
  static void TearDownTestSuite() { StopServer(); }

  static void StopServer() {
    if (xvfbPid_ > 0) {
      kill(xvfbPid_, SIGTERM);
      waitpid(xvfbPid_, nullptr, 0);
      xvfbPid_ = 0;
    }
  }

  void SetUp() override {
#ifndef SHELTER_TEST_WINDOW
    GTEST_SKIP() << "this build has no window (SHELTER_BUILD_WINDOW=OFF)";
#endif
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
    folder_ = fs::temp_directory_path() / ("shelter-window-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }

  // Runs the program with `args` on the virtual display; its exit code.
  // `environment` is more NAME=value words, applied after (so over) the display's.
  int RunProgram(const std::string& args, const std::string& environment = "") {
    // Under the sanitizers, the GL driver and D-Bus leave a few allocations at exit that are not
    // the game's (the in-process test above checks the front end's own memory).
    const std::string command =
        "env LSAN_OPTIONS=detect_leaks=0 DISPLAY=" + display_ +
        " XDG_STATE_HOME=" + folder_.string() + " XDG_DATA_HOME=" + folder_.string() + " " +
        environment + " " + SHELTER_BINARY + " --prefs " + (folder_ / "prefs.db").string() + " " +
        args + " 2>" + (folder_ / "stderr.txt").string() + " >/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Stderr() const {
    std::ifstream file(folder_ / "stderr.txt");
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  static bool SceneRegistered(const std::string& name) {
    engine::World world;
    shelter::RegisterScenes(world);
    return world.HasScene(name);
  }

  static inline pid_t xvfbPid_ = 0;
  static inline std::string display_;
  static inline std::string skipReason_;
  fs::path folder_;
};

#ifdef SHELTER_TEST_WINDOW

// A small shelter corner: floor with a paw trail, crates, a bowl, a dog and a cat in different
// poses, a highlighted crate, a HUD panel with a label and a need bar, a stats label over the dog.
void BuildTestScene(engine::World& world) {
  using namespace engine;
  GameObject& eye = world.CreateGameObject("Camera");
  eye.AddComponent<Camera>();
  eye.transform().localPosition = {0.0f, 1.6f, -4.0f};
  eye.transform().SetLocalEulerAngles({15.0f, 0.0f, 0.0f});

  const auto shape = [&](const char* name, Primitive primitive, Vector3 at, Vector3 scale,
                         glm::vec4 colour) -> Renderer& {
    GameObject& object = world.CreateGameObject(name);
    object.transform().localPosition = at;
    object.transform().localScale = scale;
    return object.AddComponent<Renderer>(primitive, colour);
  };
  Renderer& floor = shape("Floor", Primitive::Plane, {0, 0, 0}, {1, 1, 1}, {0.7f, 0.62f, 0.5f, 1});
  floor.material().mainTexture = "FootprintTrail";
  floor.material().mainTextureScale = {4.0f, 4.0f};
  shape("Crate", Primitive::Cube, {-1.6f, 0.4f, 1.5f}, {0.8f, 0.8f, 0.8f}, {0.75f, 0.5f, 0.25f, 1});
  Renderer& marked =
      shape("Box", Primitive::Cube, {1.7f, 0.3f, 1.0f}, {0.6f, 0.6f, 0.6f}, {0.2f, 0.45f, 0.8f, 1});
  marked.gameObject().AddComponent<Outline>();
  shape("Ball", Primitive::Sphere, {0.9f, 0.25f, -0.6f}, {0.5f, 0.5f, 0.5f}, {0.9f, 0.2f, 0.2f, 1});
  shape("Post", Primitive::Cylinder, {-2.5f, 1.0f, 3.0f}, {0.3f, 1.0f, 0.3f},
        {0.4f, 0.4f, 0.45f, 1});
  shape("Bowl", Primitive::Capsule, {0.2f, 0.1f, 0.6f}, {0.4f, 0.1f, 0.4f}, {0.3f, 0.8f, 0.4f, 1});

  const auto animal = [&](const char* model, Vector3 at, const char* parameter, glm::vec4 colour) {
    GameObject& object = world.CreateGameObject(model);
    object.transform().localPosition = at;
    object.transform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
    auto& animator = object.AddComponent<Animator>(
        std::initializer_list<std::string_view>{"CanWalk", "CanSit", "CanEat", "PickedUp"});
    animator.SetBool(parameter, true);
    object.AddComponent<SkinnedMeshRenderer>(model).material().color = colour;
  };
  animal("Dog", {0.0f, 0.0f, 0.0f}, "CanEat", {0.8f, 0.55f, 0.3f, 1.0f});
  animal("Cat", {-0.9f, 0.0f, -0.4f}, "CanSit", {0.35f, 0.35f, 0.38f, 1.0f});

  GameObject& hud = world.CreateGameObjectWith<RectTransform>("HUD");
  hud.AddComponent<Canvas>();
  GameObject& panel = world.CreateGameObjectWith<RectTransform>("Panel", &hud.transform());
  auto& panelRect = static_cast<RectTransform&>(panel.transform());
  panelRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  panelRect.pivot = {0.0f, 1.0f};
  panelRect.SetAnchoredPosition({40.0f, -40.0f});
  panelRect.sizeDelta = {620.0f, 220.0f};
  panel.AddComponent<Image>().color = {0.1f, 0.12f, 0.2f, 0.85f};
  GameObject& label = world.CreateGameObjectWith<RectTransform>("Objective", &panel.transform());
  static_cast<RectTransform&>(label.transform()).Stretch();
  auto& text = label.AddComponent<Text>();
  text.text = "Feed the dog and fill the water bowl";
  text.fontSize = 44;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = {1.0f, 0.95f, 0.7f, 1.0f};
  GameObject& bar = world.CreateGameObjectWith<RectTransform>("HungerBar", &hud.transform());
  auto& barRect = static_cast<RectTransform&>(bar.transform());
  barRect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
  barRect.pivot = {1.0f, 0.0f};
  barRect.SetAnchoredPosition({-60.0f, 60.0f});
  barRect.sizeDelta = {500.0f, 60.0f};
  auto& fill = bar.AddComponent<Image>();
  fill.filled = true;
  fill.SetFillAmount(0.6f);
  fill.color = {0.2f, 0.85f, 0.3f, 1.0f};
  GameObject& icon = world.CreateGameObjectWith<RectTransform>("Heart", &hud.transform());
  auto& iconRect = static_cast<RectTransform&>(icon.transform());
  iconRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  iconRect.SetAnchoredPosition({-120.0f, -120.0f});
  iconRect.sizeDelta = {140.0f, 140.0f};
  icon.AddComponent<Image>().sprite = "MoodHeart";
  icon.GetComponent<Image>()->color = {0.95f, 0.25f, 0.35f, 1.0f};
}

TEST_F(WindowSmokeTest, TestSceneDrawsInColourAtTheWindowSize) {
  const std::string shot = (folder_ / "scene.png").string();
  // The window runs in a child process: SDL and the GL driver keep process-wide state (and
  // a few allocations of their own at exit) that should not leak into the other tests.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("DISPLAY", display_.c_str(), 1);
    engine::World world;
    BuildTestScene(world);
    engine::WindowedRunner runner;
    engine::WindowedRunOptions options;
    options.frames = 5;
    options.screenshot = shot;
    _exit(runner.Run(world, options));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  const Picture picture = ReadPng(shot);
  EXPECT_EQ(picture.width, 1280);
  EXPECT_EQ(picture.height, 720);
  EXPECT_GT(picture.colours, 2000u);
  if (const char* keep = std::getenv("SHELTER_KEEP_SCREENSHOT")) {
    fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
  }
}

// Pixels of the keyboard focus ring's colour (255, 214, 64) inside `box` (pixels, y down).
int RingPixels(const std::string& path, int x0, int y0, int x1, int y1) {
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (pixels == nullptr) return -1;
  int count = 0;
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
      const unsigned char* p = pixels + (static_cast<std::size_t>(y) * width + x) * 4;
      if (std::abs(p[0] - 255) < 12 && std::abs(p[1] - 214) < 12 && std::abs(p[2] - 64) < 12) {
        ++count;
      }
    }
  }
  stbi_image_free(pixels);
  return count;
}

// The keyboard focus is drawn: no ring before a key, a ring around the focused button after Tab,
// in the real window over the real menu.
TEST_F(WindowSmokeTest, TheFocusedButtonIsDrawnWithARing) {
  const std::string before = (folder_ / "before.png").string();
  const std::string after = (folder_ / "after.png").string();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no "no sound device" notice over the menu
    platform::MemoryPrefStore prefs;
    platform::Config config = platform::Config::Load(shelter::App::ShippedConfigPath());
    engine::World world;
    world.SetPrefs(prefs);
    world.SetConfig(config);
    shelter::RegisterScenes(world);
    shelter::InstallDesktopControls(world);
    world.OpenScene("MainMenu");
    engine::WindowedRunner runner;
    _exit(runner.RunDriven(world, "focus", [&](engine::WindowedRunner::DrivenFrames& frames) {
      for (int i = 0; i < 3; ++i) frames.Step(1.0 / 60);
      if (!frames.Screenshot(before)) return 1;
      engine::InputSystem::Of(world).KeyDown(engine::KeyCode::Tab);
      frames.Step(1.0 / 60);
      engine::InputSystem::Of(world).KeyUp(engine::KeyCode::Tab);
      frames.Step(1.0 / 60);
      return frames.Screenshot(after) ? 0 : 1;
    }));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(RingPixels(before, 0, 0, 1280, 720), 0);
  // The privacy panel's first button in reading order, "Privacy Policy", in the lower left of
  // the panel: its ring, and nothing of it around the other button.
  EXPECT_GT(RingPixels(after, 250, 420, 680, 640), 600);
  EXPECT_EQ(RingPixels(after, 680, 420, 1100, 640), 0);
  if (const char* keep = std::getenv("SHELTER_KEEP_SCREENSHOT")) {
    fs::copy_file(after, keep, fs::copy_options::overwrite_existing);
  }
}

#endif  // SHELTER_TEST_WINDOW

TEST_F(WindowSmokeTest, ProgramWritesScreenshotsOfTheSplashAndThePlayScene) {
  struct Case {
    const char* scene;
    const char* args;
  };
  const Case cases[] = {
      {"Splash", "--frames 20"},
      {"GameplayScene", "--level 1 --frames 120"},
  };
  int ran = 0;
  for (const Case& c : cases) {
    if (!SceneRegistered(c.scene)) continue;
    ++ran;
    const std::string shot = (folder_ / (std::string(c.scene) + ".png")).string();
    ASSERT_EQ(RunProgram(std::string(c.args) + " --screenshot " + shot), 0) << Stderr();
    const Picture picture = ReadPng(shot);
    EXPECT_EQ(picture.width, 1280) << c.scene;
    EXPECT_EQ(picture.height, 720) << c.scene;
    EXPECT_GT(picture.colours, 200u) << c.scene;
  }
  if (ran == 0) GTEST_SKIP() << "neither the splash nor the play scene is registered yet";
}

// A script in the window taps its way from the splash through the consent to the menu, and its
// screenshot is the window's picture of the menu.
TEST_F(WindowSmokeTest, ScriptPlaysInTheWindowAndTakesScreenshots) {
  if (!SceneRegistered("MainMenu")) GTEST_SKIP() << "the main menu is not registered yet";
  const fs::path shot = folder_ / "menu.png";
  const fs::path script = folder_ / "menu.script";
  std::ofstream(script) << "expect scene Splash\nwait 2\nframes 2\nexpect scene MainMenu\n"
                           "frames 2\ntap Menu/PrivacyPanel/Box/Accept\n"
                           "tap Menu/MainPanel/RewardsPanel/Box/Close\nframes 2\n"
                           "expect active Menu/MainPanel true\nscreenshot "
                        << shot.string() << "\n";
  ASSERT_EQ(RunProgram("--script " + script.string()), 0) << Stderr();
  const Picture picture = ReadPng(shot.string());
  EXPECT_EQ(picture.width, 1280);
  EXPECT_EQ(picture.height, 720);
  EXPECT_GT(picture.colours, 200u);
}

TEST_F(WindowSmokeTest, NoDisplayExitsWithAMessageNamingHeadless) {
  const fs::path script = folder_ / "frames.script";
  std::ofstream(script) << "frames 3\n";
  for (const std::string& args : {std::string("--frames 3"), "--script " + script.string()}) {
    SCOPED_TRACE(args);
    const int code = RunProgram(args, "DISPLAY= SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(code, 1);
    EXPECT_NE(Stderr().find("--headless"), std::string::npos) << Stderr();
  }
}

}  // namespace
