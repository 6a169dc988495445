#include "scenes/gameplay/ShownModel.h"

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Functions.h"
#include "engine/core/Transform.h"

namespace shelter {

using namespace engine;

GameObject& ShownModel::Attach(Transform& parent, Vector3 at, float yaw, const std::string& model,
                               const std::vector<GameObject*>& standIns) {
  GameObject& shown = CreateGameObject("Model", &parent);
  shown.transform().SetPosition(at);
  shown.transform().SetRotation(parent.rotation() * EulerToQuaternion(Vector3(0.0f, yaw, 0.0f)));
  auto& renderer = shown.AddComponent<SkinnedMeshRenderer>(model);
  // A stand-in's own renderer, or its drawn shape's (a solid block draws in a child); never
  // another model hung on it.
  const auto standsIn = [&renderer](GameObject& object) {
    auto* r = object.GetComponent<Renderer>();
    if (r == nullptr || dynamic_cast<SkinnedMeshRenderer*>(r) != nullptr) return false;
    renderer.standIns.emplace_back(*r);
    return true;
  };
  for (GameObject* standIn : standIns) {
    if (standsIn(*standIn)) continue;
    for (Transform* child : standIn->transform().children()) standsIn(child->gameObject());
  }
  return shown;
}

}  // namespace shelter
