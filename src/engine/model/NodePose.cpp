/*
 * Turns a model's rest transforms and clip keys into the matrices used for skinning. Reset sizes
 * the node array and fills it; Sample then overwrites keyed nodes, and BlendTowards mixes in a
 * second pose. AppendPalette runs ModelSpace and picks out one skin's joints. Reset must come
 * first, because Sample skips channels whose node lies outside the array.
 */
#include "engine/model/NodePose.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// The key pair around `time` and how far between them it lies.
void Bracket(const std::vector<float>& times, float time, std::size_t& a, std::size_t& b,
             float& t) {
  // Finds the first key later than `time`: with keys 0, 0.5, 1 and time 0.75, b is 2, a is 1 and t
  // is 0.5.
  const auto upper = std::upper_bound(times.begin(), times.end(), time);
  if (upper == times.begin()) {
    a = b = 0;
    t = 0.0f;
    return;
  }
  if (upper == times.end()) {
    a = b = times.size() - 1;
    t = 0.0f;
    return;
  }
  b = static_cast<std::size_t>(upper - times.begin());
  a = b - 1;
  const float span = times[b] - times[a];
  t = span > 0.0f ? (time - times[a]) / span : 0.0f;
}

// Keys store x, y, z, w, but this glm constructor takes w first.
glm::quat AsQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }

}  // namespace

void NodePose::Reset(const ModelData& model) {
  nodes_.resize(model.nodes.size());
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    nodes_[i] = {model.nodes[i].translation, model.nodes[i].rotation, model.nodes[i].scale};
  }
}

void NodePose::Sample(const ModelClip& clip, float time) {
  for (const ClipChannel& channel : clip.channels) {
    if (channel.node < 0 || static_cast<std::size_t>(channel.node) >= nodes_.size()) continue;
    std::size_t a = 0, b = 0;
    float t = 0.0f;
    Bracket(channel.times, time, a, b, t);
    // With t at zero the mixes below return key a, so a stepped channel holds its value until the
    // next key.
    if (channel.step) t = 0.0f;
    NodeTransform& node = nodes_[channel.node];
    switch (channel.path) {
      case ClipPath::Translation:
        node.translation = glm::mix(glm::vec3(channel.values[a]), glm::vec3(channel.values[b]), t);
        break;
      case ClipPath::Scale:
        node.scale = glm::mix(glm::vec3(channel.values[a]), glm::vec3(channel.values[b]), t);
        break;
      case ClipPath::Rotation:
        node.rotation = glm::slerp(AsQuat(channel.values[a]), AsQuat(channel.values[b]), t);
        break;
    }
  }
}

void NodePose::BlendTowards(const NodePose& other, float weight) {
  const std::size_t n = std::min(nodes_.size(), other.nodes_.size());
  for (std::size_t i = 0; i < n; ++i) {
    NodeTransform& a = nodes_[i];
    const NodeTransform& b = other.nodes_[i];
    a.translation = glm::mix(a.translation, b.translation, weight);
    a.scale = glm::mix(a.scale, b.scale, weight);
    a.rotation = glm::slerp(a.rotation, b.rotation, weight);
  }
}

void NodePose::ModelSpace(const ModelData& model, std::vector<glm::mat4>& out) const {
  out.resize(nodes_.size());
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const NodeTransform& n = nodes_[i];
    // Applied right to left: scale, then rotation, then translation.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), n.translation) *
                            glm::mat4_cast(n.rotation) * glm::scale(glm::mat4(1.0f), n.scale);
    const int parent = model.nodes[i].parent;
    // Reads the parent's finished matrix, so a parent must have a lower index than its children.
    out[i] = parent >= 0 ? out[parent] * local : local;
  }
}

void NodePose::AppendPalette(const ModelData& model, int skin, std::vector<glm::mat4>& nodeMatrices,
                             std::vector<glm::mat4>& out) const {
  if (skin < 0 || static_cast<std::size_t>(skin) >= model.skins.size()) return;
  // Overwrites `nodeMatrices` as scratch, while `out` keeps its earlier entries, so several
  // palettes can share it.
  ModelSpace(model, nodeMatrices);
  const ModelSkin& s = model.skins[skin];
  for (std::size_t j = 0; j < s.joints.size(); ++j) {
    // The inverse bind moves a vertex into the joint's space before the posed joint carries it
    // onward.
    out.push_back(nodeMatrices[s.joints[j]] * s.inverseBind[j]);
  }
}

}  // namespace engine
