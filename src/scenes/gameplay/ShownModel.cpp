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
  for (GameObject* standIn : standIns) {
    if (auto* r = standIn->GetComponent<Renderer>()) renderer.standIns.emplace_back(*r);
  }
  return shown;
}

}  // namespace shelter
