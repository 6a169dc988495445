// SkinnedMeshRenderer: the renderer of an animal or a person - a generated model assembled from
// primitives, posed by the object's animator and clip player.
//
// Owns: which generated model it shows ("Dog", "Cat", ...).
// Depends on: Renderer (enabled flag, materials, registry); found by GetComponent<Renderer>.
// Never: poses itself; the windowed renderer reads the Animator parameters and Animation clip
// of the object or its parents.
// Design decision: a model is a name the renderer knows how to build, not mesh data: every model
// in the game is made by the project from primitives.
#pragma once

#include <string>
#include <utility>

#include "engine/anim/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  explicit SkinnedMeshRenderer(std::string model) : model(std::move(model)) {}

  std::string model;
};

}  // namespace engine
