#include "engine/render/WindowedRunner.h"

#include <GL/glew.h>
#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/input/InputRouter.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/InputPump.h"
#include "engine/render/ModelSubmitter.h"
#include "engine/render/SceneModels.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlAudioOutput.h"
#include "engine/render/UiPainter.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"
#include "platform/Log.h"
#include "platform/Notices.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds since this process started (from the kernel's start time), -1 if unknown.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The process name sits in parentheses and may itself contain spaces or a ')', so the last one
  // marks where the plain fields begin. Adding 2 below skips the parenthesis and the space after
  // it.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1.0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // Field 22 overall is the start time; fields after the name start at field 3.
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  timespec now{};
  // The kernel counts the start time from boot, so the clock compared with it must count from boot
  // as well.
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  // The start time is in clock ticks: at 100 ticks per second, 50000 ticks mean the process
  // started 500 seconds after boot.
  const double startSeconds = std::stod(field) / ticks;
  return (static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - startSeconds) * 1000.0;
}

}  // namespace

// Everything a run keeps open while the window is up; members close in reverse order, the
// window (and its GL context) last.
struct WindowedRunner::Session {
  explicit Session(World& w) : world(w) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    // The mixer outlives this run; give it back a silent output before the device closes.
    if (audioOpened) world.GetOrAddSystem<AudioMixer>().SetOutput(nullptr);
  }

  World& world;
  Window window;
  SceneRenderer scene;
  UiPainter painter;
  std::unique_ptr<InputPump> pump;
  std::unique_ptr<ModelSubmitter> models;  // loaded models, for the world's scene renderer
  FrameBuilder builder;
  SceneFrame frame;
  RenderSettings applied;
  bool audioOpened = false;
  double fpsTime = 0.0;
  int fpsFrames = 0;
  std::string fpsText;
  double lastOwnCpu = 0.0;  // seconds of the last draw: building the frame and batching it
};

namespace {

// What a --frames run measured of its frames after the warm-up.
struct FrameTimes {
  static constexpr long long kWarmUp = 60;
  double seconds = 0.0;
  double ownCpu = 0.0;
  long long frames = 0;
};

const char* QualityName(GraphicsQuality quality) {
  switch (quality) {
    case GraphicsQuality::Low: return "Low";
    case GraphicsQuality::Medium: return "Medium";
    case GraphicsQuality::High: return "High";
  }
  return "?";
}

}  // namespace

// The frames of a driven run: the caller's fixed frame time, the window's events only.
class WindowedRunner::Driven final : public WindowedRunner::DrivenFrames {
 public:
  Driven(WindowedRunner& runner, World& world, Session& session)
      : runner_(runner), world_(world), session_(session) {}

  bool Step(double frameTime) override {
    const auto frameStart = Clock::now();
    runner_.ApplySettings(session_);
    SetScreenSize();
    if (closed_ || !ReadWindowEvents()) return false;
    world_.Step(frameTime);
    runner_.Draw(world_, session_, frameTime);
    session_.window.Swap();
    // Real speed: a frame of game is shown for its frame time, or longer when the cap says.
    const int cap = session_.applied.frameCap;
    const double shown = cap > 0 ? std::max(frameTime, 1.0 / cap) : frameTime;
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(shown)));
    return true;
  }

  bool Screenshot(const std::string& path) override {
    SetScreenSize();
    // The previous swap left the back buffer undefined, so the frame is drawn again. The world is
    // not stepped and the delta is zero, so no game time passes.
    runner_.Draw(world_, session_, 0.0);
    const bool saved =
        engine::Screenshot::Save(path, session_.window.width(), session_.window.height());
    session_.window.Swap();
    return saved;
  }

  void Post(const DeviceEvent& event) override { session_.pump->Post(event); }

 private:
  // The script's posted events reach the game; of the devices, closing the window, Esc or the
  // game's own quit end the run, and nothing else is read.
  bool ReadWindowEvents() {
    const InputPump::Requests requests =
        session_.pump->Pump(session_.applied, 0.0, InputPump::Source::PostedOnly);
    if (requests.quit) closed_ = true;
    if (runner_.quitRequested && runner_.quitRequested()) closed_ = true;
    return !closed_;
  }

  void SetScreenSize() {
    UiSystem& ui = UiSystem::Of(world_);
    ui.SetScreenSize({static_cast<float>(session_.window.width()),
                      static_cast<float>(session_.window.height())});
    ui.SetUiScale(session_.applied.uiScale);
  }

  WindowedRunner& runner_;
  World& world_;
  Session& session_;
  bool closed_ = false;
};

