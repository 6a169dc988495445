// SceneModels: the world's registry of loaded meshes and textures, and the hook through which
// loaded models are put into each frame.
//
// Owns: the CPU copies of every mesh and texture added (ids index them), the submit hook.
// Depends on: SceneMesh, SceneFrame; a world system, so it lives as long as the world.
// Never: touches GL (the scene renderer uploads an id the first time a frame names it), and
// never changes an entry once added, so an id means the same data for the world's life.
// Design decision: the model side adds data and submits items; the renderer owns every GL
// object, so models are lit, shadowed and outlined by the one pipeline without knowing GL.
// The cost is the CPU copies kept beside the GPU ones (a few MB for the game's models).
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/SceneFrame.h"
#include "engine/render/SceneMesh.h"

namespace engine {

class SkinnedMeshRenderer;

class SceneModels : public WorldSystem {
 public:
  MeshId AddMesh(SceneMesh mesh);
  TextureId AddTexture(SceneTexture texture);

  int meshCount() const { return static_cast<int>(meshes_.size()); }
  int textureCount() const { return static_cast<int>(textures_.size()); }
  const SceneMesh& mesh(MeshId id) const { return meshes_[static_cast<std::size_t>(id)]; }
  const SceneTexture& texture(TextureId id) const {
    return textures_[static_cast<std::size_t>(id)];
  }

  // Appends the renderer's loaded model (meshes, joint palette) to the frame, posed now; false
  // when it has none, and the generated assembly is drawn instead. `style` holds the outline
  // and the material's colour. Set by the model side; unset, every model is an assembly.
  std::function<bool(const SkinnedMeshRenderer& renderer, const glm::mat4& world,
                     const SceneDrawItem& style, SceneFrame& frame)>
      submit;

 private:
  std::vector<SceneMesh> meshes_;
  std::vector<SceneTexture> textures_;
};

}  // namespace engine
