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

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/Outline.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/SceneModels.h"
#include "engine/render/WindowedRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#endif

// Runs the game in a real window on a virtual X server and judges its screenshots by size and
// number of distinct colours. The suite starts one Xvfb process and hands its display number to
// child processes through DISPLAY. One test draws a hand-built scene in a forked child, while the
// others start the program through the shell and check its exit code, its picture or its error
// output. Files go to a temporary folder that is removed after each test. If the server cannot be
// started, the tests are skipped and do not fail.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Searches the PATH folders in order, as a shell would, because posix_spawn below takes a path and
// does no search itself. Without PATH it tries /usr/bin and /bin, and an empty result means not
// found.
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

// The zeros stay in place when a file cannot be decoded, so the size checks in the tests then
// fail.
struct Picture {
  int width = 0;
  int height = 0;
  std::size_t colours = 0;
};

Picture ReadPng(const std::string& path) {
  Picture picture;
#ifdef SHELTER_TEST_WINDOW
  int channels = 0;
  // The final 4 asks for four channels whatever the file holds, which is what the i * 4 step below
  // relies on.
  unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
  if (pixels == nullptr) return picture;
  std::unordered_set<std::uint32_t> seen;
  // Widened before the multiplication, so the product is not computed in int.
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t rgb = 0;
    // Packs red, green and blue into one number, so 1, 2, 3 becomes 0x010203. Alpha is left out
    // and does not make colours distinct.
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

// One virtual X server for the whole suite, on a display number nobody uses: a 1920 x 1080
// screen, larger than the window's 1280 x 720, so full screen has somewhere to grow.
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
                                  "-screen",   "0",          "1920x1080x24",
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
    // The check matters because kill with pid 0 would signal the test's whole process group.
    // Clearing the pid afterwards makes a second call do nothing.
    if (xvfbPid_ > 0) {
      kill(xvfbPid_, SIGTERM);
      // Collects the exit status, so no zombie process is left behind.
      waitpid(xvfbPid_, nullptr, 0);
      xvfbPid_ = 0;
    }
  }

  void SetUp() override {
#ifndef SHELTER_TEST_WINDOW
    GTEST_SKIP() << "this build has no window (SHELTER_BUILD_WINDOW=OFF)";
#endif
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
    // The process id keeps test processes running side by side out of each other's folders.
    folder_ = fs::temp_directory_path() / ("shelter-window-" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    // TearDown also runs after a skip in SetUp, when no folder was chosen yet. The error code
    // keeps a failed removal from throwing.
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

  // Asks a world of the test's own for the scene, so it is known without starting the program
  // whether a test can run.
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

// The pixels of a screenshot, for looking at places in it.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
  glm::vec3 At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
  }
  static float Luma(glm::vec3 c) { return glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f)); }
  // The mean brightness of a small square about (x, y).
  float Brightness(int x, int y, int half = 3) const {
    float sum = 0.0f;
    int n = 0;
    for (int dy = -half; dy <= half; ++dy) {
      for (int dx = -half; dx <= half; ++dx) {
        sum += Luma(At(std::clamp(x + dx, 0, width - 1), std::clamp(y + dy, 0, height - 1)));
        ++n;
      }
    }
    return sum / static_cast<float>(n);
  }
};

Pixels ReadPixels(const std::string& path) {
  Pixels p;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
  if (data == nullptr) return p;
  p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
  stbi_image_free(data);
  return p;
}

// Where a world point shows in the window's picture (pixels from the top left), through the
// main camera as the front end sets it up.
glm::ivec2 OnScreen(engine::World& world, glm::vec3 point, int width = 1280, int height = 720) {
  engine::FrameBuilder builder;
  engine::SceneFrame frame;
  builder.Build(world, static_cast<float>(width) / static_cast<float>(height), 60.0f, frame);
  const glm::vec4 clip = frame.projection * frame.view * glm::vec4(point, 1.0f);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(width)),
          static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(height))};
}

