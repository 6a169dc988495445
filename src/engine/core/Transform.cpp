/*
 * Stores each pose as local values relative to the parent and derives world values on demand by
 * recursing up parent_. World setters go the other way: they convert the given value into the
 * parent's space and store only the local part. The parent pointer and the parent's children_ list
 * are two ends of one link, so they change together. After a relink SetParent tells the World,
 * which updates scene membership and active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/ScriptError.h"
#include "engine/core/World.h"

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

// Cuts both ends of the link and leaves the local pose alone. It does not notify the World;
// SetParent does that once the new link is in place.
void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf counts the transform itself, so this also refuses to make an object its own parent.
  // A cycle would make the walks up parent_ endless.
  if (newParent != nullptr && newParent->IsChildOf(*this)) {
    throw ScriptError("SetParent: '" + name() + "' cannot become a child of its own descendant '" +
                      newParent->name() + "'");
  }
  // Read before the relink: the pose is computed through the old parent, and OnParentChanged
  // compares the old active state with the new one.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();

  DetachFromParent();
  parent_ = newParent;
  if (parent_ != nullptr) parent_->children_.push_back(this);

  if (worldPositionStays) {
    SetPositionAndRotation(worldPosition, worldRotation);
    // Component by component: a world scale of 6 under a parent scale of 2 becomes a local scale
    // of 3.
    const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3::one;
    localScale = worldScale / parentScale;
  }
  gameObject().world().OnParentChanged(gameObject(), wasActive);
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw IndexOutOfRange(index, children_.size());
  return *children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  // For "a/b/c" the head is "a" and the child searches for "b/c". When a matching child lacks the
  // rest, the loop goes on to later siblings of the same name.
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The size is taken after the removal: of 3 siblings 2 remain, so any index from 2 up inserts at
  // the end and a negative one at the front. SetAsLastSibling relies on this.
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

Vector3 Transform::localEulerAngles() const { return QuaternionToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  localRotation = EulerToQuaternion(degrees);
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(glm::mat4(1.0f), localScale);
  return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  return parent_ != nullptr ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& worldPosition) {
  localPosition =
      parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
  // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing keeps
  // rounding errors from building up over repeated turns.
  localRotation = parent_ != nullptr
                      ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation)
                      : glm::normalize(worldRotation);
}

Vector3 Transform::eulerAngles() const { return QuaternionToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }

Vector3 Transform::lossyScale() const {
  return parent_ != nullptr ? parent_->lossyScale() * localScale : localScale;
}

void Transform::SetPositionAndRotation(const Vector3& worldPosition,
                                       const Quaternion& worldRotation) {
  SetPosition(worldPosition);
  SetRotation(worldRotation);
}

Vector3 Transform::forward() const { return rotation() * Vec3::forward; }
Vector3 Transform::right() const { return rotation() * Vec3::right; }
Vector3 Transform::up() const { return rotation() * Vec3::up; }

void Transform::Rotate(const Vector3& degrees, Space relativeTo) {
  const Quaternion turn = EulerToQuaternion(degrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the other branch multiplies the
    // world rotation on the left to turn about the world's.
    localRotation = glm::normalize(localRotation * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
  // A Self offset is rotated but not scaled, so its length is in world units.
  SetPosition(position() + (relativeTo == Space::Self ? rotation() * offset : offset));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  const Vector3 direction = worldTarget - position();
  // A target at this position gives no direction to normalize, so the rotation stays as it is.
  if (glm::length(direction) < 1e-6f) return;
  // quatLookAtLH looks along +z, as this engine's forward does.
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
  const Vector3 point = localRotation * (localScale * localPoint) + localPosition;
  return parent_ != nullptr ? parent_->TransformPoint(point) : point;
}

// Undoes the ancestors first, from the root down, then this transform's own steps in reverse. With
// position 1, scale 2 and no rotation, TransformPoint maps 1 to 3 and this maps 3 back to (3 - 1)
// / 2 = 1. Scale components must be nonzero.
Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
  const Vector3 inParent =
      parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
  return (glm::inverse(localRotation) * (inParent - localPosition)) / localScale;
}

Vector3 Transform::TransformDirection(const Vector3& localDirection) const {
  return rotation() * localDirection;
}

}  // namespace engine
