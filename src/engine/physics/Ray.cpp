/*
 * Turns points on the view into rays: a pixel becomes a viewport point, then a direction on a
 * plane one unit ahead of the camera, which the constructor normalises.
 */
#include "engine/physics/Ray.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Ray::Ray(const Vector3& from, const Vector3& towards) : origin(from) {
  const float length = glm::length(towards);
  // A zero vector has no direction and would divide by zero, so it becomes forward.
  direction = length > 0.0f ? towards / length : Vec3::forward;
}

Ray Ray::ViewportPointToRay(const Transform& camera, float verticalFovDegrees, float aspect,
                            const Vector2& viewportPoint) {
  const float halfHeight = std::tan(glm::radians(verticalFovDegrees) * 0.5f);
  // With a 90 degree field and aspect 2, halfHeight is 1, so viewport (1, 0.5) gives x = 2, y = 0.
  const float x = (viewportPoint.x * 2.0f - 1.0f) * halfHeight * aspect;
  const float y = (viewportPoint.y * 2.0f - 1.0f) * halfHeight;
  return Ray(camera.position(), camera.rotation() * Vector3(x, y, 1.0f));
}

Ray Ray::ScreenPointToRay(const Transform& camera, float verticalFovDegrees,
                          const Vector2& screenSize, const Vector2& screenPoint) {
  const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
  const Vector2 viewport =
      screenSize.x > 0.0f && screenSize.y > 0.0f ? screenPoint / screenSize : Vector2(0.5f, 0.5f);
  return ViewportPointToRay(camera, verticalFovDegrees, aspect, viewport);
}

}  // namespace engine
