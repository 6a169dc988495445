#include "engine/render/ModelSubmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RendererRegistry.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SceneModels.h"

namespace engine {
namespace {

SceneMesh ToSceneMesh(const ModelPrimitive& prim) {
  SceneMesh mesh;
  mesh.skinned = !prim.joints.empty();
  mesh.vertices.resize(prim.positions.size());
  for (std::size_t i = 0; i < prim.positions.size(); ++i) {
    SceneVertex& v = mesh.vertices[i];
    v.position = prim.positions[i];
    v.normal = prim.normals[i];
    if (!prim.uvs.empty()) v.uv = prim.uvs[i];
    if (mesh.skinned) {
      v.joints = prim.joints[i];
      v.weights = prim.weights[i];
    }
  }
  mesh.indices = prim.indices;
  mesh.ComputeBounds();
  // The bind pose's sphere, widened: a posed limb or a lifted tail reaches a little past it.
  if (mesh.skinned) mesh.boundsRadius *= 1.3f;
  return mesh;
}

// The animator and clip player that pose this object: its own, or its nearest parent's.
void PoseSources(const GameObject& object, const Animator*& animator, const Animation*& animation) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    const GameObject& owner = t->gameObject();
    animator = owner.GetComponent<Animator>();
    animation = owner.GetComponent<Animation>();
    if (animator != nullptr || animation != nullptr) return;
  }
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// How far a wheel's tyre reaches from its axle (the node's origin) across the x axis it turns on.
float WheelRadius(const ModelData& model, int mesh) {
  float radius = 0.0f;
  for (const ModelPrimitive& prim : model.meshes[mesh].primitives) {
    for (const glm::vec3& p : prim.positions)
      radius = std::max(radius, glm::length(glm::vec2(p.y, p.z)));
  }
  return radius > 0.05f ? radius : 0.3f;
}

float YawOf(const glm::mat4& world) {
  const glm::vec3 forward(world[2]);
  return std::atan2(forward.x, forward.z);
}

}  // namespace

ModelSubmitter::ModelSubmitter(SceneModels& models, std::string directory)
    : models_(models), library_(std::move(directory)) {}

ModelSubmitter::~ModelSubmitter() { models_.submit = nullptr; }

std::unique_ptr<ModelSubmitter> ModelSubmitter::Install(World& world,
                                                        const std::string& directory) {
  auto submitter = std::make_unique<ModelSubmitter>(world.GetOrAddSystem<SceneModels>(), directory);
  ModelSubmitter* self = submitter.get();
  self->models_.submit = [self](const SkinnedMeshRenderer& renderer, const glm::mat4& at,
                                const SceneDrawItem& style, SceneFrame& frame) {
    return self->Submit(renderer, at, style, frame);
  };
  return submitter;
}

bool ModelSubmitter::Prepare(const std::string& name) { return Find(name) != nullptr; }

const ModelSubmitter::Prepared* ModelSubmitter::Find(const std::string& name) {
  if (auto it = prepared_.find(name); it != prepared_.end()) return it->second.get();
  std::unique_ptr<Prepared> prepared;
  if (std::shared_ptr<const ModelData> model = library_.Get(name)) {
    prepared = std::make_unique<Prepared>();
    prepared->model = model;
    prepared->animal = !model->clips.empty();
    for (std::size_t n = 0; n < model->nodes.size(); ++n) {
      const ModelNode& node = model->nodes[n];
      NodeMotion motion{static_cast<int>(n)};
      if (StartsWith(node.name, "Wheel.F")) {
        motion.motion = Motion::SteeredWheel;
      } else if (StartsWith(node.name, "Wheel")) {
        motion.motion = Motion::Wheel;
      } else if (StartsWith(node.name, "Rotor")) {
        motion.motion = Motion::Rotor;
      }
      if (motion.motion == Motion::None) continue;
      if (node.mesh >= 0) motion.radius = WheelRadius(*model, node.mesh);
      prepared->motions.push_back(motion);
    }
    for (std::size_t n = 0; n < model->nodes.size(); ++n) {
      const ModelNode& node = model->nodes[n];
      if (node.mesh < 0) continue;
      for (const ModelPrimitive& prim : model->meshes[node.mesh].primitives) {
        if (prim.indices.empty()) continue;
        Part part;
        part.node = static_cast<int>(n);
        part.skinned = !prim.joints.empty() && node.skin >= 0;
        part.skin = node.skin;
        if (prim.material >= 0) {
          const ModelMaterial& m = model->materials[prim.material];
          part.material.baseColor = m.baseColor;
          part.material.roughness = m.roughness;
          if (StartsWith(m.name, "Flash")) part.flash = m.name == "FlashRed" ? 2 : 1;
          // Textures go to the renderer once per model, with the mesh that first uses them.
          if (m.texture >= 0) {
            const ModelTexture& t = model->textures[m.texture];
            part.material.baseColorTexture = models_.AddTexture({t.width, t.height, t.rgba, true});
          }
        }
        part.mesh = models_.AddMesh(ToSceneMesh(prim));
        prepared->parts.push_back(part);
      }
    }
  }
  const Prepared* result = prepared.get();
  prepared_.emplace(name, std::move(prepared));
  return result;
}

