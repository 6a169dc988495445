/*
 * Answers the script's `expect` lines by comparing one piece of present state with the words
 * given. Expect picks a handler from a table by the second word and passes it the whole line, so a
 * handler finds its own arguments from the third word on. Each handler checks the word count
 * before it indexes further, then returns kMalformed for a badly written line, kFailed with
 * expected and found values for a mismatch, or an empty Failure for a pass. No handler steps
 * frames itself, so a script must let enough frames pass beforehand. Log and event checks also
 * move a mark forward, which makes their order in the script matter.
 */
#include <cmath>
#include <string>

#include "app/ScriptDriver.h"
#include "app/ScriptWords.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace shelter {
namespace {

using script::ParseInteger;
using script::ParseNumber;
using script::Quoted;

}  // namespace

// The table is built on the first call and shared by every driver, since it holds only words and
// member pointers. A new kind needs an entry here and its word in the usage message at the end of
// Expect, which is written out by hand.
const std::vector<ScriptDriver::Entry>& ScriptDriver::Expectations() {
  static const std::vector<Entry> table = {
      {"text", &ScriptDriver::ExpectText},
      {"active", &ScriptDriver::ExpectActive},
      {"interactable", &ScriptDriver::ExpectInteractable},
      {"timescale", &ScriptDriver::ExpectTimeScale},
      {"pref", &ScriptDriver::ExpectPref},
      {"scene", &ScriptDriver::ExpectScene},
      {"log", &ScriptDriver::ExpectLog},
      {"event", &ScriptDriver::ExpectEvent},
      {"clip", &ScriptDriver::ExpectClip},
  };
  return table;
}

ScriptDriver::Failure ScriptDriver::Expect(const Words& words) {
  const auto malformed = [](const std::string& usage) {
    return Failure{kMalformed, "'expect' takes " + usage};
  };
  // Three words are the least any kind needs, and this check also makes reading words[1] below
  // valid.
  if (words.size() < 3) return malformed("a kind and what to expect");
  for (const Entry& entry : Expectations()) {
    if (entry.name == words[1]) return (this->*entry.run)(words);
  }
  return malformed("text, active, interactable, timescale, pref, scene, log, event or clip");
}

ScriptDriver::Failure ScriptDriver::ExpectText(const Words& words) {
  const auto malformed = [](const std::string& usage) {
    return Failure{kMalformed, "'expect' takes " + usage};
  };
  // Exactly four words, so a text with spaces has to be quoted in the script to arrive as one
  // word.
  if (words.size() != 4) return malformed("'text PATH \"TEXT\"'");
  engine::GameObject* object = Resolve(words[2]);
  if (object == nullptr)
    return {kFailed, "expected text at " + Quoted(words[2]) + ", found no object"};
  auto* text = object->GetComponent<engine::Text>();
  if (text == nullptr) return {kFailed, Quoted(words[2]) + " has no text"};
  // The whole text must match, including case and spaces; a part of it is not enough, unlike in
  // ExpectLog.
  if (text->text != words[3]) {
    return {kFailed, "expected text " + Quoted(words[3]) + " at " + Quoted(words[2]) + ", found " +
                         Quoted(text->text)};
  }
  return {};
}