// A world drawn by the real front end in a child process, at a quality; its screenshot.
template <typename Build>
Pixels Draw(const std::string& shot, engine::GraphicsQuality quality, Build build,
            const std::string& display) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    engine::World world;
    build(world);
    engine::WindowedRunner runner;
    runner.assetsDir = std::string(SHELTER_SOURCE_DIR) + "/assets";
    runner.settings = [quality] {
      engine::RenderSettings settings;
      settings.quality = quality;
      return settings;
    };
    engine::WindowedRunOptions options;
    options.frames = 4;
    options.screenshot = shot;
    _exit(runner.Run(world, options));
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  if (const char* keep = std::getenv("SHELTER_KEEP_PICTURES")) {  // a folder, to look at them
    fs::copy_file(shot, fs::path(keep) / fs::path(shot).filename(),
                  fs::copy_options::overwrite_existing);
  }
  return ReadPixels(shot);
}

// Sun from the frame's default direction; the camera looks down at a patch of ground.
void GroundWithFloatingBox(engine::World& world, const char* groundTexture) {
  using namespace engine;
  GameObject& eye = world.CreateGameObject("Camera");
  eye.AddComponent<Camera>();
  eye.transform().localPosition = {0.0f, 6.0f, -6.0f};
  eye.transform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
  GameObject& ground = world.CreateGameObject("Ground");
  ground.transform().localScale = {3.0f, 1.0f, 3.0f};
  auto& floor = ground.AddComponent<Renderer>(Primitive::Plane, glm::vec4(0.8f, 0.8f, 0.8f, 1));
  floor.material().mainTexture = groundTexture;
  GameObject& box = world.CreateGameObject("Box");
  box.transform().localPosition = {0.0f, 1.5f, 0.0f};
  box.AddComponent<Renderer>(Primitive::Cube, glm::vec4(0.9f, 0.3f, 0.2f, 1));
}

TEST_F(WindowSmokeTest, TheSunsShadowFallsOnTheGroundUnderABox) {
  const std::string shot = (folder_ / "shadow.png").string();
  const auto build = [](engine::World& w) { GroundWithFloatingBox(w, ""); };
  const Pixels picture = Draw(shot, engine::GraphicsQuality::Medium, build, display_);
  ASSERT_EQ(picture.width, 1280);
  engine::World world;
  build(world);
  // The box floats 1.5 m up; its shadow lies where the sun's ray through it meets the ground,
  // off to the side of the box as the camera sees it.
  const glm::vec3 sun = glm::normalize(engine::SceneFrame{}.lightDirection);
  const glm::vec3 shadowAt = glm::vec3(0.0f, 1.5f, 0.0f) + sun * (1.5f / -sun.y);
  const glm::vec3 besideAt = shadowAt + glm::vec3(2.5f, 0.0f, 0.0f);
  const glm::ivec2 shadow = OnScreen(world, shadowAt);
  const glm::ivec2 beside = OnScreen(world, besideAt);
  const float dark = picture.Brightness(shadow.x, shadow.y);
  const float lit = picture.Brightness(beside.x, beside.y);
  EXPECT_LT(dark, lit * 0.75f) << "shadow " << dark << " at " << shadow.x << "," << shadow.y
                               << ", beside it " << lit;
  // The shaded ground is not black: the sky's light still reaches it.
  EXPECT_GT(dark, 0.1f);
}

