// ScriptDriver: runs a script of line commands against the real scenes (`--script FILE`).
//
// Owns: the script's cursor, a log capture (for `expect log`) and the events the analytics
// service was sent (for `expect event`).
// Depends on: the world with its scenes registered and opened, the UI facility (taps), the
// prefs store. Steps the world on a fixed frame time, itself or through stepFrame.
// Never: reaches into game components: it sees what a player sees (objects, labels, stored
// keys, the log) and acts as a player acts, through the events a person's hands make: keys,
// mouse motion and buttons (a tap is the pointer moved there and clicked, `look` moves the
// captured mouse, `goto` holds the walking keys while the mouse turns the view, `drive` holds
// the driving keys, `press` holds the key the kit's input is bound to). The events go to the
// world's InputRouter as a window's pump would give them (headless) or are posted to the
// window (postEvent), so a route that passes is a route a person can play; the driver never
// sets an axis or calls a handler.
// Never: touches SDL or the window: a windowed run steps, pictures and posts through
// stepFrame, screenshot and postEvent, which the program fills in.
// Commands and expectations are two tables of handlers, one entry per word.
// Exit codes: 0 when the script ends, 1 at the first failed expectation or command (with its
// line number, what was expected and what was found), 2 for a malformed line, 3 when the run
// was stopped from outside (the window closed).
// The language is described in docs/SCRIPTS.md.
#pragma once

#include <fstream>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace platform {
class LogCapture;
}

namespace shelter {

class ScriptDriver {
 public:
  static constexpr int kPassed = 0;
  static constexpr int kFailed = 1;
  static constexpr int kMalformed = 2;
  static constexpr int kStopped = 3;

  ScriptDriver(engine::World& world, std::ostream& out, double frameTime);
  ~ScriptDriver();

  // The analytics events sent so far, in order (the program wires its analytics service here).
  std::function<std::vector<std::string>()> analyticsEvents;
  // Runs one frame of the given time; false stops the script. Unset: World::Step (headless).
  std::function<bool(double)> stepFrame;
  // Writes a picture of the frame to a file; false when it cannot. Unset: `screenshot` fails.
  std::function<bool(const std::string&)> screenshot;
  // Posts a person's device event to the window. Unset (headless): handed to the world's
  // InputRouter, with the player's stored bindings and look settings, as the window would.
  std::function<void(const engine::DeviceEvent&)> postEvent;
  // Each printed line starts with the game time in seconds instead of the frame number.
  bool stampGameTime = false;
  // Printed before the top-level script's line numbers (empty: "line N").
  std::string scriptName;

  // Runs a script; `include FILE` lines name other scripts relative to `directory` (the
  // including script's folder).
  int Run(std::istream& script, const std::string& directory = ".");

  // Splits a line into words; a double-quoted text is one word (\" and \\ inside it). False
  // when a quote is not closed.
  static bool Tokenize(const std::string& line, std::vector<std::string>& words);

 private:
  struct Failure {
    int code;
    std::string message;
  };

  using Words = std::vector<std::string>;
  using Handler = Failure (ScriptDriver::*)(const Words&);
  struct Entry {
    std::string_view name;
    Handler run;
  };
  static const std::vector<Entry>& Commands();
  static const std::vector<Entry>& Expectations();

  // Runs one command; an empty message means it passed.
  Failure Execute(const Words& words);

  // The script's own commands (ScriptDriver.cpp).
  Failure Frames(const Words& words);
  Failure Wait(const Words& words);
  Failure SetPref(const Words& words);
  Failure Load(const Words& words);
  Failure Print(const Words& words);
  Failure Screenshot(const Words& words);
  Failure Watch(const Words& words);
  Failure Record(const Words& words);
  // Writes the frames stepped since the last recorded event as one `frames N` line.
  void FlushRecordedFrames();
  void RecordEvent(const engine::DeviceEvent& event);

