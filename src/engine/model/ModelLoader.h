// ModelLoader: reads a glTF 2.0 binary file (.glb) into ModelData - meshes, materials and their
// base colour textures, the node tree, skins, clips - checking everything it reads.
//
// Owns: the parse (tinygltf, its images decoded by stb_image) and every check: accessors inside
// their buffers, indices inside their vertices, joints and channels naming real nodes, the node
// tree without cycles, sizes under the limits below.
// Depends on: tinygltf, stb_image, ModelData.
// Never: throws, reads another file than the one named (no external buffers or images: the
// game's models are single files), or keeps a partly read model: any fault is an error text
// naming what was wrong, and no model.
// Design decision: limits are generous for the game's models (about a thousand vertices each)
// and small enough that a damaged or hostile file cannot make the game allocate gigabytes;
// the cost is that a much larger model must raise them here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/model/ModelData.h"

namespace engine {

struct ModelLoadResult {
  std::shared_ptr<const ModelData> model;  // empty on failure
  std::string error;                       // why, when there is no model
};

class ModelLoader {
 public:
  static constexpr std::size_t kMaxFileBytes = 32u << 20;
  static constexpr std::size_t kMaxVertices = 100000;  // over every mesh of the model
  static constexpr std::size_t kMaxIndices = 600000;
  static constexpr std::size_t kMaxJoints = 256;  // the renderer's palette per item
  static constexpr std::size_t kMaxNodes = 4096;
  static constexpr std::size_t kMaxKeys = 1u << 20;  // over every clip channel
  static constexpr int kMaxTextureSide = 2048;

  static ModelLoadResult LoadFile(const std::string& path);
  // `name` is only used in the model and its error texts.
  static ModelLoadResult LoadBytes(const std::uint8_t* data, std::size_t size,
                                   const std::string& name);
};

}  // namespace engine
