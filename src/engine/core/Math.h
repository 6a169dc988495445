// Math: the vector and rotation types game code uses, on glm.
//
// Y is up, units are metres, +z is forward and +x is right. Euler angles are degrees, applied
// z, then x, then y; a positive y rotation turns clockwise seen from above.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

namespace Vec3 {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
}  // namespace Vec3

// The rotation for Euler angles in degrees (z first, then x, then y).
Quaternion EulerToQuaternion(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360), of a rotation; the inverse of EulerToQuaternion.
Vector3 QuaternionToEuler(const Quaternion& rotation);

float Clamp(float value, float low, float high);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float MoveTowards(float current, float target, float maxDelta);
bool Approximately(float a, float b);

}  // namespace engine
