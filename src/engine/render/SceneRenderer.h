// SceneRenderer: draws a SceneFrame with OpenGL 3.3 core - the sun's shadow map, lit and
// textured primitives and loaded (skinned) meshes, the sky, see-through shapes, particles,
// and the finishing pass that scales the picture to the window with anti-aliasing.
//
// Owns: the shader programs, one vertex array per primitive kind and one per loaded mesh
// (each uploaded once), the surface texture array, the cloud texture, the models' textures,
// the instance and joint buffers (refilled each frame), the shadow map and the picture's
// framebuffer.
// Depends on: GLEW (a current 3.3 core context), MeshFactory, SceneFrame, SceneModels,
// SceneShaders, GraphicsQuality, stb_image (the surface textures under assets/textures).
// Never: reads the world; everything it draws is in the frame it is given.
// Light: in linear space - the sun (with its shadow), a hemisphere ambient from the sky above
// and the ground below, a small highlight by roughness - then fog towards the horizon, a
// filmic tone curve and sRGB encoding. The outline rim is mixed in after, so it stays vivid.
// Batching: primitives go into one instance buffer per frame, grouped by pass (opaque, then
// see-through), detail and mesh kind, one instanced draw per group; the shadow pass does the
// same with the shapes inside the sun's box whose shadow can fall into the view. Loaded meshes
// are one draw each, rigid and skinned ones by programs of their own, only their faces towards
// the eye (or the sun). Shapes wholly outside the view or past the draw distance are left out;
// small ones use coarse meshes. Opaque shapes and meshes are drawn nearest first and the flat
// ground last, so the depth test spares hidden pixels their shading. Everything here is
// measured on llvmpipe, which runs both sides of a branch and pays per pixel and per triangle
// set up: hence compiled variants, per-vertex work where it is exact, and plain 8-bit textures.
// Design decision: the view is drawn into a framebuffer of its own at the quality's scale
// and finished by one full-screen pass (FXAA where the quality asks), so resolution scale and
// anti-aliasing cost one pass and no multisampling - which a software renderer pays for per
// sample. The cost is that edges are smoothed by the picture, not by coverage.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/GraphicsQuality.h"
#include "engine/render/SceneFrame.h"

namespace engine {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Compiles and uploads; false with `error` set when the driver refuses a shader. The
  // surface textures are read from `texturesDir` (assets/textures); a missing one logs a line
  // and that surface is drawn in its colour alone.
  bool Init(std::string& error, const std::string& texturesDir = "");
  // Rebuilds the lit programs when the shadow filtering changes (it is compiled in).
  void SetQuality(const QualityProfile& quality);
  const QualityProfile& quality() const { return quality_; }
  // Draws the 3D view into the window's framebuffer (cleared to the sky when there is no
  // camera) at `width` x `height` pixels.
  void Draw(const SceneFrame& frame, int width, int height);
  // The CPU time the last Draw spent on its own work (culling, batching, fitting the shadow),
  // the GL calls and the driver's work left out.
  double lastBatchSeconds() const { return batchSeconds_; }

 private:
  struct GpuMesh {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ebo = 0;
    int indexCount = 0;
  };
  // Fills `mesh`'s vertex and index buffers and points attributes 0 to 2 (position, normal, uv,
  // which every vertex kind has) into them; the vertex array stays bound for the caller's own.
  template <typename Vertex>
  static void Upload(GpuMesh& mesh, const std::vector<Vertex>& vertices,
                     const std::vector<std::uint32_t>& indices);
  // One shape as the vertex shader reads it, eleven vec4 attributes from location 3.
  struct Instance {
    glm::mat4 model;
    glm::vec4 normal[3];  // the normal matrix's columns
    glm::vec4 color;
    glm::vec4 uv;  // offset, scale
    glm::vec4 rimColor;
    glm::vec4 look;  // pattern, rim, surface texture, roughness
  };
  static constexpr unsigned kFirstInstanceAttribute = 3;
  static constexpr unsigned kInstanceVec4s = sizeof(Instance) / sizeof(glm::vec4);
  // Consecutive instances of one mesh kind in one pass.
  struct Run {
    int mesh;  // index into meshes_
    bool seeThrough;
    bool plain;  // no texture and no pattern: drawn by the program that samples nothing
    int first;
    int count;
  };
  // A batch of instances: what one pass draws of the primitives.
  struct Batch {
    std::vector<Instance> instances;  // kept between frames, so batching does not allocate
    std::vector<Run> runs;
    std::vector<int> groups;                   // per frame item: its group, -1 when not drawn
    std::vector<std::pair<float, int>> order;  // drawn items by distance, then frame order
    unsigned buffer = 0;
  };
  struct SurfaceProgram {
    unsigned id = 0;
    int viewProjection = -1, model = -1, normalMatrix = -1, color = -1, rimColor = -1, look = -1,
        firstJoint = -1, shadowMatrix = -1, shadowTexel = -1, shadowNormal = -1, sun = -1,
        sunColor = -1, skyAmbient = -1, groundAmbient = -1, camera = -1, fogColor = -1,
        fogStart = -1, fogEnd = -1, time = -1;
  };
  enum class Pass { Opaque, SeeThrough, Shadow };

