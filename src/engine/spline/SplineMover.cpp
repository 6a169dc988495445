#include "engine/spline/SplineMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void SplineMover::Pause(float seconds) {
  paused_ = true;
  pauseLeft_ = seconds > 0.0f ? seconds : 0.0;
}

void SplineMover::Resume() {
  paused_ = false;
  pauseLeft_ = 0.0;
}

bool SplineMover::isFinished() const { return built_ && !loop && distance_ >= path_.length(); }

void SplineMover::Start() {
  RebuildIfChanged();
  Place();
}

void SplineMover::Update() {
  RebuildIfChanged();
  double step = Time::deltaTime;
  if (paused_) {
    // A held pause (0) waits for Resume; a timed one runs out on game time, and the part of
    // the frame after it ran out is driven, so the pause lasts exactly as long as asked.
    if (pauseLeft_ <= 0.0) return;
    pauseLeft_ -= step;
    if (pauseLeft_ > Time::kDueSlack) return;
    step = std::max(0.0, -pauseLeft_);
    Resume();
  }
  if (step <= 0.0 || path_.length() <= 0.0f || isFinished()) return;
  distance_ += speed * static_cast<float>(step);
  if (loop) {
    distance_ = std::fmod(distance_, path_.length());
    if (distance_ < 0.0f) distance_ += path_.length();
  } else {
    distance_ = std::clamp(distance_, 0.0f, path_.length());
  }
  Place();
}

void SplineMover::RebuildIfChanged() {
  if (built_ && builtLoop_ == loop && path_.points() == points) return;
  path_.Build(points, loop);
  built_ = true;
  builtLoop_ = loop;
  if (!loop && distance_ > path_.length()) distance_ = path_.length();
  if (loop && path_.length() > 0.0f) distance_ = std::fmod(distance_, path_.length());
}

void SplineMover::Place() {
  if (points.empty()) return;
  Transform& t = transform();
  const Vector3 position = path_.PointAt(distance_);
  t.SetPosition(position);
  if (path_.length() > 0.0f) t.LookAt(position + path_.DirectionAt(distance_));
}

}  // namespace engine
