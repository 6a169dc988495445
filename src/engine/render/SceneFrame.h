// SceneFrame: one frame of the 3D view as plain data - the camera, the sun and sky, every
// primitive shape, every loaded-model mesh with its joint palette, and the particles.
//
// Owns: value types only; the frame builder fills one per frame, the scene renderer submits it.
// Depends on: MeshFactory (the mesh kinds), SceneMesh (mesh and texture ids), glm.
// Never: points into the world (the one pointer, `models`, is the world's registry of
// immutable mesh data), so a built frame stays valid whatever game code does next.
// Design decision: building (walking renderers, posing models, placing particles) and
// submitting (GL calls) are split at this struct, so the CPU cost of building is measured
// without a GL context and the renderer stays a loop over plain items.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshFactory.h"
#include "engine/render/SceneMesh.h"

namespace engine {

class SceneModels;

// The procedural surface patterns a material's main texture can name.
enum class SurfacePattern { None, Stripes, Footprints, Checker };

// The base colour textures of the world's surfaces (layers of one texture array; None is
// plain white). They are mapped in world space, so a texture keeps its size on any shape.
enum class SurfaceTexture { None, Grass, Ground, Road, Gravel, Tiles, Paving, Wall, Roof, Wood };
inline constexpr int kSurfaceTextureCount = static_cast<int>(SurfaceTexture::Wood) + 1;

struct SceneDrawItem {
  MeshKind mesh = MeshKind::Cube;
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  SurfacePattern pattern = SurfacePattern::None;
  SurfaceTexture texture = SurfaceTexture::None;
  glm::vec2 uvOffset{0.0f};
  glm::vec2 uvScale{1.0f};
  float rim = 0.0f;  // 0: no highlight; 1: full outline rim
  glm::vec4 rimColor{1.0f};
};

// A loaded model's surface: base colour (linear, times the texture), roughness 0..1.
struct SceneMaterial {
  glm::vec4 baseColor{1.0f};
  TextureId baseColorTexture = kNoTexture;
  float roughness = 0.8f;
};

// One mesh of a loaded model, placed and posed.
struct SceneMeshItem {
  MeshId mesh = 0;
  glm::mat4 model{1.0f};
  SceneMaterial material;
  int firstJoint = 0;  // into SceneFrame::joints
  int jointCount = 0;  // 0: not skinned
  float rim = 0.0f;
  glm::vec4 rimColor{1.0f};
};

// A camera-facing soft dot. `glow` 0 blends over what is behind, 1 adds light to it.
struct SceneParticle {
  glm::vec3 position{0.0f};
  float size = 0.1f;  // metres across
  glm::vec4 color{1.0f};
  float glow = 0.0f;
};

struct SceneFrame {
  bool hasCamera = false;
  glm::mat4 view{1.0f};  // GL convention: the camera looks down its -z
  glm::mat4 projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  float nearPlane = 0.1f;
  float farPlane = 1000.0f;
  glm::vec3 lightDirection{-0.35f, -0.8f, 0.45f};  // towards which the sun shines
  glm::vec3 lightColor{1.0f, 0.96f, 0.88f};        // the sun's light, linear
  glm::vec3 ambientColor{0.42f, 0.45f, 0.52f};     // ambient from the sky above (display tones)
  glm::vec3 groundAmbient{0.30f, 0.27f, 0.22f};    // ambient bounced from the ground below
  glm::vec4 skyColor{0.58f, 0.75f, 0.92f, 1.0f};   // the horizon: clear colour and fog colour
  glm::vec3 zenithColor{0.25f, 0.47f, 0.82f};
  float fogStart = 35.0f;
  float fogEnd = 160.0f;
  float time = 0.0f;  // unscaled seconds, for the highlight's pulse and the clouds' drift
  std::vector<SceneDrawItem> items;
  const SceneModels* models = nullptr;  // where the meshes' ids point
  std::vector<SceneMeshItem> meshes;
  std::vector<glm::mat4> joints;  // the meshes' palettes, one after another
  std::vector<SceneParticle> particles;
};

}  // namespace engine
