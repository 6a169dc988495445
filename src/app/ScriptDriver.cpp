#include "app/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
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

int ScriptDriver::Run(std::istream& script) {
  std::string line;
  std::vector<std::string> words;
  while (std::getline(script, line)) {
    ++lineNumber_;
    if (!Tokenize(line, words)) {
      out_ << "line " << lineNumber_ << ": malformed: a quoted text is not closed\n";
      return kMalformed;
    }
    if (words.empty()) continue;
    out_ << "[frame " << engine::Time::frameCount << "] " << lineNumber_ << ": " << Join(words)
         << "\n";
    const Failure result = Execute(words);
    if (result.code != kPassed) {
      out_ << "line " << lineNumber_ << ": " << (result.code == kMalformed ? "malformed: " : "")
           << result.message << "\n";
      return result.code;
    }
  }
  out_ << "script passed at frame " << engine::Time::frameCount << "\n";
  return kPassed;
}

void ScriptDriver::StepFrames(long long frames) {
  for (long long i = 0; i < frames; ++i) world_.Step(frameTime_);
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
    StepFrames(n);
    return {};
  }
  if (command == "wait") {
    double seconds = 0;
    const bool real = words.size() == 3 && words[1] == "real";
    if (!(arity(1) || real) || !ParseNumber(words.back(), seconds) || seconds < 0) {
      return malformed("SECONDS or 'real SECONDS'");
    }
    if (real) {
      StepFrames(static_cast<long long>(std::ceil(seconds / frameTime_ - 1e-9)));
      return {};
    }
    const double until = engine::Time::time + seconds;
    while (engine::Time::time + engine::Time::kDueSlack < until) {
      if (engine::Time::timeScale <= 0.0) {
        return {kFailed, "wait: game time stands still (time scale 0); use 'wait real " +
                             words[1] + "'"};
      }
      StepFrames(1);
    }
    return {};
  }
  if (command == "tap" || command == "down" || command == "up") {
    if (!arity(1)) return malformed("an object path");
    return Tap(words[1], command != "up", command != "down");
  }
  if (command == "expect") return Expect(words);
  if (command == "set") {
    long long value = 0;
    if (words.size() != 4 || words[1] != "pref") return malformed("'pref KEY VALUE'");
    if (ParseInteger(words[3], value)) {
      world_.prefs().SetInt(words[2], static_cast<int>(value));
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
           << (prefs.HasKey(words[2]) ? (prefs.GetString(words[2]).empty()
                                             ? std::to_string(prefs.GetInt(words[2]))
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
    return {kFailed, "screenshot: only windowed runs take screenshots (run without --headless)"};
  }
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
    return {kFailed, Quoted(path) + " is covered by " +
                         (hit != nullptr ? Quoted(hit->name) : std::string("nothing that takes taps"))};
  }
  if (down) ui.PointerDown(kScriptPointer, *point);
  if (up) ui.PointerUp(kScriptPointer, *point);
  return {};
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
    if (object == nullptr) return {kFailed, "expected text at " + Quoted(words[2]) + ", found no object"};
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
                           ", found " + (object == nullptr ? "no object" : found ? "active" : "inactive")};
    }
    return {};
  }
  if (kind == "pref") {
    if (words.size() != 4) return malformed("'pref KEY VALUE'");
    const platform::PrefStore& prefs = world_.prefs();
    long long expected = 0;
    if (ParseInteger(words[3], expected)) {
      const int found = prefs.GetInt(words[2]);
      if (found != expected) {
        return {kFailed, "expected pref " + words[2] + " = " + words[3] + ", found " +
                             (prefs.HasKey(words[2]) ? std::to_string(found) : "(absent)")};
      }
      return {};
    }
    const std::string found = prefs.GetString(words[2]);
    if (found != words[3]) {
      return {kFailed, "expected pref " + words[2] + " = " + Quoted(words[3]) + ", found " +
                           Quoted(found)};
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
  return malformed("text, active, pref, scene, log or event");
}

}  // namespace shelter
