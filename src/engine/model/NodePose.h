// NodePose: a model's node transforms at one moment - its rest pose, a clip sampled over it,
// two poses blended - and the joint palette the renderer skins with.
//
// Owns: one translation, rotation and scale per node of one model.
// Depends on: ModelData.
// Never: allocates once sized for a model (the palette's output vector aside), so posing every
// animal every frame makes no garbage.
// Design decision: a clip sets only the nodes it keys; every other node keeps its rest
// transform, so clips made for one body plan play on every model of that plan and a blend
// between two clips never drags a bone one of them does not move.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/model/ModelData.h"

namespace engine {

struct NodeTransform {
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

class NodePose {
 public:
  // Every node at its rest transform.
  void Reset(const ModelData& model);
  // The clip's keyed nodes at `time` seconds (held at the ends); others stay as they are.
  void Sample(const ModelClip& clip, float time);
  // This pose moved `weight` (0..1) of the way to `other` (of the same model).
  void BlendTowards(const NodePose& other, float weight);
  // Each node's matrix in the model's space (nodes are ordered parents first).
  void ModelSpace(const ModelData& model, std::vector<glm::mat4>& out) const;
  // Appends the skin's palette: each joint's model-space matrix times its inverse bind.
  void AppendPalette(const ModelData& model, int skin, std::vector<glm::mat4>& nodeMatrices,
                     std::vector<glm::mat4>& out) const;

  const std::vector<NodeTransform>& nodes() const { return nodes_; }
  // For procedural motion over the rest pose (a vehicle's wheels, a drone's rotors).
  std::vector<NodeTransform>& mutableNodes() { return nodes_; }

 private:
  std::vector<NodeTransform> nodes_;
};

}  // namespace engine
