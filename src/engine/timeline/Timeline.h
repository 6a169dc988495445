// Timeline: what a PlayableDirector plays - transform tracks of keyframes, and marks.
//
// Owns: the tracks (a target transform and its keys, kept in time order) and the marks (a time,
// the operation's name and the bound operation), kept in time order.
// Depends on: Transform, Ref.
// Never: calls a mark or moves a target on its own; the director decides when (Evaluate poses
// the targets, the director fires the marks).
// Design decision: keys pose the target in its parent's space (local position and rotation),
// linear in position and spherical in rotation between keys; the van and the other driven
// objects are scene roots, where that is the world pose. The cost: a track on a child moves
// with its parent, which is what a driven part of a moving object wants anyway.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

struct TransformKey {
  double time = 0.0;
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class TransformTrack {
 public:
  explicit TransformTrack(Transform& target) : target_(target) {}

  // A key at `time`: position and Euler angles in degrees, in the target's parent space.
  TransformTrack& AddKey(double time, const Vector3& position, const Vector3& eulerAngles);

  // Poses the target at `time` (held at the first and last key outside their span). A target
  // that was destroyed is skipped.
  void Evaluate(double time) const;

  const Ref<Transform>& target() const { return target_; }
  const std::vector<TransformKey>& keys() const { return keys_; }
  double endTime() const { return keys_.empty() ? 0.0 : keys_.back().time; }

 private:
  Ref<Transform> target_;
  std::vector<TransformKey> keys_;
};

struct TimelineMark {
  double time = 0.0;
  std::string name;  // the operation's own name, for the log
  std::function<void()> operation;
};

class Timeline {
 public:
  TransformTrack& AddTransformTrack(Transform& target);

  // A mark calling `operation` when the play head passes `time`. Marks at the same time fire
  // in the order they were added.
  void AddMark(double time, std::string name, std::function<void()> operation);
  // A mark calling receiver.*operation; a receiver destroyed since reads as a missing reference.
  template <typename C>
  void AddMark(double time, std::string name, C& receiver, void (C::*operation)()) {
    AddMark(time, std::move(name),
            [target = Ref<C>(receiver), operation] { (target.operator->()->*operation)(); });
  }

  void Evaluate(double time) const;  // poses every track
  double duration() const;           // the latest key or mark

  const std::deque<TransformTrack>& tracks() const { return tracks_; }
  const std::vector<TimelineMark>& marks() const { return marks_; }

 private:
  std::deque<TransformTrack> tracks_;  // a deque: a returned track stays valid as more are added
  std::vector<TimelineMark> marks_;
};

}  // namespace engine