ModelSubmitter::Shown& ModelSubmitter::ShownFor(const SkinnedMeshRenderer& renderer,
                                                const Prepared& prepared) {
  // Objects gone for good are forgotten now and then, so a long play does not pile them up.
  if (Time::frameCount - sweptFrame_ > 600) {
    sweptFrame_ = Time::frameCount;
    std::erase_if(shown_, [](const auto& entry) {
      return !entry.second.renderer || Time::frameCount - entry.second.lastFrame > 600;
    });
  }
  Shown& shown = shown_[&renderer];
  // A new object at an old one's address, or another model: start afresh.
  if (shown.renderer.get() != &renderer || shown.prepared != &prepared) {
    shown = Shown{};
    shown.renderer = const_cast<SkinnedMeshRenderer*>(&renderer);
    shown.prepared = &prepared;
    shown.lastTime = Time::time;
  }
  return shown;
}

bool ModelSubmitter::Submit(const SkinnedMeshRenderer& renderer, const glm::mat4& world,
                            const SceneDrawItem& style, SceneFrame& frame) {
  const Prepared* prepared = Find(renderer.model);
  // No model: the generated assembly, or nothing when the scene's stand-ins show instead.
  if (prepared == nullptr) return !renderer.standIns.empty();
  const ModelData& model = *prepared->model;
  Shown& shown = ShownFor(renderer, *prepared);

  // Game seconds since this object was last drawn: 0 while time stands still or on a redraw.
  const float seconds = static_cast<float>(std::max(0.0, Time::time - shown.lastTime));
  shown.lastTime = Time::time;
  shown.lastFrame = Time::frameCount;

  if (prepared->animal) {
    const Animator* animator = nullptr;
    const Animation* animation = nullptr;
    PoseSources(renderer.gameObject(), animator, animation);
    const ClipChoice choice =
        shown.chooser.Choose(model, animator, animation, glm::vec3(world[3]), seconds);
    shown.player.Play(model, model.FindClip(choice.clip), choice.rate, choice.loop);
    shown.player.Advance(model, seconds);
    shown.player.Pose(model, pose_, scratch_);
  } else {
    Move(*prepared, shown, world, seconds);
  }
  // The light bar takes turns four times a second while the vehicle drives; parked, it is off.
  const bool driving = shown.speed > 0.5f;
  const int lit = 1 + static_cast<int>(std::fmod(Time::time * 4.0, 2.0));

  // One palette per skin, shared by that skin's parts; rigid parts hang on their node.
  int paletteSkin = -1;
  int firstJoint = 0;
  bool nodesPosed = false;
  for (const Part& part : prepared->parts) {
    SceneMeshItem item;
    item.mesh = part.mesh;
    item.material = part.material;
    if (part.flash != 0) {
      const float glow = driving && part.flash == lit ? 1.0f : 0.3f;
      item.material.baseColor = glm::vec4(glm::vec3(part.material.baseColor) * glow, 1.0f);
    }
    item.rim = style.rim;
    item.rimColor = style.rimColor;
    if (part.skinned) {
      if (paletteSkin != part.skin) {
        firstJoint = static_cast<int>(frame.joints.size());
        pose_.AppendPalette(model, part.skin, nodes_, frame.joints);
        paletteSkin = part.skin;
        nodesPosed = true;
      }
      item.model = world;
      item.firstJoint = firstJoint;
      item.jointCount = static_cast<int>(model.skins[part.skin].joints.size());
    } else {
      if (!nodesPosed) {
        pose_.ModelSpace(model, nodes_);
        nodesPosed = true;
      }
      item.model = world * nodes_[part.node];
    }
    frame.meshes.push_back(item);
  }
  return true;
}

