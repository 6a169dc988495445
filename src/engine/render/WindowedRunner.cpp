#include "engine/render/WindowedRunner.h"

#include <SDL.h>
#include <GL/glew.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/InputPump.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlAudioOutput.h"
#include "engine/render/UiPainter.h"
#include "engine/render/Window.h"
#include "engine/ui/UiSystem.h"
#include "platform/Log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds since this process started (from the kernel's start time), -1 if unknown.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1.0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // Field 22 overall is the start time; fields after the name start at field 3.
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  const double startSeconds = std::stod(field) / ticks;
  return (static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - startSeconds) * 1000.0;
}

}  // namespace

int WindowedRunner::Run(World& world, const WindowedRunOptions& options) {
  const int code = RunInWindow(world, options);
  // Every subsystem was closed by its owner; this releases what SDL keeps beyond them.
  SDL_Quit();
  return code;
}

int WindowedRunner::RunInWindow(World& world, const WindowedRunOptions& options) {
  RenderSettings applied = settings ? settings() : RenderSettings{};
  Window window;
  std::string error;
  if (!window.Open(options.title, Window::kDefaultWidth, Window::kDefaultHeight, error)) {
    std::fprintf(stderr,
                 "shelter: cannot open the game window: %s.\n"
                 "Run 'shelter --headless' to play without a window.\n",
                 error.c_str());
    platform::Log::Error("render: no window: " + error);
    return 1;
  }
  SceneRenderer scene;
  UiPainter painter;
  if (!scene.Init(error) || !painter.Init(error)) {
    std::fprintf(stderr, "shelter: the renderer could not start: %s.\n", error.c_str());
    platform::Log::Error("render: " + error);
    return 1;
  }
  window.SetVsync(applied.vsync);
  window.SetFullscreen(applied.fullscreen);

  AudioMixer& mixer = world.GetOrAddSystem<AudioMixer>();
  {
    auto device = std::make_unique<SdlAudioOutput>();
    if (device->Open(error)) {
      mixer.SetOutput(std::move(device));
    } else {
      platform::Log::Warning("render: no audio device (" + error + "); the game is silent");
    }
  }
  mixer.SetVolumeSettings(applied.masterVolume, applied.musicVolume, applied.effectsVolume);

  InputPump pump(window.handle());
  pump.translateKey = translateKey;
  FrameBuilder builder;
  SceneFrame frame;
  UiSystem& ui = UiSystem::Of(world);

  const bool limited = options.frames.has_value();
  const long long shotFrame = limited ? *options.frames : 1;
  double fpsTime = 0.0;
  int fpsFrames = 0;
  std::string fpsText;
  auto previous = Clock::now();
  for (long long frameIndex = 1;; ++frameIndex) {
    const auto frameStart = Clock::now();
    const double realDelta = std::chrono::duration<double>(frameStart - previous).count();
    previous = frameStart;

    const RenderSettings wanted = settings ? settings() : applied;
    if (!(wanted == applied)) {
      if (wanted.vsync != applied.vsync) window.SetVsync(wanted.vsync);
      if (wanted.fullscreen != applied.fullscreen) window.SetFullscreen(wanted.fullscreen);
      mixer.SetVolumeSettings(wanted.masterVolume, wanted.musicVolume, wanted.effectsVolume);
      applied = wanted;
    }

    const int width = window.width();
    const int height = window.height();
    ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    ui.SetUiScale(applied.uiScale);
    const InputPump::Requests requests = pump.Pump(world, applied, realDelta);
    if (requests.quit || (quitRequested && quitRequested())) break;
    if (requests.toggleFullscreen) {
      window.SetFullscreen(!window.fullscreen());
      applied.fullscreen = window.fullscreen();
      if (onFullscreenChanged) onFullscreenChanged(window.fullscreen());
    }
    if (requests.focusLost && applied.pauseOnFocusLoss && onFocusLost) onFocusLost();

    // A headless-style frame count runs on the real clock too; the first frame counts as 1/60 s.
    world.Step(frameIndex == 1 ? 1.0 / 60.0 : realDelta);

    builder.Build(world, static_cast<float>(width) / static_cast<float>(std::max(height, 1)),
                  applied.fieldOfView, frame);
    scene.Draw(frame, width, height);
    if (frame.hasCamera) {
      ui.SetWorldCamera(frame.view, frame.projection);
    } else {
      ui.ClearWorldCamera();
    }
    fpsTime += realDelta;
    ++fpsFrames;
    if (fpsTime >= 0.5) {
      fpsText = fmt::format("{:.0f} fps", fpsFrames / fpsTime);
      fpsTime = 0.0;
      fpsFrames = 0;
    }
    painter.Draw(ui.BuildDrawList(), width, height, frame.view, frame.projection, frame.hasCamera,
                 applied.showFps ? fpsText : std::string(), static_cast<float>(realDelta));

    if (frameIndex == 1) {
      const double sinceStart = MillisecondsSinceProcessStart();
      platform::Log::Info(fmt::format("render: first frame drawn {:.0f} ms after the process "
                                      "started",
                                      sinceStart));
    }
    if (requests.screenshot) Screenshot::Save(Screenshot::NextTimestampedPath(), width, height);
    if (!options.screenshot.empty() && frameIndex == shotFrame) {
      if (!Screenshot::Save(options.screenshot, width, height)) return 1;
    }
    window.Swap();

    if (limited && frameIndex >= *options.frames) break;
    if (applied.frameCap > 0) {
      std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(
                                                         1.0 / applied.frameCap)));
    }
  }
  // The mixer outlives this run; give it back a silent output before the device closes.
  mixer.SetOutput(nullptr);
  return 0;
}

}  // namespace engine
