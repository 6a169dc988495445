/*
 * Keeps one process-wide list of notices in posting order, guarded by a mutex. Posting returns an
 * id that can later dismiss the notice, while regular calls to Age run down the timed ones.
 * Readers get a copy of the list.
 */
#include "platform/Notices.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/Translations.h"

namespace platform {
namespace {

struct NoticeState {
  std::mutex mutex;
  std::vector<Notice> notices;
  std::uint64_t nextId = 1;
};

NoticeState& State() {
  static NoticeState state;
  return state;
}

}  // namespace

std::uint64_t Notices::Post(std::string text, NoticeSeverity severity, double seconds) {
  NoticeState& s = State();
  std::lock_guard lock(s.mutex);
  const std::uint64_t id = s.nextId++;
  // A negative time becomes 0, which Age takes as no time limit.
  s.notices.push_back({id, std::move(text), std::nullopt, severity, std::max(0.0, seconds)});
  return id;
}

std::uint64_t Notices::Post(Message message, NoticeSeverity severity, double seconds) {
  // Made before the message is moved into the list, and outside the lock.
  std::string text = Translations::English(message);
  NoticeState& s = State();
  std::lock_guard lock(s.mutex);
  const std::uint64_t id = s.nextId++;
  s.notices.push_back({id, std::move(text), std::move(message), severity, std::max(0.0, seconds)});
  return id;
}

void Notices::Dismiss(std::uint64_t id) {
  NoticeState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.notices, [id](const Notice& n) { return n.id == id; });
}

void Notices::Age(double seconds) {
  NoticeState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.notices, [seconds](Notice& n) {
    // Untimed notices stay until dismissed or cleared. A 3-second one aged by 2 keeps 1 second,
    // and goes when aged by 1 more.
    if (n.secondsLeft <= 0.0) return false;
    n.secondsLeft -= seconds;
    return n.secondsLeft <= 0.0;
  });
}

std::vector<Notice> Notices::Current() {
  NoticeState& s = State();
  std::lock_guard lock(s.mutex);
  return s.notices;
}

void Notices::Clear() {
  NoticeState& s = State();
  std::lock_guard lock(s.mutex);
  s.notices.clear();
}

}  // namespace platform