int WindowedRunner::Run(World& world, const WindowedRunOptions& options) {
  // The session lives inside this call, so window, context and audio are already closed when
  // SDL_Quit runs.
  const int code = RunInWindow(world, options);
  // Every subsystem was closed by its owner; this releases what SDL keeps beyond them.
  SDL_Quit();
  return code;
}

int WindowedRunner::RunDriven(World& world, const std::string& title,
                              const std::function<int(DrivenFrames&)>& body) {
  int code = 1;
  {
    Session session(world);
    if (Open(world, title, session, AudioStart::AtOnce)) {
      session.pump->grabPointer = false;  // the watcher's pointer stays theirs
      Driven frames(*this, world, session);
      code = body(frames);
    }
  }
  SDL_Quit();
  return code;
}

bool WindowedRunner::Open(World& world, const std::string& title, Session& s, AudioStart audio) {
  s.applied = settings ? settings() : RenderSettings{};
  // The glyphs are rasterised while the window and its GL context open.
  s.painter.StartFonts();
  std::string error;
  if (!s.window.Open(title, Window::kDefaultWidth, Window::kDefaultHeight, error)) {
    std::fprintf(stderr,
                 "shelter: cannot open the game window: %s.\n"
                 "Run 'shelter --headless' to play without a window.\n",
                 error.c_str());
    platform::Log::Error("render: no window: " + error);
    return false;
  }
  if (!s.scene.Init(error, assetsDir.empty() ? std::string() : assetsDir + "/textures") ||
      !s.painter.Init(error)) {
    std::fprintf(stderr, "shelter: the renderer could not start: %s.\n", error.c_str());
    platform::Log::Error("render: " + error);
    return false;
  }
  // Only a drawn world reads model files: a headless run never gets here. A world that set
  // its own submit hook (a test's hand-made mesh) keeps it.
  if (!assetsDir.empty() && !world.GetOrAddSystem<SceneModels>().submit) {
    s.models = ModelSubmitter::Install(world, assetsDir + "/models");
  }
  if (s.applied.windowWidth > 0 && !s.window.Place(s.applied.windowX, s.applied.windowY,
                                                   s.applied.windowWidth, s.applied.windowHeight)) {
    platform::Log::Info("render: the window's last place is on no display; it opens centred");
  }
  s.window.SetVsync(s.applied.vsync);
  s.window.SetFullscreen(s.applied.fullscreen);
  ApplyQuality(s);

  world.GetOrAddSystem<AudioMixer>().SetVolumeSettings(
      s.applied.masterVolume, s.applied.musicVolume, s.applied.effectsVolume);
  if (audio == AudioStart::AtOnce) OpenAudio(world, s);

  s.pump = std::make_unique<InputPump>(s.window.handle(), world);
  if (translateKey) InputRouter::Of(world).translateKey = translateKey;
  return true;
}

void WindowedRunner::OpenAudio(World& world, Session& s) {
  std::string error;
  auto device = std::make_unique<SdlAudioOutput>();
  if (device->Open(error)) {
    world.GetOrAddSystem<AudioMixer>().SetOutput(std::move(device));
    s.audioOpened = true;
  } else {
    platform::Log::Warning("render: no audio device (" + error + "); the game is silent");
    platform::Notices::Post("No sound device was found, so the game is silent.",
                            platform::NoticeSeverity::Warning, 8.0);
  }
}

void WindowedRunner::ApplySettings(Session& s) {
  const RenderSettings wanted = settings ? settings() : s.applied;
  if (wanted == s.applied) return;
  if (wanted.vsync != s.applied.vsync) s.window.SetVsync(wanted.vsync);
  if (wanted.fullscreen != s.applied.fullscreen) s.window.SetFullscreen(wanted.fullscreen);
  const bool qualityChanged = wanted.quality != s.applied.quality;
  s.world.GetOrAddSystem<AudioMixer>().SetVolumeSettings(wanted.masterVolume, wanted.musicVolume,
                                                         wanted.effectsVolume);
  s.applied = wanted;
  if (qualityChanged) ApplyQuality(s);
}

void WindowedRunner::ApplyQuality(Session& s) {
  const QualityProfile profile = QualityProfile::Of(s.applied.quality);
  s.scene.SetQuality(profile);
  s.builder.drawDistance = profile.drawDistance;
  s.builder.particleScale = profile.particleScale;
}

