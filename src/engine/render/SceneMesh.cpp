/*
 * Computes a mesh's bounding sphere in two passes over its vertices; an empty mesh gets radius 0.
 */
#include "engine/render/SceneMesh.h"

#include <algorithm>

namespace engine {

void SceneMesh::ComputeBounds() {
  if (vertices.empty()) {
    boundsCentre = glm::vec3(0.0f);
    boundsRadius = 0.0f;
    return;
  }
  glm::vec3 lo = vertices.front().position;
  glm::vec3 hi = lo;
  for (const SceneVertex& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  boundsCentre = (lo + hi) * 0.5f;
  float radius = 0.0f;
  // Vertices at x = 0 and x = 2 give centre 1, radius 1.
  for (const SceneVertex& v : vertices) {
    radius = std::max(radius, glm::length(v.position - boundsCentre));
  }
  boundsRadius = radius;
}

}  // namespace engine
