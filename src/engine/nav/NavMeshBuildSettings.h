// NavMeshBuildSettings: the agent size and voxel resolution the navigation mesh is built for.
//
// Owns: plain values; NavMeshSystem holds one (public, set by the scene or tests before a build).
// Never: changes a mesh already built; a new value takes effect at the next build.
// Design decision: one agent size per mesh (the animals are all about the same size). Cells of
// 0.15 m, half the agent radius, keep walls exactly a radius away and doorways and the gaps
// between cages accurate to 15 cm, and the 60 m shelter builds in under 20 ms; 0.1 m cells
// would double the build time for accuracy no animal needs.
#pragma once

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.3f;     // metres kept clear of walls and obstacles
  float agentHeight = 1.0f;     // headroom needed to walk under something
  float agentMaxClimb = 0.25f;  // steps up to this height are walked over
  float agentMaxSlope = 45.0f;  // degrees; steeper faces are not walkable
  float cellSize = 0.15f;       // horizontal voxel size, metres
  float cellHeight = 0.02f;     // vertical voxel size, metres
};

}  // namespace engine
