/*
 * Starts tweens, moves them with game time and ends them. Float, Value and RotateLocal fill in a
 * Record and hand it to Add, which numbers it and returns a handle; the handle's calls find the
 * record again by that serial. AdvanceTweens turns elapsed time into progress for Apply, and
 * Finish sets the end state and may run the completion step. Game code called on the way can start
 * or end other tweens, so advancing_ counts the passes in progress, and SweepIfIdle erases and
 * merges records only once it is back at zero.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/Log.h"

namespace engine {

TweenSystem& Tweens() { return World::current().GetOrAddSystem<TweenSystem>(); }

// The start value is read now, so a change made to the field before the first advance is
// overwritten, not taken as a new start.
Tween TweenSystem::Float(Component& owner, float& value, float target, double duration, Ease ease) {
  Record record;
  record.kind = Kind::Float;
  record.value = &value;
  record.from = value;
  record.to = target;
  return Add(std::move(record), owner, duration, ease);
}

// The setter is not called here; its first call comes from an advance in a later frame or from an
// early Complete.
Tween TweenSystem::Value(Component& owner, float from, float to, double duration,
                         std::function<void(float)> setter, Ease ease) {
  Record record;
  record.kind = Kind::Setter;
  record.from = from;
  record.to = to;
  record.setter = std::move(setter);
  return Add(std::move(record), owner, duration, ease);
}

Tween TweenSystem::RotateLocal(Component& owner, Transform& target, const Vector3& eulerDegrees,
                               double duration, Ease ease) {
  Record record;
  record.kind = Kind::RotateLocal;
  record.target = target;
  record.startRotation = target.localRotation;
  record.eulerDegrees = eulerDegrees;
  return Add(std::move(record), owner, duration, ease);
}

Tween TweenSystem::Add(Record record, Component& owner, double duration, Ease ease) {
  record.owner = owner;
  // A negative duration becomes 0; such a tween ends at its first advance in a later frame,
  // whatever its loop count.
  record.duration = std::max(duration, 0.0);
  record.ease = ease;
  record.startFrame = Time::frameCount;
  // Serials start at 1, so the 0 in a default-made handle matches no record.
  record.serial = nextSerial_++;
  const std::uint64_t serial = record.serial;
  (advancing_ > 0 ? started_ : records_).push_back(std::move(record));
  return Tween(this, serial);
}

// The pointer holds only until the next start or sweep, as both can move records; look it up again
// after running game code.
TweenSystem::Record* TweenSystem::FindLive(std::uint64_t serial) {
  // Chained set-up right after a start finds its tween at the back.
  for (std::vector<Record>* list : {&started_, &records_}) {
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
      if (it->serial == serial) return it->finished ? nullptr : &*it;
    }
  }
  return nullptr;
}

const TweenSystem::Record* TweenSystem::FindLive(std::uint64_t serial) const {
  return const_cast<TweenSystem*>(this)->FindLive(serial);
}

// With a linear ease, going from 10 to 20, a progress of 0.25 writes 12.5.
void TweenSystem::Apply(Record& record, float progress) {
  const float eased = progress >= 1.0f ? 1.0f : EaseProgress(record.ease, progress);
  switch (record.kind) {
    case Kind::Float:
      // The exact target at the end, whatever the curve's rounding.
      *record.value =
          progress >= 1.0f ? record.to : record.from + (record.to - record.from) * eased;
      break;
    case Kind::Setter:
      record.setter(progress >= 1.0f ? record.to : record.from + (record.to - record.from) * eased);
      break;
    case Kind::RotateLocal:
      if (Transform* target = record.target.get()) {
        // The angles are scaled, not the quaternions blended, so full turns work: 360 degrees
        // about y stands at 180 when eased is 0.5, though its start and end rotations are the
        // same.
        target->localRotation =
            record.startRotation * EulerToQuaternion(record.eulerDegrees * eased);
      }
      break;
  }
}

void TweenSystem::Finish(std::vector<Record>& list, std::size_t index, bool runCompletion) {
  Record& record = list[index];
  // Marked before any game code runs, so a setter or completion step that ends tweens by the same
  // id or handle cannot finish this one twice.
  record.finished = true;
  Component* owner = record.owner.get();
  if (owner == nullptr) return;
  if (record.kind == Kind::Setter) {
    // Moved out before it runs: game code may start tweens, and a finished tween needs no setter.
    std::function<void(float)> setter = std::move(record.setter);
    const float to = record.to;
    owner->Guarded("TweenUpdate", [&] { setter(to); });
  } else {
    Apply(record, 1.0f);
  }
  if (!runCompletion) return;
  // Indexed afresh, because a setter that started a tween may have grown started_ and moved the
  // record.
  std::function<void()> step = std::move(list[index].onComplete);
  if (step) owner->Guarded("OnComplete", step);
}

void TweenSystem::AdvanceTweens(double deltaTime) {
  if (deltaTime <= 0.0) return;  // game time stands still
  ++advancing_;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& record = records_[i];
    // An earlier tween's callback in this same walk may have finished this one.
    if (record.finished || record.startFrame == Time::frameCount) continue;
    Component* owner = record.owner.get();
    if (owner == nullptr) {
      record.finished = true;
      continue;
    }
    record.elapsed += deltaTime;
    // The slack ends a tween in this frame when its summed steps fall just short of the duration.
    if (record.elapsed + Time::kDueSlack < record.duration) {
      // A setter is game code and may throw; a float or a rotation cannot.
      if (record.kind == Kind::Setter) {
        owner->Guarded("TweenUpdate", [&] {
          Apply(record, static_cast<float>(record.elapsed / record.duration));
        });
      } else {
        Apply(record, static_cast<float>(record.elapsed / record.duration));
      }
      continue;
    }
    // Example: duration 2, loops 3, elapsed 4.5 gives 2 whole cycles; loops drops to 1, elapsed to
    // 0.5, and progress is 0.25. At elapsed 6.2 the 3 cycles use up the loops and the tween
    // finishes.
    if (record.loops != 1 && record.duration > 0.0) {
      // Whole cycles that this step ran past; an endless tween keeps the remainder.
      const double cycles = std::floor((record.elapsed + Time::kDueSlack) / record.duration);
      if (record.loops < 0 || cycles < record.loops) {
        if (record.loops > 0) record.loops -= static_cast<int>(cycles);
        // The slack can count a cycle slightly early, which would leave a small negative
        // remainder.
        record.elapsed = std::max(record.elapsed - cycles * record.duration, 0.0);
        Apply(record, static_cast<float>(record.elapsed / record.duration));
        continue;
      }
    }
    Finish(records_, i, true);
  }
  --advancing_;
  SweepIfIdle();
}

int TweenSystem::Complete(std::string_view id, bool runCompletion) {
  ++advancing_;
  int ended = 0;
  // Only the tweens that exist now: one that a completion step starts under the same id runs.
  const std::size_t settled = records_.size();
  // Both loops go by index up to these sizes, since a callback may grow started_ while it is being
  // read.
  const std::size_t waiting = started_.size();
  for (std::size_t i = 0; i < settled; ++i) {
    if (records_[i].finished || records_[i].id != id) continue;
    Finish(records_, i, runCompletion);
    ++ended;
  }
  for (std::size_t i = 0; i < waiting; ++i) {
    if (started_[i].finished || started_[i].id != id) continue;
    Finish(started_, i, runCompletion);
    ++ended;
  }
  --advancing_;
  SweepIfIdle();
  return ended;
}

// Runs no callbacks, so it needs no pass of its own; called from inside one, it marks records and
// leaves the sweep to the outermost pass.
int TweenSystem::Kill(std::string_view id) {
  int ended = 0;
  for (std::vector<Record>* list : {&records_, &started_}) {
    for (Record& record : *list) {
      if (record.finished || record.id != id) continue;
      record.finished = true;
      ++ended;
    }
  }
  SweepIfIdle();
  return ended;
}

bool TweenSystem::IsTweening(std::string_view id) const {
  // A tween whose owner is gone counts as over even before an advance has marked it.
  const auto live = [id](const Record& r) { return !r.finished && r.id == id && r.owner; };
  return std::any_of(records_.begin(), records_.end(), live) ||
         std::any_of(started_.begin(), started_.end(), live);
}

int TweenSystem::activeCount() const {
  const auto live = [](const Record& r) { return !r.finished && r.owner; };
  return static_cast<int>(std::count_if(records_.begin(), records_.end(), live) +
                          std::count_if(started_.begin(), started_.end(), live));
}

// Erasing first and appending after keeps records_ in start order, which is also the order in
// which tweens advance and complete.
void TweenSystem::SweepIfIdle() {
  if (advancing_ > 0) return;
  std::erase_if(records_, [](const Record& record) { return record.finished; });
  for (Record& record : started_) {
    if (!record.finished) records_.push_back(std::move(record));
  }
  started_.clear();
}

// ---------------------------------------------------------------------------------------------
// Tween handle.

Tween& Tween::SetId(std::string id) {
  // A default-made handle has no system and an ended tween has no live record; either way the
  // chained call changes nothing.
  if (auto* record = system_ ? system_->FindLive(serial_) : nullptr) record->id = std::move(id);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* record = system_ ? system_->FindLive(serial_) : nullptr) record->ease = ease;
  return *this;
}

// The stored count is of cycles still to run, so a call midway replaces what is left rather than
// the original total.
Tween& Tween::SetLoops(int loops) {
  if (loops == 0 || loops < -1) {
    platform::Log::Warning("Tween.SetLoops: " + std::to_string(loops) +
                           " is not a loop count; use a count of 1 or more, or -1 for endless");
    return *this;
  }
  if (auto* record = system_ ? system_->FindLive(serial_) : nullptr) record->loops = loops;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> step) {
  if (auto* record = system_ ? system_->FindLive(serial_) : nullptr) {
    record->onComplete = std::move(step);
  }
  return *this;
}

void Tween::Complete(bool runCompletion) {
  if (system_ == nullptr || system_->FindLive(serial_) == nullptr) return;
  for (std::vector<TweenSystem::Record>* list : {&system_->records_, &system_->started_}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i].serial != serial_) continue;
      // Counted as a pass, so tweens started by the callbacks wait in started_ and no sweep shifts
      // the list under Finish.
      ++system_->advancing_;
      system_->Finish(*list, i, runCompletion);
      --system_->advancing_;
      system_->SweepIfIdle();
      return;
    }
  }
}

void Tween::Kill() {
  if (system_ == nullptr) return;
  if (TweenSystem::Record* record = system_->FindLive(serial_)) {
    record->finished = true;
    system_->SweepIfIdle();
  }
}

bool Tween::IsActive() const {
  if (system_ == nullptr) return false;
  const TweenSystem::Record* record = system_->FindLive(serial_);
  return record != nullptr && record->owner;
}

}  // namespace engine