  // What a player sees (ScriptDriverExpect.cpp).
  Failure Expect(const Words& words);
  Failure ExpectText(const Words& words);
  Failure ExpectActive(const Words& words);
  Failure ExpectInteractable(const Words& words);
  Failure ExpectTimeScale(const Words& words);
  Failure ExpectPref(const Words& words);
  Failure ExpectScene(const Words& words);
  Failure ExpectLog(const Words& words);
  Failure ExpectEvent(const Words& words);
  Failure ExpectClip(const Words& words);

  // What a player does, as device events (ScriptDriverPlayer.cpp).
  Failure TapCommand(const Words& words);
  Failure PressCommand(const Words& words);
  Failure KeyCommand(const Words& words);
  Failure MouseCommand(const Words& words);
  Failure LookCommand(const Words& words);
  Failure GotoCommand(const Words& words);
  Failure TeleportCommand(const Words& words);
  Failure Tap(const std::string& path, bool down, bool up);
  Failure Look(const std::string& path);
  Failure Goto(const std::string& path, double reach);
  Failure Drive(const std::string& path, double reach);
  // The device events themselves.
  void Send(const engine::DeviceEvent& event);
  void Key(engine::KeyCode key, bool down);
  // Holds exactly the game keys in `keys` of those in `among` (by the physical keys that play
  // them), sending only the changes.
  void HoldKeys(const std::set<engine::KeyCode>& keys,
                std::initializer_list<engine::KeyCode> among);
  void ReleaseHeldKeys();
  void MoveMouse(engine::Vector2 pixels);  // relative, y down, as a mouse counts
  void MovePointerTo(engine::Vector2 at);  // the free pointer to a screen point (y up)
  void MouseButton(int button, bool down);
  // Clicks the view so the mouse looks around; false when nothing can be looked at now.
  bool CaptureMouse();
  void FreeMouse();
  // Why the mouse is not looking around, for a failure message ("" when it is).
  std::string UnturnableView() const;
  // Turns the view by whole pixels of captured mouse motion towards the given angles.
  void TurnBy(float yawDegrees, float pitchDegrees, float maxPixels);
  // The physical key that plays a game key under the player's bindings.
  engine::KeyCode PhysicalKeyFor(engine::KeyCode gameKey) const;
  // Headless: the player's stored bindings and look settings, as the window applies them.
  void ApplyStoredSettings();

  // False once stepFrame has stopped the run; the commands then end with Stopped().
  bool StepFrames(long long frames);
  static Failure Stopped();
  // Prints each watched label whose text changed since it was last printed.
  void ReportWatched();
  std::string Stamp() const;

  // The object at a path of names from a scene root, active or not; nullptr when none.
  engine::GameObject* Resolve(const std::string& path) const;

  // Runs an included script's lines in place of its `include` line.
  Failure Include(const std::string& file);

  static constexpr int kMaxIncludeDepth = 8;
  static constexpr std::size_t kMaxLineBytes = 4096;  // a longer line is malformed

  engine::World& world_;
  std::ostream& out_;
  double frameTime_;
  std::unique_ptr<platform::LogCapture> logs_;
  std::size_t logMark_ = 0;
  std::size_t eventMark_ = 0;
  int lineNumber_ = 0;
  std::string fileName_;  // empty for the top-level script
  std::string directory_ = ".";
  int includeDepth_ = 0;
  bool stopped_ = false;
  struct Watched {
    std::string name;
    std::string path;
    std::string shown;  // the text last printed
  };
  std::vector<Watched> watched_;
  std::set<engine::KeyCode> heldKeys_;  // keys the driver's commands hold down
  // `record FILE`: every device event and frame from here on, as `key`, `mouse` and `frames`
  // lines, so a route can be replayed as nothing but a person's inputs.
  std::unique_ptr<std::ofstream> record_;
  long long recordedFrames_ = 0;
  engine::Vector2 mouseRemainder_{0.0f};  // the part of a turn smaller than a pixel
  // Where the driver's pointer is: the game learns it only when its events are read.
  engine::Vector2 pointer_{0.0f};
  // MovePointerTo's motion is recorded as where the pointer went (`mouse point`), not by how far.
  bool pointing_ = false;
};

}  // namespace shelter
