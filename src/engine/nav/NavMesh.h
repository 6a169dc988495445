// NavMesh: one built navigation mesh, its polygons and the surface heights under them.
//
// Owns: the Detour mesh (square tiles of 128 cells) and the WalkableSurface of its source.
// Depends on: Recast (voxelise, regions, contours, polygons) and Detour (the mesh), both used
// only inside NavMesh.cpp; NavMeshSource for the geometry.
// Never: reads the scene; NavMeshSystem gathers the source and owns the mesh's queries.
// Design decision: built tile by tile, each tile's walkable area split into monotone regions,
// so only one tile's voxels are in memory at a time: the play scene's 120 m x 129 m of floors
// would take 21 MB of voxels in one piece, against well under a megabyte a tile, and the level
// run's peak memory stays under 32 MiB. Detour walks paths across tile edges by itself. The
// costs: tile edges cut polygons (the play scene has 65 instead of 37), monotone regions give
// long thin polygons (paths are string-pulled, so agents still walk straight lines), and any
// change means a full rebuild.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/WalkableSurface.h"

class dtNavMesh;

namespace engine {

class NavMeshSource;

class NavMesh {
 public:
  // The mesh of the source's walkable faces, or nullptr when they give no polygon an agent of
  // the settings' size can stand on (no walkable box, or only ones too small).
  static std::unique_ptr<NavMesh> Build(const NavMeshSource& source,
                                        const NavMeshBuildSettings& settings);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  dtNavMesh& detour() const { return *mesh_; }
  const NavMeshBuildSettings& settings() const { return settings_; }
  int polygonCount() const { return polygons_; }

  // Where feet go at a point of the mesh: the height of the source face there, or the mesh's
  // own height when no face is close enough.
  Vector3 OnSurface(const Vector3& meshPoint) const;

 private:
  NavMesh() = default;

  dtNavMesh* mesh_ = nullptr;
  NavMeshBuildSettings settings_;
  WalkableSurface surface_;
  int polygons_ = 0;
};

}  // namespace engine
