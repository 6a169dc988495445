#include "engine/render/ModelSubmitter.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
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
  if (prepared == nullptr) return false;
  const ModelData& model = *prepared->model;
  Shown& shown = ShownFor(renderer, *prepared);

  // Game seconds since this object was last drawn: 0 while time stands still or on a redraw.
  const float seconds = static_cast<float>(std::max(0.0, Time::time - shown.lastTime));
  shown.lastTime = Time::time;
  shown.lastFrame = Time::frameCount;

  const Animator* animator = nullptr;
  const Animation* animation = nullptr;
  PoseSources(renderer.gameObject(), animator, animation);
  const ClipChoice choice =
      shown.chooser.Choose(model, animator, animation, glm::vec3(world[3]), seconds);
  shown.player.Play(model, model.FindClip(choice.clip), choice.rate, choice.loop);
  shown.player.Advance(model, seconds);
  shown.player.Pose(model, pose_, scratch_);

  // One palette per skin, shared by that skin's parts; rigid parts hang on their node.
  int paletteSkin = -1;
  int firstJoint = 0;
  bool nodesPosed = false;
  for (const Part& part : prepared->parts) {
    SceneMeshItem item;
    item.mesh = part.mesh;
    item.material = part.material;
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

}  // namespace engine
