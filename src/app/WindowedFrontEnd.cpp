/*
 * Connects stored settings to a windowed runner through callbacks and hands script frames to the
 * window. Both run paths load settings_ from the prefs store, set up a local runner and block
 * until it returns its exit code. The callbacks share settings_ and borrow prefs and the world, so
 * these must outlive the run. A scripted run saves no window changes and applies no key bindings.
 */
#include "app/WindowedFrontEnd.h"

#include <memory>
#include <string>

#include "app/App.h"
#include "engine/core/World.h"
#include "engine/render/MessageBox.h"
#include "engine/render/WindowedRunner.h"
#include "platform/Device.h"
#include "platform/PrefStore.h"

namespace shelter {

namespace {

engine::RenderSettings ToRenderSettings(const Settings& s) {
  engine::RenderSettings r;
  // Percentages become fractions; the float divisor keeps the fraction of a whole number, so 75
  // gives 0.75 and not 0.
  r.masterVolume = s.masterVolume / 100.0f;
  r.musicVolume = s.musicVolume / 100.0f;
  r.effectsVolume = s.effectsVolume / 100.0f;
  r.mouseSensitivity = s.mouseSensitivity / 100.0f;
  r.touchSensitivity = s.touchSensitivity / 100.0f;
  r.gamepadSensitivity = s.gamepadSensitivity / 100.0f;
  r.invertX = s.invertX;
  r.invertY = s.invertY;
  r.fieldOfView = static_cast<float>(s.fieldOfView);
  r.fullscreen = s.fullscreen;
  r.vsync = s.vsync;
  r.frameCap = s.frameCap;
  r.uiScale = s.uiScale / 100.0f;
  r.showFps = s.showFps;
  r.pauseOnFocusLoss = s.pauseOnFocusLoss;
  // A plain cast with no range check, so the stored numbers must match the enumerators' values.
  r.quality = static_cast<engine::GraphicsQuality>(s.graphicsQuality);
  r.windowX = s.windowX;
  r.windowY = s.windowY;
  r.windowWidth = s.windowWidth;
  r.windowHeight = s.windowHeight;
  return r;
}

// The script's view of the driven window.
class Presenter final : public FramePresenter {
 public:
  explicit Presenter(engine::WindowedRunner::DrivenFrames& frames) : frames_(frames) {}
  bool Step(double frameTime) override { return frames_.Step(frameTime); }
  bool Screenshot(const std::string& path) override { return frames_.Screenshot(path); }
  void Post(const engine::DeviceEvent& event) override { frames_.Post(event); }

 private:
  // Borrowed from the runner, so a Presenter must not outlive the callback that receives the
  // frames.
  engine::WindowedRunner::DrivenFrames& frames_;
};

}  // namespace

int WindowedFrontEnd::Run(engine::World& world, platform::PrefStore& prefs,
                          const AppOptions& options) {
  settings_ = Settings::Load(prefs);
  engine::WindowedRunner runner;
  runner.assetsDir = App::AssetsDir();
  runner.settings = [this, &prefs] {
    // Settings panels write the prefs store; reading it back each frame applies them live.
    settings_ = Settings::Load(prefs);
    return ToRenderSettings(settings_);
  };
  // Reads settings_ at call time, so a new binding applies once the settings callback has reloaded
  // it.
  runner.translateKey = [this](engine::KeyCode key) { return settings_.keys.Translate(key); };
  runner.onFocusLost = onFocusLost;
  runner.onFullscreenChanged = [this, &prefs](bool fullscreen) {
    settings_.fullscreen = fullscreen;
    settings_.Save(prefs);
  };
  runner.quitRequested = [&world] {
    // A world without a device counts as no quit request.
    return world.device() != nullptr && world.device()->QuitRequested();
  };
  runner.onWindowPlaced = [this, &prefs](int x, int y, int width, int height) {
    // Save writes from the whole object, so reload first: a volume changed from 80 to 50 since the
    // last load stays 50.
    settings_ = Settings::Load(prefs);
    settings_.windowX = x;
    settings_.windowY = y;
    settings_.windowWidth = width;
    settings_.windowHeight = height;
    settings_.Clamp();
    settings_.Save(prefs);
  };
  engine::WindowedRunOptions run;
  run.frames = options.frames;
  run.screenshot = options.screenshot;
  return runner.Run(world, run);
}

int WindowedFrontEnd::RunScripted(engine::World& world, platform::PrefStore& prefs,
                                  const std::function<int(FramePresenter&)>& script) {
  settings_ = Settings::Load(prefs);
  engine::WindowedRunner runner;
  runner.assetsDir = App::AssetsDir();
  runner.settings = [this, &prefs] {
    settings_ = Settings::Load(prefs);
    return ToRenderSettings(settings_);
  };
  runner.quitRequested = [&world] {
    return world.device() != nullptr && world.device()->QuitRequested();
  };
  // The presenter lives on the callback's stack for the length of the script, whose result goes
  // back through the runner.
  return runner.RunDriven(world, "Shelter (scripted)",
                          [&script](engine::WindowedRunner::DrivenFrames& frames) {
                            Presenter presenter(frames);
                            return script(presenter);
                          });
}

void WindowedFrontEnd::ShowStartFailure(const std::string& title, const std::string& text) {
  engine::ShowErrorBox(title, text);
}

}  // namespace shelter

// C linkage keeps the name unmangled for dlsym. The caller owns the returned object; main.cpp puts
// it in a unique_ptr.
extern "C" shelter::FrontEnd* ShelterCreateFrontEnd() { return new shelter::WindowedFrontEnd(); }
