// CatmullRomPath: a smooth curve through a list of points, walked by distance along it.
//
// Owns: the points, the segment tangents and a table of arc length against curve parameter.
// Depends on: Math (glm) only; no world, no components.
// Never: changes after Build; a mover that gets new points builds a new path.
// Design decision: centripetal Catmull-Rom (knot spacing = square root of the chord length),
// written per segment as a cubic Hermite, so unevenly spaced points neither overshoot nor loop
// and the tangent is exact. Distance maps to the curve through a table of 32 samples per
// segment, linearly interpolated: moving at a constant speed is accurate to about a millimetre
// on a road-sized curve, at the cost of 32 floats per segment and a binary search per lookup.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;

  // A closed path also runs from the last point back to the first. Fewer than two points give
  // a path of length 0 that stays on its one point (or at the origin when there are none).
  void Build(const std::vector<Vector3>& points, bool closed);

  float length() const { return totalLength_; }
  bool closed() const { return closed_; }
  const std::vector<Vector3>& points() const { return points_; }

  // Distance is clamped to [0, length] on an open path and wrapped on a closed one.
  Vector3 PointAt(float distance) const;
  // The unit direction of travel there (forward when the path has no length).
  Vector3 DirectionAt(float distance) const;
  // The distance along the path at which control point `index` is passed.
  float DistanceAtPoint(int index) const;

 private:
  struct Segment {
    Vector3 p1, p2;       // the points the segment joins
    Vector3 m1, m2;       // Hermite tangents at p1 and p2
    float startDistance;  // arc length from the path's start to p1
    int tableOffset;      // first entry of the segment's arc lengths in arcTable_
    int samples;          // the segment is sampled at u = k / samples, k = 0..samples
  };

  static constexpr float kSampleSpacing = 0.05f;
  static constexpr int kMinimumSamples = 16;

  void Locate(float distance, int& segment, float& u) const;
  static Vector3 Evaluate(const Segment& s, float u);
  static Vector3 Derivative(const Segment& s, float u);

  std::vector<Vector3> points_;
  std::vector<Segment> segments_;
  // Per segment, samples + 1 arc lengths from the segment start.
  std::vector<float> arcTable_;
  float totalLength_ = 0.0f;
  bool closed_ = false;
};

}  // namespace engine