void WindowedRunner::Draw(World& world, Session& s, double realDeltaTime) {
  const int width = s.window.width();
  const int height = s.window.height();
  UiSystem& ui = UiSystem::Of(world);
  const auto buildStart = Clock::now();
  if (s.models) s.models->BeforeFrame(world);  // loaded models replace their stand-ins
  s.builder.Build(world, static_cast<float>(width) / static_cast<float>(std::max(height, 1)),
                  s.applied.fieldOfView, s.frame);
  const double building = std::chrono::duration<double>(Clock::now() - buildStart).count();
  s.scene.Draw(s.frame, width, height);
  s.lastOwnCpu = building + s.scene.lastBatchSeconds();
  if (s.frame.hasCamera) {
    ui.SetWorldCamera(s.frame.view, s.frame.projection);
  } else {
    ui.ClearWorldCamera();
  }
  s.fpsTime += realDeltaTime;
  ++s.fpsFrames;
  if (s.fpsTime >= 0.5) {
    s.fpsText = fmt::format("{:.0f} fps", s.fpsFrames / s.fpsTime);
    s.fpsTime = 0.0;
    s.fpsFrames = 0;
  }
  s.painter.Draw(ui.BuildDrawList(), width, height, s.frame.view, s.frame.projection,
                 s.frame.hasCamera, s.applied.showFps ? s.fpsText : std::string(),
                 static_cast<float>(realDeltaTime));
}

int WindowedRunner::RunInWindow(World& world, const WindowedRunOptions& options) {
  Session session(world);
  // The splash is on screen before the sound device is looked for: finding none can take a
  // tenth of a second (a sound server that is not running is first tried and waited for).
  if (!Open(world, options.title, session, AudioStart::AfterFirstFrame)) return 1;
  const int code = RunFrames(world, options, session);
  if (onWindowPlaced && !session.window.fullscreen()) {
    int x = 0, y = 0, width = 0, height = 0;
    session.window.Placement(x, y, width, height);
    onWindowPlaced(x, y, width, height);
  }
  return code;
}

int WindowedRunner::RunFrames(World& world, const WindowedRunOptions& options, Session& session) {
  UiSystem& ui = UiSystem::Of(world);

  const bool limited = options.frames.has_value();
  const long long shotFrame = limited ? *options.frames : 1;
  FrameTimes times;
  auto previous = Clock::now();
  for (long long frameIndex = 1;; ++frameIndex) {
    const auto frameStart = Clock::now();
    const double realDelta = std::chrono::duration<double>(frameStart - previous).count();
    previous = frameStart;
    if (frameIndex > FrameTimes::kWarmUp + 1) {
      times.seconds += realDelta;
      times.ownCpu += session.lastOwnCpu;
      ++times.frames;
    }

    ApplySettings(session);
    const int width = session.window.width();
    const int height = session.window.height();
    ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    ui.SetUiScale(session.applied.uiScale);
    const InputPump::Requests requests = session.pump->Pump(session.applied, realDelta);
    if (requests.quit || (quitRequested && quitRequested())) break;
    if (requests.toggleFullscreen) {
      session.window.SetFullscreen(!session.window.fullscreen());
      session.applied.fullscreen = session.window.fullscreen();
      if (onFullscreenChanged) onFullscreenChanged(session.window.fullscreen());
    }
    if (requests.focusLost && session.applied.pauseOnFocusLoss && onFocusLost) onFocusLost();

    // A headless-style frame count runs on the real clock too; the first frame counts as 1/60 s.
    world.Step(frameIndex == 1 ? 1.0 / 60.0 : realDelta);
    Draw(world, session, realDelta);

    if (frameIndex == 1) {
      const double sinceStart = MillisecondsSinceProcessStart();
      platform::Log::Info(
          fmt::format("render: first frame drawn {:.0f} ms after the process "
                      "started",
                      sinceStart));
    }
    if (requests.screenshot) Screenshot::Save(Screenshot::NextTimestampedPath(), width, height);
    if (!options.screenshot.empty() && frameIndex == shotFrame) {
      if (!Screenshot::Save(options.screenshot, width, height)) return 1;
    }
    session.window.Swap();

    if (limited && frameIndex >= *options.frames) {
      if (times.frames > 0) {
        const double mean = times.seconds / static_cast<double>(times.frames);
        platform::Log::Info(fmt::format(
            "render: {} frames at {} quality after {} to warm up: {:.2f} ms a frame ({:.1f} fps), "
            "our own CPU {:.3f} ms a frame (building and batching the 3D view)",
            times.frames, QualityName(session.applied.quality), FrameTimes::kWarmUp, mean * 1e3,
            1.0 / mean, times.ownCpu / static_cast<double>(times.frames) * 1e3));
      }
      break;
    }
    if (frameIndex == 1) OpenAudio(world, session);
    if (session.applied.frameCap > 0) {
      std::this_thread::sleep_until(
          frameStart + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(1.0 / session.applied.frameCap)));
    }
  }
  return 0;
}

}  // namespace engine
