// ModelData: one loaded model as plain data - meshes, materials, the node tree, skins and clips,
// in the game's own axes.
//
// Owns: value types only; ModelLoader fills one from a glTF binary file and nothing changes it
// after that, so one copy is shared by every object that shows the model.
// Depends on: glm.
// Never: holds GL objects or file handles; the renderer makes its own copies on upload.
// Design decision: the world is left-handed (+z forward, x to the right) and glTF is
// right-handed, so the loader mirrors x once on load (positions, normals, node transforms,
// inverse binds, clip keys) and reverses each triangle's winding. Everything after loading works
// in the game's axes with no per-frame conversion; the cost is that a model is the mirror image
// of what the modelling tool showed, which the symmetric animals never reveal.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

struct ModelMaterial {
  std::string name;
  glm::vec4 baseColor{1.0f};
  float roughness = 1.0f;
  int texture = -1;  // index into ModelData::textures, -1 for colour only
};

struct ModelTexture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom
};

struct ModelPrimitive {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;      // as many as positions
  std::vector<glm::vec2> uvs;          // empty or as many as positions
  std::vector<glm::u16vec4> joints;    // indices into the skin's joint list; empty if not skinned
  std::vector<glm::vec4> weights;      // summing to 1; empty if not skinned
  std::vector<std::uint32_t> indices;  // triangles
  int material = -1;
};

struct ModelMesh {
  std::string name;
  std::vector<ModelPrimitive> primitives;
};

struct ModelNode {
  std::string name;
  int parent = -1;
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  int mesh = -1;
  int skin = -1;
};

struct ModelSkin {
  std::vector<int> joints;             // node indices
  std::vector<glm::mat4> inverseBind;  // one per joint
};

enum class ClipPath { Translation, Rotation, Scale };

struct ClipChannel {
  int node = 0;
  ClipPath path = ClipPath::Rotation;
  bool step = false;              // held until the next key, else linear (rotations: slerp)
  std::vector<float> times;       // seconds from the clip's start, ascending
  std::vector<glm::vec4> values;  // xyz (w unused) or a quaternion's xyzw
};

struct ModelClip {
  std::string name;
  float duration = 0.0f;
  std::vector<ClipChannel> channels;
};

struct ModelData {
  std::string name;              // the file it came from, for log lines
  std::vector<ModelNode> nodes;  // parents before children
  std::vector<ModelMesh> meshes;
  std::vector<ModelMaterial> materials;
  std::vector<ModelTexture> textures;
  std::vector<ModelSkin> skins;
  std::vector<ModelClip> clips;
  // Metres the model moves per cycle of its "Walk" clip (the model's own "walk_stride"), so the
  // walk plays at the speed the object moves; 0 when it has none.
  float walkStride = 0.0f;

  int FindClip(std::string_view clipName) const;
  int FindNode(std::string_view nodeName) const;
  std::size_t VertexCount() const;
};

}  // namespace engine
