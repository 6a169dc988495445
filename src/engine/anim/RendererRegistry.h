// RendererRegistry: the renderers, outlines and particle emitters that show now, in the order they
// appeared.
//
// Owns: three lists of raw pointers. A Renderer, Outline or ParticleEmitter adds itself in OnEnable
// and removes itself in OnDisable, which the world also calls before destroying it, so no pointer
// outlives its component. Depends on: World (one registry per world, as a WorldSystem). Never:
// calls game code, so its lists are never changed while they are walked by the drawing. Design
// decision: listing on enable instead of searching the objects each frame keeps the windowed draw
// proportional to what shows; the cost is a linear erase on disable.
#pragma once

#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Outline;
class ParticleEmitter;
class Renderer;

class RendererRegistry : public WorldSystem {
 public:
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Add(Outline& outline);
  void Remove(Outline& outline);
  void Add(ParticleEmitter& emitter);
  void Remove(ParticleEmitter& emitter);

  const std::vector<Renderer*>& renderers() const { return renderers_; }
  const std::vector<Outline*>& outlines() const { return outlines_; }
  const std::vector<ParticleEmitter*>& emitters() const { return emitters_; }

 private:
  std::vector<Renderer*> renderers_;
  std::vector<Outline*> outlines_;
  std::vector<ParticleEmitter*> emitters_;
};

}  // namespace engine
