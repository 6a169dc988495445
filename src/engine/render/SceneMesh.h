// SceneMesh: a loaded model's mesh and base colour texture as plain data, the form in which
// the model side hands them to the scene renderer.
//
// Owns: vertex and index lists, a bounding sphere, RGBA pixels; nothing else.
// Depends on: glm.
// Never: touches GL; the scene renderer uploads these the first time it draws them.
// Design decision: one vertex layout for skinned and rigid meshes (a rigid one has zero
// weights), so one upload path and one shader serve both; the cost is 24 bytes of unused
// joint data per rigid vertex.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct SceneVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
  glm::u16vec4 joints{0};   // into the item's joint palette
  glm::vec4 weights{0.0f};  // summing to 1 on a skinned mesh, all 0 on a rigid one
};

struct SceneMesh {
  std::vector<SceneVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
  bool skinned = false;
  // In the mesh's own space (the bind pose); culling grows it by the item's scale.
  glm::vec3 boundsCentre{0.0f};
  float boundsRadius = 0.0f;

  // Fills the bounding sphere from the vertices (the box's centre, the farthest vertex).
  void ComputeBounds();
};

struct SceneTexture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
  bool srgb = true;                // base colour textures are sRGB-encoded
};

using MeshId = int;
using TextureId = int;
inline constexpr TextureId kNoTexture = -1;

}  // namespace engine
