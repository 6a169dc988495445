/*
 * Turns a listener pose and a source position into a gain for each ear. FromCamera reads the pose,
 * and For takes it with the source, measures the offset between them, and mixes the results of
 * Falloff and Pan into the two gains. No state is kept, so the caller carries the Listener from
 * one call to the other.
 */
#include "engine/audio/SpatialGains.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"

namespace engine {

float SpatialGains::Falloff(float distance, float minDistance, float maxDistance) {
  const float near = std::max(minDistance, 1e-3f);
  const float far = std::max(maxDistance, near + 1e-3f);
  if (distance <= near) return 1.0f;
  if (distance >= far) return 0.0f;
  // With near 1 and far 11, a distance of 6 gives 1/6 * 5/10, about 0.083.
  return near / distance * (far - distance) / (far - near);
}

void SpatialGains::Pan(float pan, float& left, float& right) {
  // Pan -1..1 becomes an angle of 0..pi/2, so the squared gains always sum to 2; pan 0 gives 1 in
  // each ear.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  left = std::numbers::sqrt2_v<float> * std::cos(angle);
  right = std::numbers::sqrt2_v<float> * std::sin(angle);
}

SpatialGains::Listener SpatialGains::FromCamera() {
  Listener listener;
  const Camera* camera = Camera::main();
  if (camera == nullptr) return listener;
  const Transform& transform = camera->transform();
  listener.present = true;
  listener.position = transform.position();
  listener.right = transform.right();
  listener.forward = transform.forward();
  return listener;
}

SpatialGains::Heard SpatialGains::For(const Listener& listener, const Vector3& position,
                                      float spatialBlend, float minDistance, float maxDistance) {
  Heard heard;
  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  if (!listener.present || blend <= 0.0f) return heard;
  const Vector3 offset = position - listener.position;
  heard.spatial = true;
  heard.distance = glm::length(offset);
  // A source on top of the listener has no direction, and dividing by its length would give NaN;
  // pan stays centred.
  if (heard.distance > 1e-4f) {
    const Vector3 toward = offset / heard.distance;
    heard.pan = std::clamp(glm::dot(toward, listener.right), -1.0f, 1.0f);
    const Vector2 flat(glm::dot(toward, listener.right), glm::dot(toward, listener.forward));
    if (glm::length(flat) > 1e-4f) heard.direction = glm::normalize(flat);
  }
  heard.attenuation = Falloff(heard.distance, minDistance, maxDistance);
  float left = 1.0f;
  float right = 1.0f;
  Pan(heard.pan, left, right);
  // Blend 0.5 with attenuation 0.5 and centred pan gives 0.5 + 0.25 = 0.75.
  heard.left = (1.0f - blend) + blend * heard.attenuation * left;
  heard.right = (1.0f - blend) + blend * heard.attenuation * right;
  return heard;
}

}  // namespace engine
