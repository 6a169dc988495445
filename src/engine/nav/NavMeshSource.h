// NavMeshSource: the geometry a navigation mesh is built from, gathered from marked boxes.
//
// Owns: in world space, the solid boxes that sit square to the world axes, the triangles and
// inside volumes of the others, and the upward faces agents may stand on.
// Depends on: Math, NavMeshArea. Knows no colliders; NavMeshSystem reads them and adds boxes.
// Never: keeps references to scene objects, so a build can never see a destroyed one.
// Design decision: nearly every box of a level is square to the world axes, and the builder
// fills those as solid columns of voxels directly (fast, and solid inside). Only turned or
// tilted boxes (ramps) go through triangles, whose walkability is decided here from each
// face's slope, plus an inside volume the builder clears (the voxeliser sees only surfaces).
// The cost is two paths through the builder for one kind of thing.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshArea.h"

namespace engine {

class NavMeshSource {
 public:
  struct SolidBox {
    Vector3 min, max;
    bool walkable;  // its top is walked on; otherwise it is an obstacle through and through
  };
  // The inside of a turned box: nothing is walkable within `footprint` (x, y, z corners of a
  // convex outline, y unused) between minY and maxY.
  struct SolidVolume {
    std::vector<float> footprint;
    float minY;
    float maxY;
  };
  struct Face {
    Vector3 a, b, c;
  };

  // A box with its centre, rotation and half extents in world space. `maxClimb` and
  // `cellHeight` shape a turned box's inside volume.
  void AddBox(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents,
              NavMeshArea area, float maxSlopeDegrees, float maxClimb, float cellHeight);

  const std::vector<SolidBox>& solidBoxes() const { return solidBoxes_; }
  const std::vector<float>& vertices() const { return vertices_; }  // x, y, z per vertex
  const std::vector<int>& triangles() const { return triangles_; }  // three indices each
  const std::vector<bool>& walkable() const { return walkable_; }   // per triangle
  int triangleCount() const { return static_cast<int>(walkable_.size()); }
  const std::vector<SolidVolume>& solidVolumes() const { return solidVolumes_; }
  // Every upward face within the slope limit, walkable or not: where feet may rest.
  const std::vector<Face>& upwardFaces() const { return upwardFaces_; }

  int boxCount() const { return boxes_; }
  bool hasWalkable() const { return hasWalkable_; }
  Vector3 boundsMin() const { return boundsMin_; }
  Vector3 boundsMax() const { return boundsMax_; }

 private:
  void AddSolidVolume(const Vector3 (&corners)[8], const Quaternion& rotation, NavMeshArea area,
                      float maxClimb, float cellHeight);

  std::vector<SolidBox> solidBoxes_;
  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<bool> walkable_;
  std::vector<SolidVolume> solidVolumes_;
  std::vector<Face> upwardFaces_;
  Vector3 boundsMin_{0.0f}, boundsMax_{0.0f};
  int boxes_ = 0;
  bool hasWalkable_ = false;
};

}  // namespace engine
