#include "app/ScriptDriver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/ScriptFile.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/CarController.h"
#include "interaction/RovaInputManager.h"
#include "interaction/eRovaInput.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace shelter {
namespace {

// The pointer the script's taps and presses use (real fingers are 0 and up).
constexpr int kScriptPointer = 90;

bool ParseNumber(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  auto [ptr, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && ptr == end;
}

bool ParseInteger(const std::string& word, long long& value) {
  const char* end = word.data() + word.size();
  auto [ptr, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && ptr == end;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A pref value: a whole number that fits the store's int, a text, or digits out of that range
// (malformed: wrapping 4294967297 to 1 would hide the mistake).
enum class PrefNumber { Text, Fits, OutOfRange };
PrefNumber ReadPrefNumber(const std::string& word, int& value) {
  const std::size_t digits = !word.empty() && word[0] == '-' ? 1 : 0;
  if (word.size() == digits || word.find_first_not_of("0123456789", digits) != std::string::npos) {
    return PrefNumber::Text;
  }
  const char* end = word.data() + word.size();
  const auto [ptr, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && ptr == end ? PrefNumber::Fits : PrefNumber::OutOfRange;
}
constexpr const char* kPrefRange = "a whole number from -2147483648 to 2147483647, or a text";

// How long the player's moves may take, in game seconds, before the command fails.
constexpr double kMoveTimeOut = 60.0;
constexpr double kLookTimeOut = 5.0;
constexpr double kDefaultWalkReach = 1.2;   // metres on the floor plan
constexpr double kDefaultDriveReach = 3.0;  // metres on the floor plan
constexpr float kLookTolerance = 1.0f;      // degrees
constexpr float kTurnRate = 120.0f;         // degrees per second at a full look axis

float Wrap180(float degrees) {
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees - 180.0f;
}

// Heading of a direction on the floor plan: 0 north (+z), 90 east (+x), as the game turns.
float HeadingOf(const engine::Vector3& direction) {
  return std::atan2(direction.x, direction.z) * 57.29578f;
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return std::hypot(b.x - a.x, b.z - a.z);
}

// Where a player would look at an object: the middle of what it occupies, else its origin.
engine::Vector3 AimPoint(const engine::GameObject& object) {
  for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
    if (collider->isActiveAndEnabled()) return collider->WorldBounds().center;
  }
  return object.transform().position();
}

// The axis value that turns `error` degrees in one frame, within the axis' range.
float TurnAxis(float error, double frameTime) {
  return std::clamp(error / (kTurnRate * static_cast<float>(frameTime)), -1.0f, 1.0f);
}

std::string Point(const engine::Vector3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return text;
}

std::string Metres(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f m", value);
  return text;
}

std::string Join(const std::vector<std::string>& words) {
  std::string line;
  for (const auto& w : words) {
    if (!line.empty()) line += ' ';
    line += w.find(' ') != std::string::npos || w.empty() ? Quoted(w) : w;
  }
  return line;
}

bool IsDescendantOf(const engine::GameObject& object, const engine::GameObject& ancestor) {
  return object.transform().IsChildOf(ancestor.transform());
}

}  // namespace

ScriptDriver::ScriptDriver(engine::World& world, std::ostream& out, double frameTime)
    : world_(world),
      out_(out),
      frameTime_(frameTime),
      logs_(std::make_unique<platform::LogCapture>()) {}

ScriptDriver::~ScriptDriver() = default;

bool ScriptDriver::Tokenize(const std::string& line, std::vector<std::string>& words) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) {
          word += line[i++];
        } else {
          word += c;
        }
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        word += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return true;
}

int ScriptDriver::Run(std::istream& script, const std::string& directory) {
  directory_ = directory;
  if (includeDepth_ == 0) fileName_ = scriptName;
  std::string line;
  std::vector<std::string> words;
  const std::string where = fileName_.empty() ? "line " : fileName_ + " line ";
  while (std::getline(script, line)) {
    ++lineNumber_;
    if (line.size() > kMaxLineBytes) {
      out_ << where << lineNumber_ << ": malformed: a line longer than " << kMaxLineBytes
           << " bytes\n";
      return kMalformed;
    }
    if (!Tokenize(line, words)) {
      out_ << where << lineNumber_ << ": malformed: a quoted text is not closed\n";
      return kMalformed;
    }
    if (words.empty()) continue;
    out_ << Stamp() << " " << (fileName_.empty() ? "" : fileName_ + " ") << lineNumber_ << ": "
         << Join(words) << std::endl;  // shown at once: someone may be watching the run
    Failure result;
    if (words[0] == "include") {
      result = words.size() == 2 ? Include(words[1])
                                 : Failure{kMalformed, "'include' takes a script file"};
      // An included script reports its own failing line; this line only names the include.
    } else {
      result = Execute(words);
      ReportWatched();
    }
    if (result.code != kPassed) {
      if (!result.message.empty()) {
        out_ << where << lineNumber_ << ": " << (result.code == kMalformed ? "malformed: " : "")
             << result.message << "\n";
      }
      return result.code;
    }
  }
  if (includeDepth_ == 0) out_ << "script passed at frame " << engine::Time::frameCount << "\n";
  return kPassed;
}

ScriptDriver::Failure ScriptDriver::Include(const std::string& file) {
  if (includeDepth_ >= kMaxIncludeDepth) {
    return {kFailed, "includes nested deeper than " + std::to_string(kMaxIncludeDepth) +
                         " (does a script include itself?)"};
  }
  const std::filesystem::path path = std::filesystem::path(directory_) / file;
  if (const std::string why = ScriptFile::Problem(path.string()); !why.empty()) {
    return {kFailed, "the included script " + path.string() + " is " + why};
  }
  std::ifstream in(path);
  if (!in) return {kFailed, "cannot open the included script " + path.string()};
  // The included lines run with their own file name and numbering; ours come back after.
  const std::string savedFile = fileName_;
  const std::string savedDirectory = directory_;
  const int savedLine = lineNumber_;
  fileName_ = path.filename().string();
  lineNumber_ = 0;
  ++includeDepth_;
  const int code = Run(in, path.parent_path().string());
  --includeDepth_;
  fileName_ = savedFile;
  directory_ = savedDirectory;
  lineNumber_ = savedLine;
  // The included script already printed what failed.
  return {code, ""};
}

bool ScriptDriver::StepFrames(long long frames) {
  for (long long i = 0; i < frames; ++i) {
    if (!stepFrame) {
      world_.Step(frameTime_);
      continue;
    }
    if (stopped_ || !stepFrame(frameTime_)) {
      stopped_ = true;
      return false;
    }
  }
  return true;
}

ScriptDriver::Failure ScriptDriver::Stopped() {
  return {kStopped, "stopped: the window was closed (or the game quit)"};
}

std::string ScriptDriver::Stamp() const {
  if (!stampGameTime) return "[frame " + std::to_string(engine::Time::frameCount) + "]";
  char text[32];
  std::snprintf(text, sizeof text, "[%8.2f s]", engine::Time::time);
  return text;
}

ScriptDriver::Failure ScriptDriver::Watch(const std::vector<std::string>& words) {
  if (words.size() != 3) return {kMalformed, "'watch' takes a name and a label's path"};
  const auto same = [&](const Watched& w) { return w.name == words[1]; };
  std::erase_if(watched_, same);
  watched_.push_back({words[1], words[2], ""});
  ReportWatched();
  return {};
}

void ScriptDriver::ReportWatched() {
  for (Watched& w : watched_) {
    engine::GameObject* object = Resolve(w.path);
    auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    // A label that went away (a scene change) prints again when it comes back, even unchanged.
    const std::string now = text != nullptr ? text->text : std::string();
    if (now == w.shown) continue;
    w.shown = now;
    if (!now.empty()) out_ << Stamp() << " " << w.name << ": " << Quoted(now) << std::endl;
  }
}

engine::GameObject* ScriptDriver::Resolve(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  for (const auto& object : world_.objects()) {
    engine::GameObject& o = *object;
    if (o.transform().parent() != nullptr || o.name != rootName || o.isDestroyed()) continue;
    if (o.scene() != &world_.activeScene() && o.scene() != &world_.dontDestroyOnLoadScene()) {
      continue;  // built for a load that has not activated yet
    }
    if (slash == std::string::npos) return &o;
    if (engine::Transform* found = o.transform().Find(path.substr(slash + 1))) {
      return &found->gameObject();
    }
  }
  return nullptr;
}

ScriptDriver::Failure ScriptDriver::Execute(const std::vector<std::string>& words) {
  const std::string& command = words[0];
  const auto arity = [&](std::size_t n) { return words.size() == n + 1; };
  const auto malformed = [&](const std::string& usage) {
    return Failure{kMalformed, "'" + command + "' takes " + usage};
  };

  if (command == "frames") {
    long long n = 0;
    if (!arity(1) || !ParseInteger(words[1], n) || n < 0) return malformed("a frame count");
    return StepFrames(n) ? Failure{} : Stopped();
  }
  if (command == "wait") {
    double seconds = 0;
    const bool real = words.size() == 3 && words[1] == "real";
    // "nan" and "inf" read as numbers, but no wait lasts them.
    if (!(arity(1) || real) || !ParseNumber(words.back(), seconds) || !std::isfinite(seconds) ||
        seconds < 0) {
      return malformed("SECONDS or 'real SECONDS'");
    }
    if (real) {
      // A wait longer than a frame count holds never ends either way (nor overflows it).
      const double frames = std::min(std::ceil(seconds / frameTime_ - 1e-9), 9.0e18);
      return StepFrames(static_cast<long long>(frames)) ? Failure{} : Stopped();
    }
    const double until = engine::Time::time + seconds;
    while (engine::Time::time + engine::Time::kDueSlack < until) {
      if (engine::Time::timeScale <= 0.0) {
        return {kFailed,
                "wait: game time stands still (time scale 0); use 'wait real " + words[1] + "'"};
      }
      if (!StepFrames(1)) return Stopped();
    }
    return {};
  }
  if (command == "tap" || command == "down" || command == "up") {
    if (!arity(1)) return malformed("an object path");
    return Tap(words[1], command != "up", command != "down");
  }
  if (command == "expect") return Expect(words);
  if (command == "press" || command == "release") {
    if (!arity(1)) return malformed("an input name (interact, examine, zoom, close, ...)");
    return PressInput(words, command == "press");
  }
  if (command == "teleport" || command == "look") {
    if (!arity(1)) return malformed("an object path");
    return command == "look" ? Look(words[1]) : Teleport(words[1]);
  }
  if (command == "goto" || command == "drive") {
    double reach = command == "goto" ? kDefaultWalkReach : kDefaultDriveReach;
    if (!(arity(1) || (arity(2) && ParseNumber(words[2], reach) && reach > 0))) {
      return malformed("an object path and, optionally, the reach in metres");
    }
    return command == "goto" ? Goto(words[1], reach) : Drive(words[1], reach);
  }
  if (command == "set") {
    int value = 0;
    if (words.size() != 4 || words[1] != "pref") return malformed("'pref KEY VALUE'");
    const PrefNumber number = ReadPrefNumber(words[3], value);
    if (number == PrefNumber::OutOfRange) return malformed(kPrefRange);
    if (number == PrefNumber::Fits) {
      world_.prefs().SetInt(words[2], value);
    } else {
      world_.prefs().SetString(words[2], words[3]);
    }
    return {};
  }
  if (command == "load") {
    if (!arity(1)) return malformed("a scene name");
    if (!world_.HasScene(words[1])) return {kFailed, "load: no scene named " + Quoted(words[1])};
    world_.LoadSceneAsync(words[1]);
    return {};
  }
  if (command == "print") {
    if (words.size() == 3 && words[1] == "pref") {
      const platform::PrefStore& prefs = world_.prefs();
      out_ << words[2] << " = "
           << (prefs.HasKey(words[2])
                   ? (prefs.GetString(words[2]).empty() ? std::to_string(prefs.GetInt(words[2]))
                                                        : Quoted(prefs.GetString(words[2])))
                   : std::string("(absent)"))
           << "\n";
      return {};
    }
    if (!arity(1)) return malformed("an object path or 'pref KEY'");
    engine::GameObject* object = Resolve(words[1]);
    if (object == nullptr) return {kFailed, "print: no object at " + Quoted(words[1])};
    out_ << words[1] << ": " << (object->activeInHierarchy() ? "active" : "inactive");
    if (auto* text = object->GetComponent<engine::Text>()) out_ << ", text " << Quoted(text->text);
    out_ << "\n";
    return {};
  }
  if (command == "screenshot") {
    if (!arity(1)) return malformed("a PNG file");
    if (!screenshot) {
      return {kFailed, "screenshot: only windowed runs take screenshots (run without --headless)"};
    }
    if (!screenshot(words[1])) return {kFailed, "screenshot: could not write " + Quoted(words[1])};
    return {};
  }
  if (command == "watch") return Watch(words);
  return {kMalformed, "unknown command '" + command + "'"};
}

ScriptDriver::Failure ScriptDriver::Tap(const std::string& path, bool down, bool up) {
  engine::GameObject* target = Resolve(path);
  if (target == nullptr) return {kFailed, "no object at " + Quoted(path)};
  if (!target->activeInHierarchy()) return {kFailed, Quoted(path) + " is hidden"};
  if (auto* selectable = target->GetComponent<engine::Selectable>();
      selectable != nullptr && !selectable->IsInteractable()) {
    return {kFailed, Quoted(path) + " is not interactable"};
  }
  engine::UiSystem& ui = engine::UiSystem::Of(world_);
  ui.UpdateLayout();
  const std::optional<engine::Vector2> point = ui.ScreenPointOf(path);
  if (!point) return {kFailed, Quoted(path) + " is not on an enabled canvas"};
  engine::GameObject* hit = ui.Raycast(*point);
  if (down && (hit == nullptr || !IsDescendantOf(*hit, *target))) {
    return {kFailed,
            Quoted(path) + " is covered by " +
                (hit != nullptr ? Quoted(hit->name) : std::string("nothing that takes taps"))};
  }
  if (down) ui.PointerDown(kScriptPointer, *point);
  if (up) ui.PointerUp(kScriptPointer, *point);
  return {};
}

ScriptDriver::Failure ScriptDriver::PressInput(const std::vector<std::string>& words, bool press) {
  std::string name = words[1];
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::optional<eRovaInput> input = RovaInputFromName(name);
  if (!input || IsRovaAxis(*input)) {
    return {kMalformed,
            "'" + words[0] + "' takes a button input of the kit, not " + Quoted(words[1])};
  }
  engine::Ref<RovaInputManager> manager = RovaInputManager::Instance();
  // A release always lands (letting go of a button the game has just hidden is fine); a press
  // needs the controls in use.
  if (!manager || (press && !manager->gameObject().activeInHierarchy())) {
    return {kFailed, words[0] + ": the player's controls are not in use (no active input manager)"};
  }
  if (press) {
    manager->PressButton(*input);
  } else {
    manager->ReleaseButton(*input);
  }
  return {};
}

namespace {

engine::GameObject* ActivePlayer() {
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  return player != nullptr && player->activeInHierarchy() ? player : nullptr;
}

}  // namespace

ScriptDriver::Failure ScriptDriver::Teleport(const std::string& path) {
  engine::GameObject* target = Resolve(path);
  if (target == nullptr) return {kFailed, "teleport: no object at " + Quoted(path)};
  engine::GameObject* player = ActivePlayer();
  if (player == nullptr) return {kFailed, "teleport: no player on foot in this scene"};
  player->transform().SetPosition(target->transform().position());
  return StepFrames(1) ? Failure{} : Stopped();
}

ScriptDriver::Failure ScriptDriver::Look(const std::string& path) {
  engine::GameObject* target = Resolve(path);
  if (target == nullptr) return {kFailed, "look: no object at " + Quoted(path)};
  engine::InputSystem& input = engine::InputSystem::Of(world_);
  const double until = engine::Time::unscaledTime + kLookTimeOut;
  float yawError = 0.0f;
  float pitchError = 0.0f;
  while (true) {
    engine::GameObject* player = ActivePlayer();
    if (player == nullptr) return {kFailed, "look: no player on foot in this scene"};
    engine::Transform* eye = player->transform().Find("PlayerCamera");
    const engine::Transform& view = eye != nullptr ? *eye : player->transform();
    const engine::Vector3 to = AimPoint(*target) - view.position();
    const engine::Vector3 forward = view.rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    yawError = Wrap180(HeadingOf(to) - HeadingOf(forward));
    const float flat = std::hypot(to.x, to.z);
    const float wantedUp = std::atan2(to.y, flat) * 57.29578f;
    const float nowUp = std::atan2(forward.y, std::hypot(forward.x, forward.z)) * 57.29578f;
    pitchError = wantedUp - nowUp;
    if (std::abs(yawError) <= kLookTolerance && std::abs(pitchError) <= kLookTolerance) break;
    if (engine::Time::unscaledTime >= until) {
      return {kFailed, "look: could not turn to " + Quoted(path) + " (still " +
                           std::to_string(static_cast<int>(yawError)) + " degrees across, " +
                           std::to_string(static_cast<int>(pitchError)) + " up)"};
    }
    // Held for one frame, as a thumb on the look area would (a frame's delta is cleared when the
    // frame collects its input).
    input.SetAxis("Look X", TurnAxis(yawError, frameTime_) * 0.8f);
    input.SetAxis("Look Y", TurnAxis(pitchError, frameTime_) * 0.8f);
    if (!StepFrames(1)) return Stopped();
  }
  input.SetAxis("Look X", 0.0f);
  input.SetAxis("Look Y", 0.0f);
  return {};
}

ScriptDriver::Failure ScriptDriver::Goto(const std::string& path, double reach) {
  engine::GameObject* target = Resolve(path);
  if (target == nullptr) return {kFailed, "goto: no object at " + Quoted(path)};
  engine::InputSystem& input = engine::InputSystem::Of(world_);
  const auto stop = [&input] {
    input.SetAxis("Horizontal", 0.0f);
    input.SetAxis("Vertical", 0.0f);
    input.SetAxis("Look X", 0.0f);
  };
  const double start = engine::Time::time;
  while (true) {
    engine::GameObject* player = ActivePlayer();
    if (player == nullptr) {
      stop();
      return {kFailed, "goto: no player on foot in this scene"};
    }
    const engine::Vector3 from = player->transform().position();
    const engine::Vector3 to = target->transform().position();
    const float distance = FlatDistance(from, to);
    if (distance <= reach) break;
    if (engine::Time::timeScale <= 0.0) {
      stop();
      return {kFailed, "goto: game time stands still (time scale 0)"};
    }
    if (engine::Time::time - start > kMoveTimeOut) {
      stop();
      return {kFailed, "goto: did not reach " + Quoted(path) + " in " +
                           std::to_string(static_cast<int>(kMoveTimeOut)) + " s (" +
                           Metres(distance) + " away, stopped at " + Point(from) + ")"};
    }
    // The stick pushed towards the target in the player's own frame, the view turning with it.
    const float heading = HeadingOf(to - from);
    const float facing = player->transform().eulerAngles().y;
    const float across = (heading - facing) / 57.29578f;
    input.SetAxis("Horizontal", std::sin(across));
    input.SetAxis("Vertical", std::cos(across));
    input.SetAxis("Look X", TurnAxis(Wrap180(heading - facing), frameTime_) * 0.5f);
    if (!StepFrames(1)) return Stopped();
  }
  stop();
  return StepFrames(1) ? Failure{} : Stopped();
}

ScriptDriver::Failure ScriptDriver::Drive(const std::string& path, double reach) {
  engine::GameObject* target = Resolve(path);
  if (target == nullptr) return {kFailed, "drive: no object at " + Quoted(path)};
  engine::CarController* car = world_.FindObjectOfType<engine::CarController>();
  const auto driving = [&car] {
    auto* body = car->gameObject().GetComponent<engine::Rigidbody>();
    return car->isActiveAndEnabled() && body != nullptr && !body->isKinematic;
  };
  if (car == nullptr || !driving()) return {kFailed, "drive: nobody is driving a car"};
  const auto release = [&car] {
    car->throttle = 0.0f;
    car->steering = 0.0f;
  };
  const double start = engine::Time::time;
  while (true) {
    if (!driving()) break;  // the game stopped the car (a zone, getting out)
    const engine::Vector3 from = car->transform().position();
    const engine::Vector3 to = target->transform().position();
    const float distance = FlatDistance(from, to);
    if (distance <= reach) break;
    if (engine::Time::timeScale <= 0.0) {
      release();
      return {kFailed, "drive: game time stands still (time scale 0)"};
    }
    if (engine::Time::time - start > kMoveTimeOut) {
      release();
      return {kFailed, "drive: did not reach " + Quoted(path) + " in " +
                           std::to_string(static_cast<int>(kMoveTimeOut)) + " s (" +
                           Metres(distance) + " away)"};
    }
    const engine::Vector3 forward = car->transform().rotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    const float error = Wrap180(HeadingOf(to - from) - HeadingOf(forward));
    car->steering = std::clamp(error / 25.0f, -1.0f, 1.0f);
    car->throttle = std::abs(error) > 60.0f ? 0.4f : (distance < 12.0f ? 0.5f : 0.8f);
    car->brake = 0.0f;
    if (!StepFrames(1)) {
      release();
      return Stopped();
    }
  }
  release();
  return StepFrames(1) ? Failure{} : Stopped();
}

ScriptDriver::Failure ScriptDriver::Expect(const std::vector<std::string>& words) {
  const auto malformed = [&](const std::string& usage) {
    return Failure{kMalformed, "'expect' takes " + usage};
  };
  if (words.size() < 3) return malformed("a kind and what to expect");
  const std::string& kind = words[1];

  if (kind == "text") {
    if (words.size() != 4) return malformed("'text PATH \"TEXT\"'");
    engine::GameObject* object = Resolve(words[2]);
    if (object == nullptr)
      return {kFailed, "expected text at " + Quoted(words[2]) + ", found no object"};
    auto* text = object->GetComponent<engine::Text>();
    if (text == nullptr) return {kFailed, Quoted(words[2]) + " has no text"};
    if (text->text != words[3]) {
      return {kFailed, "expected text " + Quoted(words[3]) + " at " + Quoted(words[2]) +
                           ", found " + Quoted(text->text)};
    }
    return {};
  }
  if (kind == "active") {
    if (words.size() != 4 || (words[3] != "true" && words[3] != "false")) {
      return malformed("'active PATH true|false'");
    }
    engine::GameObject* object = Resolve(words[2]);
    const bool expected = words[3] == "true";
    const bool found = object != nullptr && object->activeInHierarchy();
    if (found != expected) {
      return {kFailed, "expected " + Quoted(words[2]) + " " + (expected ? "active" : "inactive") +
                           ", found " +
                           (object == nullptr ? "no object"
                            : found           ? "active"
                                              : "inactive")};
    }
    return {};
  }
  if (kind == "interactable") {
    if (words.size() != 4 || (words[3] != "true" && words[3] != "false")) {
      return malformed("'interactable PATH true|false'");
    }
    engine::GameObject* object = Resolve(words[2]);
    if (object == nullptr) {
      return {kFailed, "expected a widget at " + Quoted(words[2]) + ", found no object"};
    }
    auto* selectable = object->GetComponent<engine::Selectable>();
    if (selectable == nullptr) {
      return {kFailed, Quoted(words[2]) + " is not a widget a player operates"};
    }
    const bool expected = words[3] == "true";
    if (selectable->interactable != expected) {
      return {kFailed, "expected " + Quoted(words[2]) + " " +
                           (expected ? "interactable" : "not interactable") + ", found " +
                           (selectable->interactable ? "interactable" : "not interactable")};
    }
    return {};
  }
  if (kind == "timescale") {
    double expected = 0;
    if (words.size() != 3 || !ParseNumber(words[2], expected))
      return malformed("'timescale VALUE'");
    if (engine::Time::timeScale != expected) {
      return {kFailed, "expected time scale " + words[2] + ", found " +
                           std::to_string(engine::Time::timeScale)};
    }
    return {};
  }
  if (kind == "pref") {
    if (words.size() != 4) return malformed("'pref KEY VALUE'");
    const platform::PrefStore& prefs = world_.prefs();
    int expected = 0;
    const PrefNumber number = ReadPrefNumber(words[3], expected);
    if (number == PrefNumber::OutOfRange) return malformed(kPrefRange);
    if (number == PrefNumber::Fits) {
      const int found = prefs.GetInt(words[2]);
      if (found != expected) {
        return {kFailed, "expected pref " + words[2] + " = " + words[3] + ", found " +
                             (prefs.HasKey(words[2]) ? std::to_string(found) : "(absent)")};
      }
      return {};
    }
    const std::string found = prefs.GetString(words[2]);
    if (found != words[3]) {
      return {kFailed,
              "expected pref " + words[2] + " = " + Quoted(words[3]) + ", found " + Quoted(found)};
    }
    return {};
  }
  if (kind == "scene") {
    if (words.size() != 3) return malformed("'scene NAME'");
    const std::string& found = world_.activeScene().name();
    if (found != words[2]) {
      return {kFailed, "expected scene " + Quoted(words[2]) + ", found " + Quoted(found)};
    }
    return {};
  }
  if (kind == "log") {
    if (words.size() != 3) return malformed("'log \"TEXT\"'");
    const auto& lines = logs_->lines();
    for (std::size_t i = logMark_; i < lines.size(); ++i) {
      if (lines[i].text.find(words[2]) != std::string::npos) {
        logMark_ = i + 1;
        return {};
      }
    }
    return {kFailed, "expected a log line containing " + Quoted(words[2]) + " since the last " +
                         "'expect log', found none of " + std::to_string(lines.size() - logMark_)};
  }
  if (kind == "event") {
    if (words.size() != 3) return malformed("'event \"NAME\"'");
    if (!analyticsEvents) return {kFailed, "expect event: this run records no analytics events"};
    const std::vector<std::string> events = analyticsEvents();
    for (std::size_t i = eventMark_; i < events.size(); ++i) {
      if (events[i] == words[2]) {
        eventMark_ = i + 1;
        return {};
      }
    }
    std::string sent;
    for (std::size_t i = eventMark_; i < events.size(); ++i) sent += " " + Quoted(events[i]);
    return {kFailed, "expected analytics event " + Quoted(words[2]) + ", found" +
                         (sent.empty() ? std::string(" none") : sent)};
  }
  if (kind == "clip") return ExpectClip(words);
  return malformed("text, active, interactable, timescale, pref, scene, log, event or clip");
}

// What a player sees an animal do: the clip its clip player is playing.
ScriptDriver::Failure ScriptDriver::ExpectClip(const std::vector<std::string>& words) {
  if (words.size() != 4) return {kMalformed, "'expect' takes 'clip PATH \"CLIP\"'"};
  engine::GameObject* object = Resolve(words[2]);
  if (object == nullptr) {
    return {kFailed, "expected a clip player at " + Quoted(words[2]) + ", found no object"};
  }
  auto* clips = object->GetComponent<engine::Animation>();
  if (clips == nullptr) return {kFailed, Quoted(words[2]) + " has no clip player"};
  if (!clips->IsPlaying(words[3])) {
    return {kFailed, "expected " + Quoted(words[2]) + " playing " + Quoted(words[3]) + ", found " +
                         (clips->isPlaying() ? Quoted(clips->currentClip()) : "no clip playing")};
  }
  return {};
}

}  // namespace shelter
