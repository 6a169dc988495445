// SceneRenderer: draws a SceneFrame with OpenGL 3.3 core - lit, fogged, patterned shapes and
// the highlight rim.
//
// Owns: the shader program, one vertex array per mesh kind (uploaded once), uniform locations.
// Depends on: GLEW (a current 3.3 core context), MeshFactory, SceneFrame.
// Never: reads the world; everything it draws is in the frame it is given.
// Lighting: one directional light and an ambient term, two-sided (normals are turned towards
// the eye, so planes and quads light from either side), fog towards the sky colour with
// distance. Patterns are computed in the fragment shader from the texture coordinate after the
// material's offset and scale, so a scrolling offset moves stripes and footprints.
// Design decision: no textures at all - every surface is a colour and a procedural pattern,
// which keeps start-up to compiling one shader and uploading seven meshes; the cost is that a
// material can only pick among the patterns written here.
#pragma once

#include <array>
#include <string>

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
  void DrawItem(const SceneDrawItem& item, unsigned& boundVao);

  unsigned program_ = 0;
  std::array<GpuMesh, kMeshKindCount> meshes_{};
  int uModel_ = -1, uNormal_ = -1, uViewProjection_ = -1, uColor_ = -1, uPattern_ = -1;
  int uUvOffset_ = -1, uUvScale_ = -1, uRim_ = -1, uRimColor_ = -1, uTime_ = -1;
  int uLightDirection_ = -1, uLightColor_ = -1, uAmbient_ = -1, uCamera_ = -1, uSky_ = -1;
  int uFogStart_ = -1, uFogEnd_ = -1;
};

}  // namespace engine