void ModelSubmitter::Move(const Prepared& prepared, Shown& shown, const glm::mat4& world,
                          float seconds) {
  const ModelData& model = *prepared.model;
  pose_.Reset(model);
  // How far and how fast the object went since it was last drawn, and how sharply it turned.
  const glm::vec3 at(world[3]);
  const float yaw = YawOf(world);
  if (shown.placed && seconds > 0.0f) {
    const glm::vec3 step = at - shown.lastPosition;
    const glm::vec3 forward = glm::normalize(glm::vec3(world[2]));
    const float along = glm::dot(glm::vec3(step.x, 0.0f, step.z), forward);
    shown.rolled += along;
    const float now = std::abs(along) / seconds;
    shown.speed += (std::min(now, 60.0f) - shown.speed) * std::min(1.0f, seconds * 8.0f);
    float turn = yaw - shown.lastYaw;
    turn = std::atan2(std::sin(turn), std::cos(turn));
    // Steering that turns the car this much over the distance it went, for a 3 m wheelbase.
    const float target =
        std::abs(along) > 1e-3f ? std::clamp(std::atan(turn * 3.0f / along), -0.55f, 0.55f) : 0.0f;
    shown.steer += (target - shown.steer) * std::min(1.0f, seconds * 6.0f);
  }
  shown.lastPosition = at;
  shown.lastYaw = yaw;
  shown.placed = true;
  shown.spin += seconds * 40.0f;  // rotors: always spinning while shown

  std::vector<NodeTransform>& nodes = pose_.mutableNodes();
  for (const NodeMotion& m : prepared.motions) {
    NodeTransform& node = nodes[static_cast<std::size_t>(m.node)];
    switch (m.motion) {
      case Motion::Wheel:
      case Motion::SteeredWheel: {
        const glm::quat roll = glm::angleAxis(shown.rolled / m.radius, glm::vec3(1, 0, 0));
        const glm::quat steer = m.motion == Motion::SteeredWheel
                                    ? glm::angleAxis(shown.steer, glm::vec3(0, 1, 0))
                                    : glm::quat(1, 0, 0, 0);
        node.rotation = steer * node.rotation * roll;
        break;
      }
      case Motion::Rotor:
        node.rotation = node.rotation * glm::angleAxis(shown.spin, glm::vec3(0, 1, 0));
        break;
      case Motion::None: break;
    }
  }
}

void ModelSubmitter::BeforeFrame(World& world) {
  const RendererRegistry* registry = world.GetSystem<RendererRegistry>();
  if (registry == nullptr) return;
  std::erase_if(switched_, [](const Ref<SkinnedMeshRenderer>& r) { return !r; });
  std::vector<SkinnedMeshRenderer*> loaded;
  for (Renderer* renderer : registry->renderers()) {
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer);
    if (skinned == nullptr || skinned->standIns.empty()) continue;
    if (std::any_of(switched_.begin(), switched_.end(),
                    [skinned](const Ref<SkinnedMeshRenderer>& r) { return r.get() == skinned; })) {
      continue;
    }
    if (Find(skinned->model) != nullptr) loaded.push_back(skinned);
  }
  // Switched after the walk: switching a renderer off takes it out of the registry's list.
  for (SkinnedMeshRenderer* skinned : loaded) {
    for (Ref<Renderer>& standIn : skinned->standIns) {
      if (standIn) standIn->SetEnabled(false);
    }
    switched_.emplace_back(skinned);
  }
}

}  // namespace engine
