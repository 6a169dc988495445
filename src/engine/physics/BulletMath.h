// BulletMath: conversions between the game's glm types and Bullet's, for the physics sources.
//
// Owns: nothing. Depends on: Math, Bullet's LinearMath.
// Never: included by game code or by a public physics header (it pulls in Bullet).
// Design decision: plain inline functions rather than a wrapper type, so the conversions stay
// visible at each boundary; cost: a call on every crossing, which the compiler removes.
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine
