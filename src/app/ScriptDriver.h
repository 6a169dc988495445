// ScriptDriver: runs a script of line commands against the real scenes (`--script FILE`).
//
// Owns: the script's cursor, a log capture (for `expect log`) and the events the analytics
// service was sent (for `expect event`).
// Depends on: the world with its scenes registered and opened, the UI facility (taps), the
// prefs store. Steps the world on a fixed frame time, itself or through stepFrame.
// Never: reaches into game components: it sees what a player sees (objects, labels, stored
// keys, the log) and acts as a player acts (taps, frames, time, the kit's inputs through its
// input manager, the move and look axes, the car's pedals and steering).
// Never: touches SDL or the window: a windowed run steps and pictures its frames through
// stepFrame and screenshot, which the program fills in.
// Exit codes: 0 when the script ends, 1 at the first failed expectation or command (with its
// line number, what was expected and what was found), 2 for a malformed line, 3 when the run
// was stopped from outside (the window closed).
// The language is described in docs/SCRIPTS.md.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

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

  // Runs one command; an empty message means it passed.
  Failure Execute(const std::vector<std::string>& words);
  Failure Expect(const std::vector<std::string>& words);
  Failure ExpectClip(const std::vector<std::string>& words);
  Failure Tap(const std::string& path, bool down, bool up);
  // The player's commands: a kit input, moving and turning the player, steering the car.
  Failure PressInput(const std::vector<std::string>& words, bool press);
  Failure Teleport(const std::string& path);
  Failure Look(const std::string& path);
  Failure Goto(const std::string& path, double reach);
  Failure Drive(const std::string& path, double reach);
  // False once stepFrame has stopped the run; the commands then end with Stopped().
  bool StepFrames(long long frames);
  static Failure Stopped();
  Failure Watch(const std::vector<std::string>& words);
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
};

}  // namespace shelter
