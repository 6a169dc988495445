/*
 * Keeps keys and marks sorted by time as they are added, and poses targets from the keys around a
 * given time. Evaluation, the duration and the director's search for marks all rely on that order.
 */
#include "engine/timeline/Timeline.h"

#include <algorithm>

namespace engine {

TransformTrack& TransformTrack::AddKey(double time, const Vector3& position,
                                       const Vector3& eulerAngles) {
  const TransformKey key{time, position, EulerToQuaternion(eulerAngles)};
  // A key with the same time as an existing one goes after it, which makes a jump: the pose runs
  // up to the earlier key and continues from the later.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                   [](double t, const TransformKey& k) { return t < k.time; });
  keys_.insert(at, key);
  return *this;
}

void TransformTrack::Evaluate(double time) const {
  Transform* target = target_.get();
  if (target == nullptr || keys_.empty()) return;
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](double t, const TransformKey& k) { return t < k.time; });
  if (after == keys_.begin() || after == keys_.end()) {
    const TransformKey& held = after == keys_.begin() ? keys_.front() : keys_.back();
    target->localPosition = held.position;
    target->localRotation = held.rotation;
    return;
  }
  const TransformKey& a = *(after - 1);
  const TransformKey& b = *after;
  // The search guarantees a.time <= time < b.time, so the divisor is above zero; keys at 2 and 6
  // with time 3 give 0.25.
  const float t = static_cast<float>((time - a.time) / (b.time - a.time));
  target->localPosition = glm::mix(a.position, b.position, t);
  target->localRotation = glm::slerp(a.rotation, b.rotation, t);
}

TransformTrack& Timeline::AddTransformTrack(Transform& target) {
  tracks_.emplace_back(target);
  return tracks_.back();
}

void Timeline::AddMark(double time, std::string name, std::function<void()> operation) {
  const auto at = std::upper_bound(marks_.begin(), marks_.end(), time,
                                   [](double t, const TimelineMark& m) { return t < m.time; });
  marks_.insert(at, TimelineMark{time, std::move(name), std::move(operation)});
}

void Timeline::Evaluate(double time) const {
  for (const TransformTrack& track : tracks_) track.Evaluate(time);
}

double Timeline::duration() const {
  // Marks count too: a last key at 8 and a mark at 10 give 10, with the targets held for the final
  // 2.
  double end = marks_.empty() ? 0.0 : marks_.back().time;
  for (const TransformTrack& track : tracks_) end = std::max(end, track.endTime());
  return end;
}

}  // namespace engine
