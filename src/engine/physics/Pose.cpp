/*
 * Folds a transform's local pose through each parent in turn, scaling, then rotating, then
 * translating, so the pose left after the root is in world space.
 */
#include "engine/physics/Pose.h"

#include "engine/core/Transform.h"

namespace engine {

Pose Pose::Of(const Transform& transform) {
  Pose pose{transform.localPosition, transform.localRotation, transform.localScale};
  for (const Transform* p = transform.parent(); p != nullptr; p = p->parent()) {
    pose.position = p->localPosition + p->localRotation * (p->localScale * pose.position);
    pose.rotation = p->localRotation * pose.rotation;
    pose.scale = p->localScale * pose.scale;
  }
  return pose;
}

}  // namespace engine
