// FrameBuilder: turns what shows in the world into a SceneFrame - the main camera's view, one
// item per shape of every visible renderer (posed models and highlights included), loaded
// models through SceneModels, and the particles of every emitter.
//
// Owns: scratch space reused from frame to frame (the outlined objects of this frame), the
// particle simulator.
// Depends on: RendererRegistry (what shows), Camera::main(), Renderer / SkinnedMeshRenderer /
// Material / Outline / ParticleEmitter (anim), SceneModels (loaded models, when the world has
// them), ModelAssembly (the generated ones), ParticleSimulator, Time.
// Surfaces: a material's main texture names a surface texture by a word in it (grass, ground,
// road, gravel, tile, paving, wall, roof, wood) or else one of the generated patterns.
// Never: calls GL or game code, so it runs in tests and benchmarks without a window.
// The view: Camera::main() with its field of view scaled by the player's setting over the
// default 60 degrees (a player camera at 60 shows the setting exactly; a close-up view at 40
// keeps its narrower look). The world is left-handed (+z forward); the view matrix mirrors z
// into GL's right-handed convention.
// Design decision: an outline highlights the renderers of its object and of that object's
// children, found by walking up from each renderer (scene trees are shallow); the cost is a
// short parent walk per renderer while any outline is enabled.
#pragma once

#include <unordered_map>

#include "engine/render/ParticleSimulator.h"
#include "engine/render/SceneFrame.h"

namespace engine {

class GameObject;
class Outline;
class World;

class FrameBuilder {
 public:
  static constexpr float kDefaultFieldOfView = 60.0f;

  // `aspect` is width over height of the view; `fieldOfViewSetting` the player's, in degrees.
  void Build(World& world, float aspect, float fieldOfViewSetting, SceneFrame& frame);

  float drawDistance = 160.0f;  // metres; the quality's
  float particleScale = 1.0f;   // of each emitter's particle count; the quality's

 private:
  const Outline* OutlineOf(const GameObject& object) const;

  std::unordered_map<const GameObject*, const Outline*> outlined_;
  ParticleSimulator particles_;
  double lastTime_ = -1.0;       // game time of the last frame built, so a redraw moves nothing
  const void* scene_ = nullptr;  // the scene the particles in flight belong to
};

}  // namespace engine