ScriptDriver::Failure ScriptDriver::ExpectActive(const Words& words) {
  const auto malformed = [](const std::string& usage) {
    return Failure{kMalformed, "'expect' takes " + usage};
  };
  if (words.size() != 4 || (words[3] != "true" && words[3] != "false")) {
    return malformed("'active PATH true|false'");
  }
  engine::GameObject* object = Resolve(words[2]);
  const bool expected = words[3] == "true";
  // A missing object counts as inactive, so `expect active Some/Path false` passes when nothing is
  // at the path. The null test must come first, as it guards the call after it.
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

ScriptDriver::Failure ScriptDriver::ExpectInteractable(const Words& words) {
  const auto malformed = [](const std::string& usage) {
    return Failure{kMalformed, "'expect' takes " + usage};
  };
  if (words.size() != 4 || (words[3] != "true" && words[3] != "false")) {
    return malformed("'interactable PATH true|false'");
  }
  engine::GameObject* object = Resolve(words[2]);
  if (object == nullptr) {
    return {kFailed, "expected a widget at " + Quoted(words[2]) + ", found no object"};
  }
  auto* selectable = object->GetComponent<engine::Selectable>();
  // A missing object or widget fails even when `false` is expected, unlike in ExpectActive, so a
  // mistyped path cannot pass as "not interactable".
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

ScriptDriver::Failure ScriptDriver::ExpectTimeScale(const Words& words) {
  const auto malformed = [](const std::string& usage) {
    return Failure{kMalformed, "'expect' takes " + usage};
  };
  double expected = 0;
  if (words.size() != 3 || !ParseNumber(words[2], expected)) return malformed("'timescale VALUE'");
  // The comparison is exact, with no tolerance. The message shows the expected value as the script
  // wrote it and the found one with six decimals, such as "expected time scale 0.5, found
  // 1.000000".
  if (engine::Time::timeScale != expected) {
    return {kFailed, "expected time scale " + words[2] + ", found " +
                         std::to_string(engine::Time::timeScale)};
  }
  return {};
}

ScriptDriver::Failure ScriptDriver::ExpectPref(const Words& words) {
  const auto malformed = [](const std::string& usage) {
    return Failure{kMalformed, "'expect' takes " + usage};
  };
  if (words.size() != 4) return malformed("'pref KEY VALUE'");
  const platform::PrefStore& prefs = world_.prefs();
  int expected = 0;
  // The form of the expected word decides how the key is read: a number that fits is compared as
  // an integer, and a number out of range is a malformed line rather than a failed check. Any
  // other word falls through to the string comparison below.
  const script::PrefNumber number = script::ReadPrefNumber(words[3], expected);
  if (number == script::PrefNumber::OutOfRange) return malformed(script::kPrefRange);
  if (number == script::PrefNumber::Fits) {
    const int found = prefs.GetInt(words[2]);
    if (found != expected) {
      // HasKey is asked only for the message, to tell a key that is absent from one that holds the
      // number found.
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

ScriptDriver::Failure ScriptDriver::ExpectScene(const Words& words) {
  const auto malformed = [](const std::string& usage) {
    return Failure{kMalformed, "'expect' takes " + usage};
  };
  if (words.size() != 3) return malformed("'scene NAME'");
  const std::string& found = world_.activeScene().name();
  if (found != words[2]) {
    return {kFailed, "expected scene " + Quoted(words[2]) + ", found " + Quoted(found)};
  }
  return {};
}

ScriptDriver::Failure ScriptDriver::ExpectLog(const Words& words) {
  const auto malformed = [](const std::string& usage) {
    return Failure{kMalformed, "'expect' takes " + usage};
  };
  if (words.size() != 3) return malformed("'log \"TEXT\"'");
  const auto& lines = logs_->lines();
  // The search starts at the mark, so lines up to the last match are not seen again. The text may
  // stand anywhere in a line.
  for (std::size_t i = logMark_; i < lines.size(); ++i) {
    if (lines[i].text.find(words[2]) != std::string::npos) {
      logMark_ = i + 1;
      return {};
    }
  }
  // The count is of the lines searched: with 10 captured and the mark at 7, it reads "none of 3".
  return {kFailed, "expected a log line containing " + Quoted(words[2]) + " since the last " +
                       "'expect log', found none of " + std::to_string(lines.size() - logMark_)};
}

ScriptDriver::Failure ScriptDriver::ExpectEvent(const Words& words) {
  const auto malformed = [](const std::string& usage) {
    return Failure{kMalformed, "'expect' takes " + usage};
  };
  if (words.size() != 3) return malformed("'event \"NAME\"'");
  // An unset callback is a failed check, not a malformed line, and calling an empty std::function
  // would throw.
  if (!analyticsEvents) return {kFailed, "expect event: this run records no analytics events"};
  const std::vector<std::string> events = analyticsEvents();
  for (std::size_t i = eventMark_; i < events.size(); ++i) {
    // The name must match in full. The mark then moves past it, so expecting the same event twice
    // needs it to have been sent twice.
    if (events[i] == words[2]) {
      eventMark_ = i + 1;
      return {};
    }
  }
  std::string sent;
  // Each name brings its own leading space, which is why the message below ends in "found" without
  // one and " none" carries its own.
  for (std::size_t i = eventMark_; i < events.size(); ++i) sent += " " + Quoted(events[i]);
  return {kFailed, "expected analytics event " + Quoted(words[2]) + ", found" +
                       (sent.empty() ? std::string(" none") : sent)};
}

// What a player sees an animal do: the clip its clip player is playing.
ScriptDriver::Failure ScriptDriver::ExpectClip(const Words& words) {
  if (words.size() != 4) return {kMalformed, "'expect' takes 'clip PATH \"CLIP\"'"};
  engine::GameObject* object = Resolve(words[2]);
  if (object == nullptr) {
    return {kFailed, "expected a clip player at " + Quoted(words[2]) + ", found no object"};
  }
  auto* clips = object->GetComponent<engine::Animation>();
  if (clips == nullptr) return {kFailed, Quoted(words[2]) + " has no clip player"};
  // The named clip is asked about directly; currentClip serves only the failure message, and only
  // while something is playing.
  if (!clips->IsPlaying(words[3])) {
    return {kFailed, "expected " + Quoted(words[2]) + " playing " + Quoted(words[3]) + ", found " +
                         (clips->isPlaying() ? Quoted(clips->currentClip()) : "no clip playing")};
  }
  return {};
}

}  // namespace shelter
