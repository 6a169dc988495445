// SceneFrame: one frame of the 3D view as plain data - the camera, the light, and every shape
// to draw with its matrix, colour, pattern and highlight.
//
// Owns: value types only; the frame builder fills one per frame, the scene renderer submits it.
// Depends on: MeshFactory (the mesh kinds), glm.
// Never: points into the world, so a built frame stays valid whatever game code does next.
// Design decision: building (walking renderers, posing models) and submitting (GL calls) are
// split at this struct, so the CPU cost of building is measured without a GL context and the
// renderer stays a loop over plain items.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshFactory.h"

namespace engine {

// The procedural surface patterns a material's main texture can name.
enum class SurfacePattern { None, Stripes, Footprints, Checker };

struct SceneDrawItem {
  MeshKind mesh = MeshKind::Cube;
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  SurfacePattern pattern = SurfacePattern::None;
  glm::vec2 uvOffset{0.0f};
  glm::vec2 uvScale{1.0f};
  float rim = 0.0f;  // 0: no highlight; 1: full outline rim
  glm::vec4 rimColor{1.0f};
};

struct SceneFrame {
  bool hasCamera = false;
  glm::mat4 view{1.0f};  // GL convention: the camera looks down its -z
  glm::mat4 projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec3 lightDirection{-0.35f, -0.8f, 0.45f};  // towards which the sun shines
  glm::vec3 lightColor{1.0f, 0.96f, 0.88f};
  glm::vec3 ambientColor{0.42f, 0.45f, 0.52f};
  glm::vec4 skyColor{0.58f, 0.75f, 0.92f, 1.0f};  // clear colour and fog colour
  float fogStart = 35.0f;
  float fogEnd = 160.0f;
  float time = 0.0f;  // unscaled seconds, for the highlight's pulse
  std::vector<SceneDrawItem> items;
};

}  // namespace engine
