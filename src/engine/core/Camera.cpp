/*
 * Tracks enabled cameras in one process-wide list and scans it for the main one.
 */
#include "engine/core/Camera.h"

#include <algorithm>

namespace engine {

std::vector<Camera*>& Camera::Enabled() {
  static std::vector<Camera*> enabled;
  return enabled;
}

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* camera : Enabled()) {
    // List order is enabling order, which >= relies on for ties.
    if (best == nullptr || camera->depth >= best->depth) best = camera;
  }
  return best;
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
