/*
 * Rebuilds a SceneFrame from the world: view and projection from the main camera, then a pass over
 * the registry's renderers, then the particles. Each renderer's material, outline and transform go
 * into a draw item, which is then handed to the loaded models, expanded by ModelAssembly or pushed
 * as a single primitive. The map of outlined objects is refilled before the renderers are read,
 * while the last time and scene carry over so that particles can move on between frames.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cctype>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/anim/Outline.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/RendererRegistry.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ModelAssembly.h"
#include "engine/render/SceneModels.h"
#include "engine/render/TextMatch.h"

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
  // With no default in the switch, a compiler can warn about an enumerator left out; a value that
  // matches no case becomes a cube.
  return MeshKind::Cube;
}

bool Has(std::string_view text, std::string_view word) {
  return text.find(word) != std::string_view::npos;
}

SurfaceTexture SurfaceOf(std::string_view texture) {
  struct Word {
    const char* word;
    SurfaceTexture surface;
  };
  static constexpr Word kWords[] = {
      {"grass", SurfaceTexture::Grass},     {"lawn", SurfaceTexture::Grass},
      {"ground", SurfaceTexture::Ground},   {"dirt", SurfaceTexture::Ground},
      {"soil", SurfaceTexture::Ground},     {"road", SurfaceTexture::Road},
      {"asphalt", SurfaceTexture::Road},    {"gravel", SurfaceTexture::Gravel},
      {"tile", SurfaceTexture::Tiles},      {"paving", SurfaceTexture::Paving},
      {"pavement", SurfaceTexture::Paving}, {"wall", SurfaceTexture::Wall},
      {"plaster", SurfaceTexture::Wall},    {"roof", SurfaceTexture::Roof},
      {"wood", SurfaceTexture::Wood},       {"plank", SurfaceTexture::Wood},
  };
  // The first table entry found in the name wins, not the first word of the name: "road_grass" is
  // Grass, as grass stands earlier in the table.
  for (const Word& w : kWords) {
    if (ContainsIgnoringCase(texture, w.word)) return w.surface;
  }
  return SurfaceTexture::None;
}

SurfacePattern PatternOf(std::string_view texture) {
  if (texture.empty()) return SurfacePattern::None;
  // Has is case-sensitive, so the fragments leave out the first letter: "oot" is found in both
  // "Foot" and "foot".
  if (Has(texture, "oot") || Has(texture, "aw") || Has(texture, "rail") || Has(texture, "ath")) {
    return SurfacePattern::Footprints;
  }
  if (Has(texture, "heck") || Has(texture, "ile")) return SurfacePattern::Checker;
  return SurfacePattern::Stripes;
}

}  // namespace

const Outline* FrameBuilder::OutlineOf(const GameObject& object) const {
  // Starts at the object itself, so the nearest outline wins over one further up; needs outlined_
  // filled by Build.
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
    // Only position and rotation go in, so a scaled camera object does not stretch the view.
    const glm::mat4 eyeToWorld =
        glm::translate(glm::mat4(1.0f), eye.position()) * glm::mat4_cast(eye.rotation());
    // A point 5 ahead of the eye is at z = 5 after the inverse and at -5 after the mirror, and GL
    // looks along -z.
    frame.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(eyeToWorld);
    // A camera at 40 with the setting at 90 gives 40 * 90 / 60 = 60 degrees; the clamp keeps the
    // angle within what a perspective projection can take.
    const float fov =
        std::clamp(camera->fieldOfView * fieldOfViewSetting / kDefaultFieldOfView, 1.0f, 170.0f);
    frame.projection = glm::perspective(
        glm::radians(fov), std::max(aspect, 0.01f), std::max(camera->nearClipPlane, 0.001f),
        std::max(camera->farClipPlane, camera->nearClipPlane + 0.01f));
    frame.cameraPosition = eye.position();
    frame.nearPlane = std::max(camera->nearClipPlane, 0.001f);
    frame.farPlane = std::max(camera->farClipPlane, camera->nearClipPlane + 0.01f);
    // Fog is complete at the draw distance (or the camera's far plane) and begins at about a fifth
    // of it; set afresh each frame, since the quality can change the distance.
    frame.fogEnd = std::min(camera->farClipPlane, drawDistance);
    frame.fogStart = frame.fogEnd * 0.22f;
  }
  frame.meshes.clear();
  frame.joints.clear();
  frame.particles.clear();

  const RendererRegistry* registry = world.GetSystem<RendererRegistry>();
  // The lists were cleared above, so without a camera or registry they stay empty rather than
  // showing the last frame's items.
  if (registry == nullptr || camera == nullptr) return;
  SceneModels* models = world.GetSystem<SceneModels>();
  frame.models = models;
  outlined_.clear();
  for (const Outline* outline : registry->outlines()) outlined_[&outline->gameObject()] = outline;

  const float gameTime = static_cast<float>(Time::time);
  for (const Renderer* renderer : registry->renderers()) {
    const GameObject& object = renderer->gameObject();
    SceneDrawItem item;
    if (!renderer->materials.empty()) {
      const Material& material = renderer->materials.front();
      item.color = material.color;
      item.texture = SurfaceOf(material.mainTexture);
      if (item.texture == SurfaceTexture::None) item.pattern = PatternOf(material.mainTexture);
      item.uvOffset = material.mainTextureOffset;
      item.uvScale = material.mainTextureScale;
    }
    if (const Outline* outline = outlined_.empty() ? nullptr : OutlineOf(object)) {
      item.rim = 1.0f;
      item.rimColor = outline->outlineColor;
    }
    const glm::mat4 model = object.transform().localToWorldMatrix();
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
      // A loaded model when the model side has one for it, else the generated assembly.
      if (models != nullptr && models->submit && models->submit(*skinned, model, item, frame)) {
        // submit returned true, so the loaded model stands for this renderer and the generated one
        // must not be added as well.
        continue;
      }
      ModelAssembly::Append(skinned->model, model, item.color, ModelPose::Of(object), gameTime,
                            item, frame.items);
      continue;
    }
    item.mesh = MeshOf(renderer->mesh);
    item.model = model;
    frame.items.push_back(item);
  }

  // Particles move on real time, so the sparkles of a finished level fly while game time
  // stands still; a redraw without a new frame moves nothing.
  const double now = Time::unscaledTime;
  // lastTime_ starts at -1, so the first frame steps by 0 instead of by all the time since the
  // start.
  const float step = lastTime_ < 0.0 ? 0.0f : static_cast<float>(now - lastTime_);
  lastTime_ = now;
  // A new scene: what was in the air flew in the old one.
  if (&world.activeScene() != scene_) particles_.Forget();
  // Only the address is compared, and it is never read through; it starts as null, so the first
  // build calls Forget too.
  scene_ = &world.activeScene();
  particles_.Step(*registry, step, particleScale, frame.particles);
}

}  // namespace engine
