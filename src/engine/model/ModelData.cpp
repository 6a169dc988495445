/*
 * Looks up clips and nodes by linear scan and totals vertices; the first of several equal names
 * wins, and no match gives -1.
 */
#include "engine/model/ModelData.h"

namespace engine {

int ModelData::FindClip(std::string_view clipName) const {
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name == clipName) return static_cast<int>(i);
  }
  return -1;
}

int ModelData::FindNode(std::string_view nodeName) const {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == nodeName) return static_cast<int>(i);
  }
  return -1;
}

// Each mesh counts once, however many nodes show it.
std::size_t ModelData::VertexCount() const {
  std::size_t count = 0;
  for (const ModelMesh& mesh : meshes) {
    for (const ModelPrimitive& primitive : mesh.primitives) count += primitive.positions.size();
  }
  return count;
}

}  // namespace engine
