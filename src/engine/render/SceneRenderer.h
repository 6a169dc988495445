// SceneRenderer: draws a SceneFrame with OpenGL 3.3 core - lit, fogged, patterned shapes and
// the highlight rim.
//
// Owns: the shader program, one vertex array per mesh kind (uploaded once), the instance buffer
// (refilled once per frame), uniform locations.
// Depends on: GLEW (a current 3.3 core context), MeshFactory, SceneFrame.
// Never: reads the world; everything it draws is in the frame it is given.
// Lighting: one directional light and an ambient term, two-sided (normals are turned towards
// the eye, so planes and quads light from either side), fog towards the sky colour with
// distance. Patterns are computed in the fragment shader from the texture coordinate after the
// material's offset and scale, so a scrolling offset moves stripes and footprints.
// Batching: every shape's matrix, normal matrix, colour, pattern and rim go into one instance
// buffer per frame, grouped by pass (opaque, then see-through) and mesh kind, and each group is
// one instanced draw - at most 28 draws a frame whatever the shelter holds. Shapes wholly
// outside the view are left out, and shapes a few pixels tall use a coarse mesh. See-through
// shapes are drawn in the frame's order within a mesh kind, not across kinds.
// Design decision: no textures at all - every surface is a colour and a procedural pattern,
// which keeps start-up to compiling one shader and uploading seven meshes; the cost is that a
// material can only pick among the patterns written here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/SceneFrame.h"

namespace engine {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Compiles and uploads; false with `error` set when the driver refuses the shader.
  bool Init(std::string& error);
  // Clears the view to the sky and draws the items (opaque ones first, then see-through ones).
  void Draw(const SceneFrame& frame, int width, int height);

 private:
  struct GpuMesh {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ebo = 0;
    int indexCount = 0;
  };
  // One shape as the vertex shader reads it, eleven vec4 attributes from location 3.
  struct Instance {
    glm::mat4 model;
    glm::vec4 normal[3];  // the normal matrix's columns
    glm::vec4 color;
    glm::vec4 uv;  // offset, scale
    glm::vec4 rimColor;
    glm::vec4 look;  // pattern, rim
  };
  static constexpr unsigned kFirstInstanceAttribute = 3;
  static constexpr unsigned kInstanceVec4s = sizeof(Instance) / sizeof(glm::vec4);
  static constexpr unsigned kLookAttribute = kFirstInstanceAttribute + kInstanceVec4s - 1;
  // Consecutive instances of one mesh kind in one pass.
  struct Run {
    int mesh;  // index into meshes_
    bool seeThrough;
    int first;
    int count;
  };

  void Batch(const SceneFrame& frame);
  void DrawRun(const Run& run);

  unsigned program_ = 0;
  unsigned instanceBuffer_ = 0;
  // Fine meshes first, then their coarse versions.
  std::array<GpuMesh, 2 * kMeshKindCount> meshes_{};
  std::vector<Instance> instances_;  // kept between frames, so batching does not allocate
  std::vector<Run> runs_;
  std::vector<int> groups_;  // per frame item: its group, -1 when not drawn
  int uViewProjection_ = -1, uTime_ = -1;
  int uLightDirection_ = -1, uLightColor_ = -1, uAmbient_ = -1, uCamera_ = -1, uSky_ = -1;
  int uFogStart_ = -1, uFogEnd_ = -1;
};

}  // namespace engine
