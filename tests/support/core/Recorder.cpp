/*
 * Filters the shared event log and runs the actions tests attach to hooks. An event is written
 * before its action runs, so whatever the action records comes after it.
 */
#include "support/core/Recorder.h"

namespace enginetest {

std::vector<std::string> EventLog::Starting(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const auto& e : events) {
    if (e.rfind(prefix, 0) == 0) found.push_back(e);
  }
  return found;
}

std::vector<std::string> EventLog::Script() const {
  static const char* const kHooks[] = {".Awake", ".OnEnable", ".Start", ".OnDisable", ".OnDestroy"};
  std::vector<std::string> found;
  for (const auto& e : events) {
    bool hook = false;
    for (const char* h : kHooks) {
      const std::string suffix(h);
      // The dot is part of the suffix, so "A.Start" is dropped but "A.Restart" stays; the size
      // test keeps the subtraction from wrapping.
      hook = hook || (e.size() >= suffix.size() &&
                      e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0);
    }
    if (!hook) found.push_back(e);
  }
  return found;
}

void Recorder::RunAction(const std::string& hook) {
  // A copy: an action may replace or erase itself.
  if (auto it = actions.find(hook); it != actions.end() && it->second) {
    const std::function<void()> action = it->second;
    action();
  }
}

void Recorder::Hook(const std::string& hook) {
  Record(hook);
  RunAction(hook);
}

void Recorder::Frame(const std::string& hook) {
  // Turning recording off silences only the log; the action still runs.
  if (recordFrames) Record(hook);
  RunAction(hook);
}

}  // namespace enginetest
