/*
 * Runs a text script against the game world, one command a line, and ends at the first line that
 * does not pass. Run reads and echoes a line, Tokenize splits it, and Execute looks the first word
 * up in the table of Commands, while Include calls Run again for a nested file. Game time moves on
 * only through StepFrames, which steps the world itself or hands each frame to the stepFrame hook.
 * The file name, directory and line number are shared by nested runs, so Include has to save and
 * restore them.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/ScriptFile.h"
#include "app/ScriptWords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace shelter {
namespace {

using script::ParseInteger;
using script::ParseNumber;
using script::Quoted;

// Quotes only the words that need it, those with a space and empty ones, so the echoed line still
// shows where each word begins and ends.
std::string Join(const std::vector<std::string>& words) {
  std::string line;
  for (const auto& w : words) {
    if (!line.empty()) line += ' ';
    line += w.find(' ') != std::string::npos || w.empty() ? Quoted(w) : w;
  }
  return line;
}

}  // namespace

ScriptDriver::ScriptDriver(engine::World& world, std::ostream& out, double frameTime)
    : world_(world),
      out_(out),
      frameTime_(frameTime),
      logs_(std::make_unique<platform::LogCapture>()) {}

// Frames are counted while recording, so the count still pending has to go out before the
// recording closes.
ScriptDriver::~ScriptDriver() { FlushRecordedFrames(); }

// Returns false only for a quote left open. Quotes and # are special only where a word starts: a#b
// and a"b are each one plain word, while a # after a blank drops the rest of the line.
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
        // A backslash inside quotes makes the next character literal, which is how a quote or a
        // backslash gets into a word. There are no other escapes: \n gives the letter n.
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
    // A closing quote ends the word even with no blank after it, so "a"b gives the two words a and
    // b. An empty pair of quotes is pushed as an empty word.
    words.push_back(std::move(word));
  }
  return true;
}

int ScriptDriver::Run(std::istream& script, const std::string& directory) {
  directory_ = directory;
  // Only the outermost run takes the name from scriptName; for a nested run Include has already
  // set it.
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
    // Blank and comment lines are not echoed, but they have been counted, so reported numbers
    // match the file.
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
      // Comes before the result is checked, so a label that changed during a failing command is
      // printed ahead of the failure.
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
  // Checked before the file is opened: a script that includes itself would otherwise recurse until
  // the stack ran out.
  if (includeDepth_ >= kMaxIncludeDepth) {
    return {kFailed, "includes nested deeper than " + std::to_string(kMaxIncludeDepth) +
                         " (does a script include itself?)"};
  }
  // Relative names start from the including script's directory; an absolute name replaces it, as
  // the path operator does.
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
  // The nested run gets the included file's own directory, so its includes are found beside it and
  // not beside the outer script.
  const int code = Run(in, path.parent_path().string());
  --includeDepth_;
  fileName_ = savedFile;
  directory_ = savedDirectory;
  lineNumber_ = savedLine;
  // The included script already printed what failed.
  return {code, ""};
}

// Returns false once the window's loop has ended, and each caller turns that into Stopped.
bool ScriptDriver::StepFrames(long long frames) {
  if (record_) recordedFrames_ += frames;
  for (long long i = 0; i < frames; ++i) {
    if (!stepFrame) {
      // Headless, the driver is the window's pump too: it settles the input once a frame.
      ApplyStoredSettings();
      // Input is settled before the step, so the frame about to run sees what the script's
      // commands have fed in.
      engine::InputRouter::Of(world_).Settle();
      world_.Step(frameTime_);
      continue;
    }
    // The stop is remembered: after the hook has once returned false it is not called again, and
    // later requests for frames fail at once.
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
  // Watching a name again replaces its old path, so a name has at most one entry.
  std::erase_if(watched_, same);
  watched_.push_back({words[1], words[2], ""});
  ReportWatched();
  return {};
}

void ScriptDriver::ReportWatched() {
  for (Watched& w : watched_) {
    // The path is looked up anew each time and no pointer is kept, since the object may be
    // destroyed between two commands.
    engine::GameObject* object = Resolve(w.path);
    auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    // A label that went away (a scene change) prints again when it comes back, even unchanged.
    const std::string now = text != nullptr ? text->text : std::string();
    if (now == w.shown) continue;
    w.shown = now;
    if (!now.empty()) out_ << Stamp() << " " << w.name << ": " << Quoted(now) << std::endl;
  }
}

// For Canvas/Panel/Play the root name is Canvas and Find gets Panel/Play; without a slash the
// whole path is the root name. Inactive objects are found too. Returns null when nothing matches.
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
    // A miss does not end the search, because another root of the same name may hold the child.
    if (engine::Transform* found = o.transform().Find(path.substr(slash + 1))) {
      return &found->gameObject();
    }
  }
  return nullptr;
}

// Some commands share a method, such as tap, down and up; the method receives the whole line, so
// the first word tells them apart. The include command is absent because Run handles it.
const std::vector<ScriptDriver::Entry>& ScriptDriver::Commands() {
  static const std::vector<Entry> table = {
      {"frames", &ScriptDriver::Frames},      {"wait", &ScriptDriver::Wait},
      {"tap", &ScriptDriver::TapCommand},     {"down", &ScriptDriver::TapCommand},
      {"up", &ScriptDriver::TapCommand},      {"expect", &ScriptDriver::Expect},
      {"press", &ScriptDriver::PressCommand}, {"release", &ScriptDriver::PressCommand},
      {"key", &ScriptDriver::KeyCommand},     {"mouse", &ScriptDriver::MouseCommand},
      {"look", &ScriptDriver::LookCommand},   {"goto", &ScriptDriver::GotoCommand},
      {"drive", &ScriptDriver::GotoCommand},  {"teleport", &ScriptDriver::TeleportCommand},
      {"set", &ScriptDriver::SetPref},        {"load", &ScriptDriver::Load},
      {"print", &ScriptDriver::Print},        {"screenshot", &ScriptDriver::Screenshot},
      {"watch", &ScriptDriver::Watch},        {"record", &ScriptDriver::Record},
  };
  return table;
}

// Needs at least one word, which Run ensures by skipping empty lines.
ScriptDriver::Failure ScriptDriver::Execute(const Words& words) {
  for (const Entry& entry : Commands()) {
    if (entry.name == words[0]) return (this->*entry.run)(words);
  }
  return {kMalformed, "unknown command '" + words[0] + "'"};
}

ScriptDriver::Failure ScriptDriver::Frames(const Words& words) {
  long long n = 0;
  if (words.size() != 2 || !ParseInteger(words[1], n) || n < 0) {
    return {kMalformed, "'frames' takes a frame count"};
  }
  return StepFrames(n) ? Failure{} : Stopped();
}

ScriptDriver::Failure ScriptDriver::Wait(const Words& words) {
  double seconds = 0;
  const bool real = words.size() == 3 && words[1] == "real";
  // "nan" and "inf" read as numbers, but no wait lasts them.
  if (!(words.size() == 2 || real) || !ParseNumber(words.back(), seconds) ||
      !std::isfinite(seconds) || seconds < 0) {
    return {kMalformed, "'wait' takes SECONDS or 'real SECONDS'"};
  }
  if (real) {
    // A wait longer than a frame count holds never ends either way (nor overflows it).
    const double frames = std::min(std::ceil(seconds / frameTime_ - 1e-9), 9.0e18);
    return StepFrames(static_cast<long long>(frames)) ? Failure{} : Stopped();
  }
  const double until = engine::Time::time + seconds;
  // Steps one frame at a time because the time scale may change on the way, so the number of
  // frames cannot be worked out beforehand. The slack accepts a clock that rounding left just
  // short of the target.
  while (engine::Time::time + engine::Time::kDueSlack < until) {
    // Tested on every pass, so a game that pauses in the middle of the wait fails the script
    // instead of looping forever.
    if (engine::Time::timeScale <= 0.0) {
      return {kFailed,
              "wait: game time stands still (time scale 0); use 'wait real " + words[1] + "'"};
    }
    if (!StepFrames(1)) return Stopped();
  }
  return {};
}

ScriptDriver::Failure ScriptDriver::SetPref(const Words& words) {
  int value = 0;
  if (words.size() != 4 || words[1] != "pref") return {kMalformed, "'set' takes 'pref KEY VALUE'"};
  // Tokenize has already dropped any quotes, so a quoted number is read as a number as well. One
  // that is out of range is refused, not stored as text.
  const script::PrefNumber number = script::ReadPrefNumber(words[3], value);
  if (number == script::PrefNumber::OutOfRange) {
    return {kMalformed, std::string("'set' takes ") + script::kPrefRange};
  }
  if (number == script::PrefNumber::Fits) {
    world_.prefs().SetInt(words[2], value);
  } else {
    world_.prefs().SetString(words[2], words[3]);
  }
  return {};
}

ScriptDriver::Failure ScriptDriver::Load(const Words& words) {
  if (words.size() != 2) return {kMalformed, "'load' takes a scene name"};
  if (!world_.HasScene(words[1])) return {kFailed, "load: no scene named " + Quoted(words[1])};
  // No frame is stepped here, so a script has to step some before it can use the new scene's
  // objects.
  world_.LoadSceneAsync(words[1]);
  return {};
}

ScriptDriver::Failure ScriptDriver::Print(const Words& words) {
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
  if (words.size() != 2) return {kMalformed, "'print' takes an object path or 'pref KEY'"};
  engine::GameObject* object = Resolve(words[1]);
  if (object == nullptr) return {kFailed, "print: no object at " + Quoted(words[1])};
  out_ << words[1] << ": " << (object->activeInHierarchy() ? "active" : "inactive");
  if (auto* text = object->GetComponent<engine::Text>()) out_ << ", text " << Quoted(text->text);
  const engine::Vector3 at = object->transform().position();
  char where[64];
  std::snprintf(where, sizeof where, ", at (%.2f, %.2f, %.2f)", at.x, at.y, at.z);
  out_ << where << "\n";
  return {};
}

ScriptDriver::Failure ScriptDriver::Record(const Words& words) {
  if (words.size() != 2) return {kMalformed, "'record' takes a script file to write, or 'stop'"};
  // The pending frames belong to the old recording, so they are flushed before its file is closed.
  // Asking to stop when nothing is recording passes too.
  FlushRecordedFrames();
  record_.reset();
  if (words[1] == "stop") return {};
  record_ = std::make_unique<std::ofstream>(words[1]);
  if (!*record_) {
    // Dropping the stream keeps StepFrames from counting frames for a file that could not be
    // opened.
    record_.reset();
    return {kFailed, "record: cannot write " + Quoted(words[1])};
  }
  *record_ << "# A person's inputs, recorded by the script driver: keys, mouse and frames only.\n";
  return {};
}

ScriptDriver::Failure ScriptDriver::Screenshot(const Words& words) {
  if (words.size() != 2) return {kMalformed, "'screenshot' takes a PNG file"};
  // The hook may be unset, and calling an empty std::function would throw, so this is tested first
  // and gives the script a readable failure.
  if (!screenshot) {
    return {kFailed, "screenshot: only windowed runs take screenshots (run without --headless)"};
  }
  if (!screenshot(words[1])) return {kFailed, "screenshot: could not write " + Quoted(words[1])};
  return {};
}

}  // namespace shelter
