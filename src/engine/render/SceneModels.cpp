/*
 * Appends meshes and textures to lists, each id being the entry's index.
 */
#include "engine/render/SceneModels.h"

#include <utility>

namespace engine {

MeshId SceneModels::AddMesh(SceneMesh mesh) {
  // A radius the caller already set is kept.
  if (mesh.boundsRadius <= 0.0f) mesh.ComputeBounds();
  meshes_.push_back(std::move(mesh));
  return static_cast<MeshId>(meshes_.size() - 1);
}

TextureId SceneModels::AddTexture(SceneTexture texture) {
  textures_.push_back(std::move(texture));
  return static_cast<TextureId>(textures_.size() - 1);
}

}  // namespace engine