TEST_F(WindowSmokeTest, TexturedGroundShowsManyColours) {
  const Pixels plain = Draw((folder_ / "plain.png").string(), engine::GraphicsQuality::Medium,
                            [](engine::World& w) { GroundWithFloatingBox(w, ""); }, display_);
  ASSERT_EQ(plain.width, 1280);
  // A patch of lit ground in front of the camera, away from the box and its shadow.
  engine::World world;
  GroundWithFloatingBox(world, "");
  const glm::ivec2 centre = OnScreen(world, {5.0f, 0.0f, -4.0f});
  const auto colours = [&](const Pixels& p) {
    std::unordered_set<std::uint32_t> seen;
    for (int y = centre.y - 40; y < centre.y + 40; ++y) {
      for (int x = centre.x - 60; x < centre.x + 60; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 4;
        seen.insert(static_cast<std::uint32_t>(p.rgba[i]) << 16 | p.rgba[i + 1] << 8 |
                    p.rgba[i + 2]);
      }
    }
    return seen.size();
  };
  const auto mean = [&](const Pixels& p) {
    glm::vec3 sum(0.0f);
    for (int y = centre.y - 40; y < centre.y + 40; ++y) {
      for (int x = centre.x - 60; x < centre.x + 60; ++x) sum += p.At(x, y);
    }
    return sum / (80.0f * 120.0f);
  };
  // The surfaces a ground can be, each in its own hue: grass green, dirt brown (red over
  // green over blue), gravel grey (no channel far from the others).
  // Dirt and gravel are less colourful than grass, so fewer of their shades differ.
  struct Case {
    const char* texture;
    std::size_t fewestColours;
    bool (*hue)(glm::vec3);
  };
  const Case cases[] = {
      {"Grass", 1500, [](glm::vec3 c) { return c.y > c.x && c.y > c.z; }},
      {"Dirt", 800, [](glm::vec3 c) { return c.x > c.y && c.y > c.z; }},
      {"Gravel", 700,
       [](glm::vec3 c) {
         const float hi = std::max({c.x, c.y, c.z}), lo = std::min({c.x, c.y, c.z});
         return hi - lo < 0.12f * hi;
       }},
  };
  for (const Case& c : cases) {
    const std::string texture = c.texture;
    const Pixels ground =
        Draw((folder_ / (texture + ".png")).string(), engine::GraphicsQuality::Medium,
             [&texture](engine::World& w) { GroundWithFloatingBox(w, texture.c_str()); }, display_);
    ASSERT_EQ(ground.width, 1280) << texture;
    const std::size_t textured = colours(ground);
    EXPECT_GT(textured, c.fewestColours) << texture;
    EXPECT_GT(textured, 10 * colours(plain)) << texture;
    const glm::vec3 hue = mean(ground);
    EXPECT_TRUE(c.hue(hue)) << texture << ": " << hue.x << ", " << hue.y << ", " << hue.z;
  }
}

// A dark box's slanted edge against the bright sky: anti-aliasing leaves in-between shades
// along the edge, where stair steps would jump straight from one colour to the other.
TEST_F(WindowSmokeTest, EdgesAreSmoothedByAntiAliasing) {
  const auto build = [](engine::World& world) {
    using namespace engine;
    GameObject& eye = world.CreateGameObject("Camera");
    eye.AddComponent<Camera>();
    eye.transform().localPosition = {0.0f, 0.0f, -6.0f};
    GameObject& box = world.CreateGameObject("Box");
    box.transform().SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
    box.transform().localScale = {2.0f, 2.0f, 0.2f};
    box.AddComponent<Renderer>(Primitive::Cube, glm::vec4(0.05f, 0.05f, 0.08f, 1));
  };
  // At High the picture is drawn at the window's own size, so in-between shades can come from
  // the smoothing only, not from scaling.
  const Pixels p =
      Draw((folder_ / "edge.png").string(), engine::GraphicsQuality::High, build, display_);
  ASSERT_EQ(p.width, 1280);
  // Rows across the box's right edge (tilted 12 degrees from the vertical): count the rows with
  // a pixel between the box's shade and the sky's.
  int rows = 0;
  int smooth = 0;
  for (int y = 260; y < 460; y += 2) {
    const float sky = Pixels::Luma(p.At(1000, y));
    int x = 640;
    while (x < 1000 && Pixels::Luma(p.At(x, y)) < 0.2f * sky) ++x;
    if (x >= 1000 || x <= 641) continue;
    ++rows;
    const float l = Pixels::Luma(p.At(x, y));
    if (l > 0.25f * sky && l < 0.85f * sky) ++smooth;
  }
  ASSERT_GT(rows, 50);
  EXPECT_GT(smooth, rows * 6 / 10) << smooth << " of " << rows << " rows";
}

