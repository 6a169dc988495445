// WalkableSurface: the exact heights of the faces agents stand on, for putting feet on floors.
//
// Owns: a copy of the upward faces of the marked boxes, bucketed in a 2 m grid over x and z.
// Depends on: Math, NavMeshSource.
// Never: answers for points off every face; the caller keeps its own height then.
// Design decision: the navigation mesh stores heights rounded to its voxels (a few centimetres
// above the floor), so agents take their final height from the source faces instead: an animal
// on the floor at y = -8.11 stands at exactly -8.11. The cost is a grid lookup and a few
// triangle tests per agent and frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NavMeshSource;

class WalkableSurface {
 public:
  void Build(const NavMeshSource& source);

  // The height of the face above or below (x, z) closest to `nearY`, if one lies within
  // `tolerance` of it.
  std::optional<float> HeightAt(float x, float z, float nearY, float tolerance) const;

  int faceCount() const { return static_cast<int>(faces_.size()); }

 private:
  struct Face {
    Vector3 a, b, c;
    bool level;  // all three corners at one height (read back exactly, not interpolated)
  };

  static constexpr float kBucketSize = 2.0f;

  bool Bucket(float x, float z, int& column, int& row) const;

  std::vector<Face> faces_;
  std::vector<int> bucketStart_;  // per bucket, its first entry in bucketFaces_ (plus one end)
  std::vector<int> bucketFaces_;
  float minX_ = 0.0f, minZ_ = 0.0f;
  int columns_ = 0, rows_ = 0;
};

}  // namespace engine
