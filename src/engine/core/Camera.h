// Camera: a view of the scene — the player's eyes, the driving camera, close-up views.
//
// Owns: the view's settings (vertical field of view in degrees, clip planes, depth). It looks
// along its transform's +z with +y up.
// Depends on: Component. The windowed renderer draws through Camera::main(); ray tests and
// the UI's world-space canvases use it headless too.
// Design decision: the enabled camera of an active object with the highest depth is the main
// one (the newest enabled wins a tie), so a scene switches views by enabling and disabling
// cameras, never by telling the renderer.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.1f;
  float farClipPlane = 500.0f;
  int depth = 0;

  // The camera views are drawn through; nullptr when none is enabled.
  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<Camera*>& Enabled();
};

}  // namespace engine
