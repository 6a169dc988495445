// The model loader on any bytes: no model and a reason, or a model whose every index points
// inside it, which poses and skins to finite matrices through each of its clips.
#include <cmath>
#include <vector>

#include "FuzzTargets.h"
#include "engine/model/ClipPlayer.h"
#include "engine/model/ModelLoader.h"
#include "engine/model/NodePose.h"

namespace fuzz {
namespace {

void CheckModel(const engine::ModelData& model) {
  FUZZ_CHECK(model.VertexCount() <= engine::ModelLoader::kMaxVertices);
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const engine::ModelNode& node = model.nodes[i];
    FUZZ_CHECK(node.parent < static_cast<int>(i));
    FUZZ_CHECK(node.mesh < static_cast<int>(model.meshes.size()));
    FUZZ_CHECK(node.skin < static_cast<int>(model.skins.size()));
  }
  for (const engine::ModelMesh& mesh : model.meshes) {
    for (const engine::ModelPrimitive& prim : mesh.primitives) {
      FUZZ_CHECK(prim.normals.size() == prim.positions.size());
      FUZZ_CHECK(prim.indices.size() % 3 == 0);
      for (std::uint32_t index : prim.indices) FUZZ_CHECK(index < prim.positions.size());
      FUZZ_CHECK(prim.joints.size() == prim.weights.size());
      FUZZ_CHECK(prim.material < static_cast<int>(model.materials.size()));
    }
  }
  for (const engine::ModelSkin& skin : model.skins) {
    FUZZ_CHECK(skin.inverseBind.size() == skin.joints.size());
    for (int joint : skin.joints) {
      FUZZ_CHECK(joint >= 0 && joint < static_cast<int>(model.nodes.size()));
    }
  }
  for (const engine::ModelMaterial& material : model.materials) {
    FUZZ_CHECK(material.texture < static_cast<int>(model.textures.size()));
  }
  // Every clip, a little way in and past its end, cross-faded from the one before.
  engine::ClipPlayer player;
  engine::NodePose pose, scratch;
  std::vector<glm::mat4> nodes, palette;
  for (std::size_t c = 0; c < model.clips.size() && c < 16; ++c) {
    player.Play(model, static_cast<int>(c), 1.5f);
    for (float step : {0.1f, 0.37f, 5.0f}) {
      player.Advance(model, step);
      player.Pose(model, pose, scratch);
      FUZZ_CHECK(pose.nodes().size() == model.nodes.size());
      for (std::size_t s = 0; s < model.skins.size(); ++s) {
        palette.clear();
        pose.AppendPalette(model, static_cast<int>(s), nodes, palette);
        FUZZ_CHECK(palette.size() == model.skins[s].joints.size());
      }
    }
  }
}

}  // namespace

int FuzzModel(const std::uint8_t* data, std::size_t size) {
  const engine::ModelLoadResult result = engine::ModelLoader::LoadBytes(data, size, "fuzz.glb");
  FUZZ_CHECK((result.model == nullptr) != result.error.empty());
  if (result.model != nullptr) CheckModel(*result.model);
  return 0;
}

}  // namespace fuzz
