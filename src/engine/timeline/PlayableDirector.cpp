/*
 * Moves a play head along a timeline, posing the targets first and then calling the marks the head
 * has reached. The director is registered with the TimelineSystem from OnEnable until OnDisable or
 * OnDestroy, and Advance does the work of each frame. A mark may call back into the director, so
 * course_ and state_ are checked after each call to tell whether the step may go on.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/timeline/TimelineSystem.h"

namespace engine {

void PlayableDirector::Play() {
  if (state_ == PlayState::Playing) return;
  if (state_ == PlayState::Paused) {
    Resume();
    return;
  }
  state_ = PlayState::Playing;
  ++course_;
  playFrame_ = Time::frameCount;
  RewindMarks(time_);
  timeline.Evaluate(time_);
}

void PlayableDirector::Pause() {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  ++course_;
}

void PlayableDirector::Resume() {
  if (state_ != PlayState::Paused) return;
  // course_ stays as it is because Pause already changed it, so a mark that pauses and resumes
  // still ends the current step.
  state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
  state_ = PlayState::Stopped;
  time_ = 0.0;
  nextMark_ = 0;
  ++course_;
}

void PlayableDirector::SetTime(double time) {
  time_ = std::clamp(time, 0.0, duration());
  ++course_;
  RewindMarks(time_);
  timeline.Evaluate(time_);
}

void PlayableDirector::RewindMarks(double head) {
  const auto& marks = timeline.marks();
  // Finds the first mark not earlier than the head: with marks at 1, 2, 2 and 5, a head of 2 gives
  // index 1, so both marks at 2 can still fire.
  nextMark_ = static_cast<std::size_t>(
      std::lower_bound(marks.begin(), marks.end(), head,
                       [](const TimelineMark& m, double t) { return m.time < t; }) -
      marks.begin());
}

void PlayableDirector::OnEnable() {
  if (!registered_) {
    world().GetOrAddSystem<TimelineSystem>().Add(*this);
    registered_ = true;
  }
  if (playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
  Stop();
  if (registered_) {
    world().GetOrAddSystem<TimelineSystem>().Remove(*this);
    registered_ = false;
  }
}

void PlayableDirector::OnDestroy() {
  if (registered_) {
    world().GetOrAddSystem<TimelineSystem>().Remove(*this);
    registered_ = false;
  }
}

bool PlayableDirector::FireMarksUpTo(double head) {
  const std::uint64_t course = course_;
  while (nextMark_ < timeline.marks().size() &&
         timeline.marks()[nextMark_].time <= head + Time::kDueSlack) {
    // The index moves on before the operation runs, so a mark that pauses the director is not
    // called again on resuming, and a Stop or SetTime inside it is not overwritten.
    const TimelineMark& mark = timeline.marks()[nextMark_++];
    // Copies: the operation may change the timeline it belongs to.
    const std::string name = mark.name;
    const std::function<void()> operation = mark.operation;
    if (operation) Guarded(name.c_str(), operation);
    if (course_ != course || state_ != PlayState::Playing) return false;
  }
  return true;
}

void PlayableDirector::Advance(double deltaTime) {
  if (state_ != PlayState::Playing || playFrame_ == Time::frameCount) return;
  const double end = duration();
  const double head = time_ + deltaTime;
  if (head + Time::kDueSlack < end) {
    time_ = head;
    timeline.Evaluate(time_);
    FireMarksUpTo(time_);
    return;
  }
  // The head reached the end in this step.
  time_ = end;
  timeline.Evaluate(end);
  if (!FireMarksUpTo(end)) return;
  switch (wrapMode) {
    case WrapMode::None: Stop(); break;
    case WrapMode::Hold: break;
    case WrapMode::Loop:
      // Carries the overshoot into the next lap: end 10 and head 10.2 restart at 0.2. The max
      // covers a head just short of the end, let in by the slack.
      time_ = end > 0.0 ? std::fmod(std::max(head - end, 0.0), end) : 0.0;
      nextMark_ = 0;
      timeline.Evaluate(time_);
      FireMarksUpTo(time_);
      break;
  }
}

}  // namespace engine
