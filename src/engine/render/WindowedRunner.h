// WindowedRunner: the windowed game's frame loop - window, devices, the world's frame, the 3D
// view, the UI, screenshots and the frame cap.
//
// Owns: for the length of Run, the Window, SceneRenderer, UiPainter, InputPump and the SDL
// audio device it hands to the world's mixer.
// Depends on: World (Step with the real frame time), AudioMixer, UiSystem, FrameBuilder, the
// render classes above; the caller supplies the player's settings and key bindings.
// Never: calls game code itself; focus loss is reported through onFocusLost, which the app
// turns into the director's pause.
// Frame: read events (input for this frame) -> apply changed settings -> World::Step(real
// time) -> build and draw the 3D view -> draw the UI -> screenshot if asked -> swap -> wait for
// the frame cap. The UI system is given the drawn view afterwards, so the next frame's taps on
// world-space canvases hit what the player saw.
// Design decision: the world is drawn after World::Step returns, not from a WorldSystem's Draw
// hook, so drawing always follows every system's own end-of-frame work (the UI layout pass)
// whatever order the systems were added in.
// Driven runs (RunDriven, for scripts): the caller steps each frame on its fixed frame time
// and the window shows them, paced to that time; the script's input is posted into the
// window's event queue and read by the same pump as a person's; the devices themselves do not
// reach the game (a watcher's click or focus change never disturbs the script), only closing
// the window or Esc, which stop the run.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/DeviceEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class World;

struct WindowedRunOptions {
  std::string title = "Shelter";
  std::optional<long long> frames;  // stop after this many frames
  std::string screenshot;           // write a PNG after the last frame (or the first, no limit)
};

class WindowedRunner {
 public:
  // What a driven run's caller steps the window through.
  class DrivenFrames {
   public:
    virtual ~DrivenFrames() = default;
    // World::Step(frameTime), draw, show, then wait out the rest of the frame time (vsync and
    // the frame cap may make it longer). False, without stepping, once the window was closed.
    virtual bool Step(double frameTime) = 0;
    // Draws the world as it stands (no step) and writes it to `path` as a PNG.
    virtual bool Screenshot(const std::string& path) = 0;
    // Posts a device event into the window's event queue, read at the next Step as a real one.
    virtual void Post(const DeviceEvent& event) = 0;
  };

  std::function<RenderSettings()> settings;       // read every frame
  std::function<KeyCode(KeyCode)> translateKey;   // the player's key bindings
  std::function<void()> onFocusLost;              // only while pauseOnFocusLoss is set
  std::function<void(bool)> onFullscreenChanged;  // F11
  std::function<bool()> quitRequested;            // the device's quit
  // Where the window was as a windowed run ended (x, y, width, height in screen points); not
  // called when it ended in full screen.
  std::function<void(int, int, int, int)> onWindowPlaced;
  std::string assetsDir;  // the shipped assets (the surface textures are in its textures/)

  // The exit code: 0 after a normal end, 1 when no window could be opened (with a message on
  // standard error naming the reason and --headless).
  int Run(World& world, const WindowedRunOptions& options);
  // Opens the window and calls `body`, which steps the frames; the exit code is body's, or 1
  // (with the message Run gives) when no window could be opened.
  int RunDriven(World& world, const std::string& title,
                const std::function<int(DrivenFrames&)>& body);

 private:
  struct Session;
  class Driven;

  int RunInWindow(World& world, const WindowedRunOptions& options);
  int RunFrames(World& world, const WindowedRunOptions& options, Session& session);
  // Window, renderers, audio device and input; false (with the message printed) on failure.
  // When the sound device is opened: a driven run's script hears its first frame too.
  enum class AudioStart { AtOnce, AfterFirstFrame };
  bool Open(World& world, const std::string& title, Session& session, AudioStart audio);
  void OpenAudio(World& world, Session& session);
  void ApplySettings(Session& session);
  // The quality's picture scale, shadows, anti-aliasing, particles and draw distance.
  void ApplyQuality(Session& session);
  // The 3D view and the UI of the world as it stands, into the back buffer.
  void Draw(World& world, Session& session, double realDeltaTime);
};

}  // namespace engine