// A loaded mesh drawn through SceneModels: a red bar of two joints whose upper joint the
// palette turns 90 degrees, so the upper half points sideways; it is lit and casts a shadow.
TEST_F(WindowSmokeTest, LoadedSkinnedMeshIsPosedLitAndShadowed) {
  const auto build = [](engine::World& world) {
    using namespace engine;
    GameObject& eye = world.CreateGameObject("Camera");
    eye.AddComponent<Camera>();
    eye.transform().localPosition = {0.0f, 1.0f, -5.0f};
    GameObject& ground = world.CreateGameObject("Ground");
    ground.AddComponent<Renderer>(Primitive::Plane, glm::vec4(0.8f, 0.8f, 0.8f, 1));
    GameObject& bar = world.CreateGameObject("Bar");
    bar.AddComponent<SkinnedMeshRenderer>("Bar");

    // A box 0.3 x 2 x 0.3 m standing on its foot: vertices above 1 m follow joint 1.
    SceneMesh mesh;
    mesh.skinned = true;
    const MeshData cube = MeshFactory::Cube();
    for (const MeshVertex& v : cube.vertices) {
      for (float half : {0.0f, 1.0f}) {
        SceneVertex out;
        out.position =
            glm::vec3(v.position.x * 0.3f, (v.position.y + 0.5f) + half, v.position.z * 0.3f);
        out.normal = v.normal;
        out.uv = v.uv;
        out.joints = glm::u16vec4(half > 0.5f ? 1 : 0, 0, 0, 0);
        out.weights = glm::vec4(1, 0, 0, 0);
        mesh.vertices.push_back(out);
      }
    }
    for (std::uint32_t half = 0; half < 2; ++half) {
      for (std::uint32_t i : cube.indices) mesh.indices.push_back(i * 2 + half);
    }
    auto& models = world.GetOrAddSystem<SceneModels>();
    const MeshId id = models.AddMesh(std::move(mesh));
    models.submit = [id](const SkinnedMeshRenderer&, const glm::mat4& at,
                         const SceneDrawItem& style, SceneFrame& frame) {
      SceneMeshItem item;
      item.mesh = id;
      item.model = at;
      item.material.baseColor = {0.8f, 0.05f, 0.05f, 1.0f};
      item.rim = style.rim;
      item.firstJoint = static_cast<int>(frame.joints.size());
      item.jointCount = 2;
      frame.joints.push_back(glm::mat4(1.0f));
      // The upper joint turns about the knee at 1 m, towards +x.
      frame.joints.push_back(
          glm::translate(glm::mat4(1.0f), glm::vec3(0, 1, 0)) *
          glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(0, 0, 1)) *
          glm::translate(glm::mat4(1.0f), glm::vec3(0, -1, 0)));
      frame.meshes.push_back(item);
      return true;
    };
  };
  const Pixels p =
      Draw((folder_ / "mesh.png").string(), engine::GraphicsQuality::Medium, build, display_);
  ASSERT_EQ(p.width, 1280);
  engine::World world;
  build(world);
  const auto red = [&](glm::vec3 at) {
    const glm::ivec2 s = OnScreen(world, at);
    const glm::vec3 c = p.At(s.x, s.y);
    return c.x > 0.3f && c.x > 2.0f * c.y && c.x > 2.0f * c.z;
  };
  EXPECT_TRUE(red({0.0f, 0.5f, 0.0f})) << "the lower half stands";
  EXPECT_TRUE(red({0.6f, 1.0f, 0.0f})) << "the upper half points sideways";
  EXPECT_FALSE(red({0.0f, 1.7f, 0.0f})) << "nothing is left where the unposed top would be";
  // Its shadow: the ground where the sun's ray through the lower half lands is darker than
  // ground well away from it.
  const glm::vec3 sun = glm::normalize(engine::SceneFrame{}.lightDirection);
  const glm::vec3 shadowAt = glm::vec3(0.0f, 0.5f, 0.0f) + sun * (0.5f / -sun.y);
  const glm::ivec2 shade = OnScreen(world, shadowAt);
  const glm::ivec2 away = OnScreen(world, shadowAt + glm::vec3(-1.5f, 0.0f, 0.0f));
  EXPECT_LT(p.Brightness(shade.x, shade.y, 2), 0.8f * p.Brightness(away.x, away.y, 2));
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

