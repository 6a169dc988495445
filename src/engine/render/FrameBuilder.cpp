#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/anim/Outline.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/RendererRegistry.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ModelAssembly.h"

namespace engine {
namespace {

MeshKind MeshOf(Primitive primitive) {
  switch (primitive) {
    case Primitive::Cube: return MeshKind::Cube;
    case Primitive::Sphere: return MeshKind::Sphere;
    case Primitive::Capsule: return MeshKind::Capsule;
    case Primitive::Cylinder: return MeshKind::Cylinder;
    case Primitive::Plane: return MeshKind::Plane;
    case Primitive::Quad: return MeshKind::Quad;
  }
  return MeshKind::Cube;
}

bool Has(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

SurfacePattern PatternOf(std::string_view texture) {
  if (texture.empty()) return SurfacePattern::None;
  if (Has(texture, "oot") || Has(texture, "aw") || Has(texture, "rail") || Has(texture, "ath")) {
    return SurfacePattern::Footprints;
  }
  if (Has(texture, "heck") || Has(texture, "ile")) return SurfacePattern::Checker;
  return SurfacePattern::Stripes;
}

}  // namespace

const Outline* FrameBuilder::OutlineOf(const GameObject& object) const {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (auto it = outlined_.find(&t->gameObject()); it != outlined_.end()) return it->second;
  }
  return nullptr;
}

void FrameBuilder::Build(World& world, float aspect, float fieldOfViewSetting, SceneFrame& frame) {
  frame.items.clear();
  frame.time = static_cast<float>(Time::unscaledTime);
  const Camera* camera = Camera::main();
  frame.hasCamera = camera != nullptr;
  if (camera != nullptr) {
    const Transform& eye = camera->transform();
    const glm::mat4 eyeToWorld =
        glm::translate(glm::mat4(1.0f), eye.position()) * glm::mat4_cast(eye.rotation());
    frame.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(eyeToWorld);
    const float fov =
        std::clamp(camera->fieldOfView * fieldOfViewSetting / kDefaultFieldOfView, 1.0f, 170.0f);
    frame.projection = glm::perspective(
        glm::radians(fov), std::max(aspect, 0.01f), std::max(camera->nearClipPlane, 0.001f),
        std::max(camera->farClipPlane, camera->nearClipPlane + 0.01f));
    frame.cameraPosition = eye.position();
    frame.fogEnd = std::min(frame.fogEnd, camera->farClipPlane);
  }

  const RendererRegistry* registry = world.GetSystem<RendererRegistry>();
  if (registry == nullptr || camera == nullptr) return;
  outlined_.clear();
  for (const Outline* outline : registry->outlines()) outlined_[&outline->gameObject()] = outline;

  const float gameTime = static_cast<float>(Time::time);
  for (const Renderer* renderer : registry->renderers()) {
    const GameObject& object = renderer->gameObject();
    SceneDrawItem item;
    if (!renderer->materials.empty()) {
      const Material& material = renderer->materials.front();
      item.color = material.color;
      item.pattern = PatternOf(material.mainTexture);
      item.uvOffset = material.mainTextureOffset;
      item.uvScale = material.mainTextureScale;
    }
    if (const Outline* outline = outlined_.empty() ? nullptr : OutlineOf(object)) {
      item.rim = 1.0f;
      item.rimColor = outline->outlineColor;
    }
    const glm::mat4 model = object.transform().localToWorldMatrix();
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
      ModelAssembly::Append(skinned->model, model, item.color, ModelPose::Of(object), gameTime,
                            item, frame.items);
      continue;
    }
    item.mesh = MeshOf(renderer->mesh);
    item.model = model;
    frame.items.push_back(item);
  }
}

}  // namespace engine
