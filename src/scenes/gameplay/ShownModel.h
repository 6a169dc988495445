// ShownModel: puts a loaded model (a vehicle, the drone) on a scene object, with the primitive
// shapes the scene built for it as its stand-ins.
//
// Who calls it: the scene builders of the ambulance, the traffic cars and the drone. The model
// draws in the window once its file loads, and its stand-ins are switched off; headless, or
// without the file, the shapes show as they always did. Colliders are never touched.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace shelter {

class ShownModel {
 public:
  // A child "Model" of `parent` at world position `at`, turned `yaw` degrees, showing
  // assets/models/<model>.glb in place of the renderers of `standIns` (a stand-in without a
  // renderer of its own, a solid block, stands in with its children's shapes).
  static engine::GameObject& Attach(engine::Transform& parent, engine::Vector3 at, float yaw,
                                    const std::string& model,
                                    const std::vector<engine::GameObject*>& standIns);
};

}  // namespace shelter