// An emitter's particles reach the picture: a fountain of white dots over dark ground.
TEST_F(WindowSmokeTest, ParticlesAreDrawnWhereTheEmitterIs) {
  const auto build = [](engine::World& world) {
    using namespace engine;
    GameObject& eye = world.CreateGameObject("Camera");
    eye.AddComponent<Camera>();
    eye.transform().localPosition = {0.0f, 1.0f, -3.0f};
    GameObject& ground = world.CreateGameObject("Ground");
    ground.AddComponent<Renderer>(Primitive::Plane, glm::vec4(0.05f, 0.05f, 0.05f, 1));
    GameObject& fountain = world.CreateGameObject("Fountain");
    fountain.transform().localPosition = {0.0f, 1.0f, 0.0f};
    auto& emitter = fountain.AddComponent<ParticleEmitter>();
    emitter.rate = 400.0f;
    emitter.lifetime = 2.0f;
    emitter.velocity = {0.0f, 0.0f, 0.0f};
    emitter.spread = 0.0f;
    emitter.radius = 0.3f;
    emitter.gravity = {0.0f, 0.0f, 0.0f};
    emitter.startSize = emitter.endSize = 0.08f;
    emitter.startColor = emitter.endColor = {1.0f, 1.0f, 1.0f, 1.0f};
  };
  const Pixels with =
      Draw((folder_ / "fountain.png").string(), engine::GraphicsQuality::High, build, display_);
  ASSERT_EQ(with.width, 1280);
  engine::World world;
  build(world);
  const glm::ivec2 at = OnScreen(world, {0.0f, 1.0f, 0.0f});
  int bright = 0;
  for (int y = at.y - 60; y < at.y + 60; ++y) {
    for (int x = at.x - 60; x < at.x + 60; ++x) bright += Pixels::Luma(with.At(x, y)) > 0.8f;
  }
  EXPECT_GT(bright, 400) << "bright pixels about the emitter";
  // Far from it, only the sky and the dark ground.
  EXPECT_LT(Pixels::Luma(with.At(at.x + 400, at.y + 200)), 0.3f);
}

