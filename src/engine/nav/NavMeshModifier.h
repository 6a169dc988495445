// NavMeshModifier: marks the box colliders of an object (and of its children) for the
// navigation mesh, as walkable floor or as an obstacle.
//
// Owns: its area. Registers with NavMeshSystem while enabled and active.
// Depends on: core; physics' BoxCollider, whose center, size and isTrigger are read with the
// object's Transform (position, rotation, lossyScale) when the mesh is built.
// Never: rebuilds the mesh when it changes; the mesh is built when a scene activates, and
// NavMeshSystem::Rebuild picks up later changes.
// Design decision: a modifier covers its whole subtree (mark the "Walls" root once), and the
// nearest modifier above a collider decides; a disabled one leaves its boxes out. Trigger boxes
// never count: they are zones, not things. The cost is one GetComponentInParent per box and
// build.
#pragma once

#include "engine/core/Component.h"
#include "engine/nav/NavMeshArea.h"

namespace engine {

class NavMeshSystem;

class NavMeshModifier : public Component {
 public:
  NavMeshModifier() = default;
  explicit NavMeshModifier(NavMeshArea area) : area(area) {}

  NavMeshArea area = NavMeshArea::Walkable;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
