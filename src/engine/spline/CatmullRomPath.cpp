/*
 * Turns a list of points into a curve that is read by distance travelled. Build makes one cubic
 * piece per pair of neighbouring points, samples each into a running arc-length table and adds up
 * the total. PointAt and DirectionAt pass a distance to Locate, which finds the piece and its
 * parameter u, and then evaluate the cubic or its derivative there. Both return early when there
 * are no segments, because Locate needs at least one.
 */
#include "engine/spline/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Knot spacing of the centripetal form; the floor keeps repeated points from dividing by zero.
float KnotStep(const Vector3& a, const Vector3& b) {
  return std::max(std::sqrt(glm::length(b - a)), 1e-4f);
}

}  // namespace

void CatmullRomPath::Build(const std::vector<Vector3>& points, bool closed) {
  points_ = points;
  closed_ = closed;
  segments_.clear();
  arcTable_.clear();
  totalLength_ = 0.0f;
  const int n = static_cast<int>(points_.size());
  if (n < 2) return;

  // The point before the first and after the last: neighbours on a closed path, mirrored
  // points on an open one (so the curve leaves its ends heading at the next point).
  const auto at = [&](int i) -> Vector3 {
    // The second modulo is needed because % keeps the sign: with n = 4, i = -1 gives -1 and then
    // 3, the last point.
    if (closed_) return points_[((i % n) + n) % n];
    if (i < 0) return 2.0f * points_[0] - points_[1];
    if (i >= n) return 2.0f * points_[n - 1] - points_[n - 2];
    return points_[i];
  };

  const int segmentCount = closed_ ? n : n - 1;
  segments_.reserve(segmentCount);
  for (int i = 0; i < segmentCount; ++i) {
    const Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    const float d01 = KnotStep(p0, p1), d12 = KnotStep(p1, p2), d23 = KnotStep(p2, p3);
    Segment s{};
    s.p1 = p1;
    s.p2 = p2;
    // The slope of the unevenly spaced spline at p1, times d12 so that it is measured per unit of
    // u, which runs from 0 to 1 over the segment. With equal knot steps it reduces to (p2 - p0) /
    // 2.
    s.m1 = d12 * ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12);
    s.m2 = d12 * ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23);
    s.startDistance = totalLength_;
    s.tableOffset = static_cast<int>(arcTable_.size());
    // The chord underestimates the arc, but the tangents bound how much longer it can be.
    const float roughLength =
        glm::length(p2 - p1) + 0.25f * (glm::length(s.m1) + glm::length(s.m2));
    // A rough length of 10 gives about 200 samples, while 0.3 would need only 6 and is raised to
    // 16.
    s.samples = std::clamp(static_cast<int>(std::ceil(roughLength / kSampleSpacing)),
                           kMinimumSamples, 1 << 16);

    float arc = 0.0f;
    Vector3 previous = p1;
    arcTable_.push_back(0.0f);
    for (int k = 1; k <= s.samples; ++k) {
      const Vector3 current = Evaluate(s, static_cast<float>(k) / static_cast<float>(s.samples));
      arc += glm::length(current - previous);
      arcTable_.push_back(arc);
      previous = current;
    }
    totalLength_ += arc;
    segments_.push_back(s);
  }
}

Vector3 CatmullRomPath::PointAt(float distance) const {
  if (segments_.empty()) return points_.empty() ? Vec3::zero : points_.front();
  int segment = 0;
  float u = 0.0f;
  Locate(distance, segment, u);
  return Evaluate(segments_[segment], u);
}

Vector3 CatmullRomPath::DirectionAt(float distance) const {
  if (segments_.empty()) return Vec3::forward;
  int segment = 0;
  float u = 0.0f;
  Locate(distance, segment, u);
  const Vector3 d = Derivative(segments_[segment], u);
  const float len = glm::length(d);
  if (len > 1e-6f) return d / len;
  // A cusp (repeated points): the chord is the best guess at the heading.
  const Vector3 chord = segments_[segment].p2 - segments_[segment].p1;
  return glm::length(chord) > 1e-6f ? glm::normalize(chord) : Vec3::forward;
}

float CatmullRomPath::DistanceAtPoint(int index) const {
  if (index <= 0 || segments_.empty()) return 0.0f;
  if (index >= static_cast<int>(segments_.size())) return closed_ ? 0.0f : totalLength_;
  return segments_[index].startDistance;
}

void CatmullRomPath::Locate(float distance, int& segment, float& u) const {
  if (closed_) {
    // fmod keeps the sign of the distance: on a lap of 10, -3 stays -3 and the next line makes it
    // 7.
    distance = std::fmod(distance, totalLength_);
    if (distance < 0.0f) distance += totalLength_;
  } else {
    distance = std::clamp(distance, 0.0f, totalLength_);
  }
  // The search finds the first segment that starts beyond the distance, so the one before it holds
  // the distance. With starts 0, 4 and 9, a distance of 4 gives segment 1.
  const auto after =
      std::upper_bound(segments_.begin(), segments_.end(), distance,
                       [](float d, const Segment& s) { return d < s.startDistance; });
  segment = std::max(0, static_cast<int>(after - segments_.begin()) - 1);
  const float local = distance - segments_[segment].startDistance;

  const Segment& s = segments_[segment];
  const float* table = arcTable_.data() + s.tableOffset;
  const float* end = table + s.samples + 1;
  const float* upper = std::upper_bound(table, end, local);
  // No larger entry means local is at or past the segment's end, where interpolating would read
  // one entry beyond its table.
  if (upper == end) {
    u = 1.0f;
    return;
  }
  const int k = std::max(0, static_cast<int>(upper - table) - 1);
  const float span = table[k + 1] - table[k];
  const float fraction = span > 0.0f ? (local - table[k]) / span : 0.0f;
  // With 16 samples, a distance halfway between entries 4 and 5 gives u = 4.5 / 16 = 0.28125.
  u = (static_cast<float>(k) + fraction) / static_cast<float>(s.samples);
}

Vector3 CatmullRomPath::Evaluate(const Segment& s, float u) {
  const float u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * s.p1 + (u3 - 2 * u2 + u) * s.m1 + (-2 * u3 + 3 * u2) * s.p2 +
         (u3 - u2) * s.m2;
}

Vector3 CatmullRomPath::Derivative(const Segment& s, float u) {
  const float u2 = u * u;
  return (6 * u2 - 6 * u) * s.p1 + (3 * u2 - 4 * u + 1) * s.m1 + (-6 * u2 + 6 * u) * s.p2 +
         (3 * u2 - 2 * u) * s.m2;
}

}  // namespace engine