// Full screen on a server with no window manager (as Xvfb is) fills the whole display: the
// picture is the display's size, and the splash's background reaches all four corners with the
// paw in the middle, not a 1280 x 720 picture in one corner of a black screen.
TEST_F(WindowSmokeTest, FullScreenFillsTheDisplay) {
  const fs::path store = folder_ / "store.script";
  std::ofstream(store) << "set pref settings.fullscreen 1\nframes 1\n";
  ASSERT_EQ(RunProgram("--headless --script " + store.string()), 0) << Stderr();
  const std::string shot = (folder_ / "full.png").string();
  ASSERT_EQ(RunProgram("--frames 20 --screenshot " + shot, "SDL_AUDIODRIVER=dummy"), 0) << Stderr();
  const Pixels p = ReadPixels(shot);
  ASSERT_EQ(p.width, 1920);
  ASSERT_EQ(p.height, 1080);
  const float background = p.Brightness(20, 20);
  EXPECT_GT(background, 0.1f) << "the top-left corner is black";
  for (const auto& [x, y] : {std::pair{1900, 20}, {20, 1060}, {1900, 1060}}) {
    EXPECT_NEAR(p.Brightness(x, y), background, 0.02f) << "the corner at " << x << ", " << y;
  }
  EXPECT_GT(p.Brightness(960, 430), background + 0.3f) << "no paw in the middle";
  if (const char* keep = std::getenv("SHELTER_KEEP_SCREENSHOT")) {
    fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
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
  // Counts the scenes that were really tried, so that a run which checked nothing is reported as
  // skipped and not as passed.
  int ran = 0;
  for (const Case& c : cases) {
    if (!SceneRegistered(c.scene)) continue;
    ++ran;
    // Each scene has its own file, so a picture left by the previous one cannot pass for this one.
    const std::string shot = (folder_ / (std::string(c.scene) + ".png")).string();
    ASSERT_EQ(RunProgram(std::string(c.args) + " --screenshot " + shot), 0) << Stderr();
    const Picture picture = ReadPng(shot);
    EXPECT_EQ(picture.width, 1280) << c.scene;
    EXPECT_EQ(picture.height, 720) << c.scene;
    // A lower bar than for the hand-built scene, but still far above the one colour of an empty
    // window.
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
  // The path of the picture is written into the script itself, so the program needs no
  // --screenshot argument. The script closes the consent box and then the rewards box before it
  // checks the main panel and takes the picture.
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

// The window opens at the size it had when the game last closed, and closing stores it.
TEST_F(WindowSmokeTest, WindowSizeIsRememberedBetweenRuns) {
  const fs::path store = folder_ / "store.script";
  std::ofstream(store) << "set pref settings.windowWidth 800\nset pref settings.windowHeight 600\n"
                          "set pref settings.windowX 40\nset pref settings.windowY 30\nframes 1\n";
  ASSERT_EQ(RunProgram("--headless --script " + store.string()), 0) << Stderr();
  const std::string shot = (folder_ / "placed.png").string();
  ASSERT_EQ(RunProgram("--frames 3 --screenshot " + shot), 0) << Stderr();
  const Picture picture = ReadPng(shot);
  EXPECT_EQ(picture.width, 800);
  EXPECT_EQ(picture.height, 600);
  const fs::path check = folder_ / "check.script";
  std::ofstream(check) << "expect pref settings.windowWidth 800\n"
                          "expect pref settings.windowHeight 600\n";
  EXPECT_EQ(RunProgram("--headless --script " + check.string()), 0) << Stderr();
  // A size no window can have is none: the default size again.
  std::ofstream(store) << "set pref settings.windowWidth 5\nframes 1\n";
  ASSERT_EQ(RunProgram("--headless --script " + store.string()), 0) << Stderr();
  ASSERT_EQ(RunProgram("--frames 3 --screenshot " + shot), 0) << Stderr();
  EXPECT_EQ(ReadPng(shot).width, 1280);
}

TEST_F(WindowSmokeTest, NoDisplayExitsWithAMessageNamingHeadless) {
  const fs::path script = folder_ / "frames.script";
  std::ofstream(script) << "frames 3\n";
  // Covers both ways of starting a windowed run, by frame count and by script, since each must
  // refuse in the same manner.
  for (const std::string& args : {std::string("--frames 3"), "--script " + script.string()}) {
    SCOPED_TRACE(args);
    // An empty DISPLAY replaces the suite's own, so the program cannot reach the virtual server
    // that is still running.
    const int code = RunProgram(args, "DISPLAY= SDL_VIDEODRIVER=dummy");
    // A crash would not give 1, so this also shows that the program ended in an orderly way.
    EXPECT_EQ(code, 1);
    EXPECT_NE(Stderr().find("--headless"), std::string::npos) << Stderr();
  }
}

}  // namespace
