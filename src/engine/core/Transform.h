// Transform: where a game object is, and its place in the hierarchy.
//
// Owns: local position, rotation and scale; the parent link and the ordered children.
// Depends on: Math (glm). World poses are computed by walking up the parents; hierarchies in
// this game are shallow, so no cached world matrix is kept (cost: a few multiplications per
// read, no invalidation bugs).
// Never: is added or removed by hand; every game object has exactly one, created with it.
// Conventions: Y up, metres, +z forward; Euler angles in degrees applied z, then x, then y,
// each read back in [0, 360).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world pose (the local one is recomputed); false keeps the
  // local values as they are under the new parent.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;  // IndexOutOfRange when there is no such child
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'; nullptr when not found.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Transform& root();
  bool IsChildOf(const Transform& other) const;  // true for itself too

  // Local pose.
  Vector3 localPosition{0.0f};
  Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale{1.0f};

  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& worldPosition);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& worldRotation);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation);

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;

  // Rotates by Euler angles in degrees about the object's own axes (Space::Self) or the
  // world's axes.
  void Rotate(const Vector3& degrees, Space relativeTo = Space::Self);
  void Translate(const Vector3& offset, Space relativeTo = Space::Self);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vec3::up);

  Vector3 TransformPoint(const Vector3& localPoint) const;
  Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
  Vector3 TransformDirection(const Vector3& localDirection) const;
  glm::mat4 localToWorldMatrix() const;

 private:
  friend class World;
  friend class GameObject;

  void DetachFromParent();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