  bool BuildPrograms(std::string& error);
  // The lit programs' filtered shadow lookups per pixel for the quality (0: no shadows).
  int LitTaps() const { return quality_.shadowSize > 0 ? quality_.shadowTaps : 0; }
  // The finishing pass's filtered reads along an edge (0: no FXAA).
  int Smoothing() const { return quality_.antiAliasing ? quality_.edgeBlends : 0; }
  void DeletePrograms();
  void LoadTextures(const std::string& texturesDir);
  void UploadModels(const SceneModels& models);
  void EnsureTargets(int width, int height);
  // Fills `batch` with the frame's primitives inside `planes` (a shadow batch: opaque casters
  // only), then uploads it.
  void Fill(const SceneFrame& frame, const std::array<glm::vec4, 6>& planes, bool shadow,
            Batch& batch);
  // Which runs by how their shapes lie: flat (planes and decals), standing, or any.
  enum class Lying { Flat, Standing, Any };
  void DrawRuns(const Batch& batch, bool seeThrough, bool plain, Lying lying);
  // The loaded meshes a pass draws, the rigid ones or the skinned (each has its program).
  void DrawMeshes(const SceneFrame& frame, const SurfaceProgram& program,
                  const std::array<glm::vec4, 6>& planes, Pass pass, bool skinned);
  // Whether a caster inside the sun's box throws a shadow worth drawing into the view: big
  // enough on screen, and its shadow can reach the part of the view the map shades.
  bool CastsInView(const glm::vec3& toward, const glm::vec3& centre, float radius,
                   float distance) const;
  // The sun's view fitted around the near part of the camera's view; also sets `shadowView_`.
  void FitShadow(const SceneFrame& frame, glm::mat4& lightViewProjection);
  void DrawShadowMap(const SceneFrame& frame, const glm::mat4& lightViewProjection);
  void SetLighting(const SceneFrame& frame, const SurfaceProgram& program,
                   const glm::mat4& shadowMatrix);
  void DrawSky(const SceneFrame& frame);
  void DrawParticles(const SceneFrame& frame);
  void Finish(int width, int height);

  QualityProfile quality_;
  double batchSeconds_ = 0.0;
  // Instanced primitives and loaded meshes, lit; and their depth-only shadow programs.
  SurfaceProgram shapes_, plainShapes_, meshProgram_, skinProgram_, shapeShadow_, meshShadow_,
      skinShadow_;
  unsigned skyProgram_ = 0, particleProgram_ = 0, finishProgram_ = 0;
  unsigned emptyVao_ = 0;                 // full-screen passes make their vertices from gl_VertexID
  unsigned skyVao_ = 0, skyIndices_ = 0;  // the sky's grid: indices only
  // Fine meshes first, then their coarse versions.
  std::array<GpuMesh, std::size_t{2} * kMeshKindCount> meshes_{};
  Batch main_, shadow_;
  std::vector<std::pair<float, int>> meshOrder_;  // the meshes a pass draws, in drawing order
  // Loaded models, uploaded the first time a frame names them.
  const SceneModels* models_ = nullptr;
  std::vector<GpuMesh> modelMeshes_;
  std::vector<unsigned> modelTextures_;
  std::vector<bool> modelTextureSrgb_;  // per model texture: its bytes are sRGB
  unsigned jointBuffer_ = 0, jointTexture_ = 0;
  unsigned surfaces_ = 0, clouds_ = 0, whiteTexture_ = 0;
  std::array<glm::vec2, 16> layerRepeats_{};  // per layer of surfaces_, as the shader reads them
  // The shadow map.
  unsigned shadowFramebuffer_ = 0, shadowTexture_ = 0;
  int shadowSize_ = 0;
  std::array<glm::vec4, 6> shadowView_{};  // planes round the part of the view the map shades
  // The map as last drawn: its view, the frames since, and the camera and sun it was drawn for.
  glm::mat4 mapViewProjection_{1.0f};
  int mapAge_ = 0;
  bool mapValid_ = false;
  glm::vec3 mapCamera_{0.0f}, mapForward_{0.0f}, mapLight_{0.0f};
  // The 3D picture before finishing.
  unsigned sceneFramebuffer_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
  int sceneWidth_ = 0, sceneHeight_ = 0;
  unsigned particleVao_ = 0, particleBuffer_ = 0;
  struct ParticleInstance {
    glm::vec4 place;
    glm::vec4 color;
    float glow;
  };
  std::vector<ParticleInstance> particles_;
};

}  // namespace engine
