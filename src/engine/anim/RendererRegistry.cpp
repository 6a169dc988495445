/*
 * Keeps three pointer lists in the order of enabling. Adding a listed pointer or removing an
 * absent one changes nothing.
 */
#include "engine/anim/RendererRegistry.h"

#include <algorithm>

namespace engine {
namespace {

template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
  // Compares addresses, so a repeated Add keeps the item's first place and one Remove still
  // unlists it.
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace

void RendererRegistry::Add(Renderer& renderer) { AddOnce(renderers_, renderer); }
void RendererRegistry::Remove(Renderer& renderer) { std::erase(renderers_, &renderer); }
void RendererRegistry::Add(Outline& outline) { AddOnce(outlines_, outline); }
void RendererRegistry::Remove(Outline& outline) { std::erase(outlines_, &outline); }
void RendererRegistry::Add(ParticleEmitter& emitter) { AddOnce(emitters_, emitter); }
void RendererRegistry::Remove(ParticleEmitter& emitter) { std::erase(emitters_, &emitter); }

}  // namespace engine
