// NavMeshArea: what a marked box means to the navigation mesh.
//
// Owns: nothing; a value type shared by NavMeshModifier (which carries it) and NavMeshSource
// (which turns boxes into build triangles).
// Design decision: two kinds are enough for a shelter. A walkable box (floors, ramps) offers its
// upward faces that are not too steep; an obstacle (walls, furniture, cages) is solid and never
// walked on, so the floor under and around it is cut away by the agent radius. Boxes that are
// not marked are not seen at all; the cost is that forgetting to mark a wall lets agents walk
// through it.
#pragma once

namespace engine {

enum class NavMeshArea {
  Walkable,  // floors: the top surface is walked on
  Obstacle,  // not walkable: walls, furniture; agents walk around it
};

}  // namespace engine
