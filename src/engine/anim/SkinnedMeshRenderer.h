// SkinnedMeshRenderer: the renderer of a loaded model - an animal, a vehicle, the drone - posed
// by the object's animator and clip player.
//
// Owns: which model it shows (the file assets/models/<model>.glb, "dog_luna", "ambulance"), and
// the primitive renderers that stand in for it where the model cannot be drawn.
// Depends on: Renderer (enabled flag, materials, registry); found by GetComponent<Renderer>.
// Never: poses itself or reads a file; the windowed renderer reads the Animator parameters and
// Animation clip of the object or its parents, and loads the model.
// Design decision: without a loaded model (a missing or damaged file) an animal is drawn as the
// generated assembly its name names ("dog...", "cat..."); a renderer with stand-ins shows those
// instead, and the windowed renderer switches them off while the model draws. Headless runs
// load nothing and leave every stand-in as the scene made it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/core/Ref.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  explicit SkinnedMeshRenderer(std::string model) : model(std::move(model)) {}

  std::string model;
  std::vector<Ref<Renderer>> standIns;
};

}  // namespace engine
