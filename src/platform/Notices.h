// Notices: messages for the player that must be seen on screen, not only in the log (saves
// that cannot be written, a store held by another copy, later any other warning of the game).
//
// Owns: the process's queue of notices: each a text, a severity, and how long it shows (some
// seconds, or until the player dismisses it).
// Depends on: nothing but the standard library.
// Never: draws. A drawing layer (flow/NoticeOverlay, shown in every scene) reads Current() each
// frame; headless runs have the same queue, so tests read it too.
// Design decision: one process-wide queue behind a mutex, like the log, so any layer (the prefs
// store's writer thread too) may post without being handed a world. The cost is global state;
// Clear() resets it between tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Message.h"

namespace platform {

enum class NoticeSeverity { Info, Warning, Error };

struct Notice {
  std::uint64_t id = 0;
  std::string text;                // the English
  std::optional<Message> message;  // a text made of parts, for the player's language
  NoticeSeverity severity = NoticeSeverity::Info;
  double secondsLeft = 0.0;  // 0: shown until dismissed
};

class Notices {
 public:
  // Adds a notice; `seconds` 0 keeps it until Dismiss. Returns its id (never 0). Any thread.
  static std::uint64_t Post(std::string text, NoticeSeverity severity, double seconds = 0.0);
  // The same for a text made of parts (a file, an error): shown in the player's language.
  static std::uint64_t Post(Message message, NoticeSeverity severity, double seconds = 0.0);
  static void Dismiss(std::uint64_t id);  // an unknown or gone id is ignored
  // Ages timed notices by `seconds` of real time; those whose time is up are gone.
  static void Age(double seconds);
  static std::vector<Notice> Current();  // oldest first
  static void Clear();
};

}  // namespace platform
