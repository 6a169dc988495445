#include "engine/nav/NavMeshSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Corner index bits: 1 = +x, 2 = +y, 4 = +z. Each face as a cycle of four corners.
constexpr int kFaces[6][4] = {
    {0, 2, 6, 4}, {1, 3, 7, 5},  // -x, +x
    {0, 1, 5, 4}, {2, 3, 7, 6},  // -y, +y
    {0, 1, 3, 2}, {4, 5, 7, 6},  // -z, +z
};

bool Square(float component) { return std::abs(std::abs(component) - 1.0f) < 1e-5f; }

}  // namespace

void NavMeshSource::AddBox(const Vector3& center, const Quaternion& rotation,
                           const Vector3& halfExtents, NavMeshArea area, float maxSlopeDegrees,
                           float maxClimb, float cellHeight) {
  Vector3 corners[8];
  Vector3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (int i = 0; i < 8; ++i) {
    const Vector3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners[i] = center + rotation * (glm::abs(halfExtents) * sign);
    low = glm::min(low, corners[i]);
    high = glm::max(high, corners[i]);
  }
  boundsMin_ = boxes_ == 0 ? low : glm::min(boundsMin_, low);
  boundsMax_ = boxes_ == 0 ? high : glm::max(boundsMax_, high);
  ++boxes_;

  const float minUp = std::cos(glm::radians(maxSlopeDegrees));
  const Vector3 up = rotation * Vec3::up;
  const Vector3 right = rotation * Vec3::right;
  const bool square = Square(up.y) && (Square(right.x) || Square(right.z));
  const int base = static_cast<int>(vertices_.size() / 3);
  if (!square) {
    for (const Vector3& c : corners) vertices_.insert(vertices_.end(), {c.x, c.y, c.z});
  }
  bool walkableTop = false;
  for (const auto& face : kFaces) {
    const Vector3 normal =
        glm::cross(corners[face[1]] - corners[face[0]], corners[face[3]] - corners[face[0]]);
    const float length = glm::length(normal);
    // The face's outward side points away from the box centre, whatever the winding.
    const Vector3 outward = glm::dot(normal, corners[face[0]] - center) >= 0.0f ? normal : -normal;
    const bool upward = length > 0.0f && outward.y / length >= minUp;
    const bool walk = upward && area == NavMeshArea::Walkable;
    walkableTop = walkableTop || walk;
    for (int t = 1; t <= 2; ++t) {  // triangles (0, 1, 2) and (0, 2, 3) of the face
      if (upward)
        upwardFaces_.push_back({corners[face[0]], corners[face[t]], corners[face[t + 1]]});
      if (square) continue;
      triangles_.insert(triangles_.end(), {base + face[0], base + face[t], base + face[t + 1]});
      walkable_.push_back(walk);
    }
  }
  hasWalkable_ = hasWalkable_ || walkableTop;
  if (square) {
    solidBoxes_.push_back({low, high, area == NavMeshArea::Walkable});
  } else {
    AddSolidVolume(corners, rotation, area, maxClimb, cellHeight);
  }
}

void NavMeshSource::AddSolidVolume(const Vector3 (&corners)[8], const Quaternion& rotation,
                                   NavMeshArea area, float maxClimb, float cellHeight) {
  std::vector<Vector2> points;
  float minY = std::numeric_limits<float>::max(), maxY = -minY;
  for (const Vector3& c : corners) {
    points.emplace_back(c.x, c.z);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  SolidVolume solid{{}, minY - maxClimb, maxY};
  if (area == NavMeshArea::Walkable) {
    // A walkable box keeps its own top: the volume stops a voxel below it. A tilted one (a
    // ramp) has no level top to keep, and only a sliver of inside; it gives no volume.
    if (!Square((rotation * Vec3::up).y)) return;
    solid.maxY = maxY - 1.5f * cellHeight;
  }
  // The footprint: the convex hull of the corners seen from above (monotone chain).
  std::sort(points.begin(), points.end(), [](const Vector2& a, const Vector2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  const auto turn = [](const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vector2> hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
    hull[k++] = points[i];
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
    hull[k++] = points[i];
  }
  hull.resize(k > 0 ? k - 1 : 0);
  if (hull.size() < 3) return;  // a box flat as seen from above covers nothing
  for (const Vector2& p : hull) solid.footprint.insert(solid.footprint.end(), {p.x, 0.0f, p.y});
  solidVolumes_.push_back(std::move(solid));
}

}  // namespace engine
