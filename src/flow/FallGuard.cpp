/*
 * Checks each frame whether a listed vehicle or the active player is more than fallDepth below
 * groundY, and moves it to the closest inset point of the listed rectangles. With the default 0
 * and 3, a height of -3 is left alone and -3.1 is put back.
 */
#include "flow/FallGuard.h"

#include <limits>

#include "engine/physics/Rigidbody.h"
#include "platform/Log.h"

namespace shelter {

void FallGuard::Update() {
  const float below = groundY - fallDepth;
  for (const Ref<Transform>& vehicle : vehicles) {
    Transform* t = vehicle.get();
    if (t != nullptr && t->position().y < below) PutBack(*t, vehicleLift);
  }
  GameObject* player = GameObject::FindWithTag("Player");
  if (player != nullptr && player->activeInHierarchy() &&
      player->transform().position().y < below) {
    PutBack(player->transform(), 0.05f);
  }
}

Vector2 FallGuard::NearestGround(Vector2 at) const {
  // Stays the answer when no rectangle is listed, so the object is then only raised where it is.
  Vector2 best = at;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Ground& g : grounds) {
    // The midpoint keeps lo from passing hi on a side shorter than two insets: for 0 to 4 with
    // inset 3, both become 2.
    const Vector2 lo = glm::min(g.min + inset, (g.min + g.max) * 0.5f);
    const Vector2 hi = glm::max(g.max - inset, (g.min + g.max) * 0.5f);
    const Vector2 p = glm::clamp(at, lo, hi);
    const float d = glm::length(p - at);
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

void FallGuard::PutBack(Transform& fallen, float lift) {
  const Vector3 from = fallen.position();
  const Vector2 to = NearestGround({from.x, from.z});
  platform::Log::Warning("world: '" + fallen.gameObject().name +
                         "' fell below the ground; put back on the nearest ground");
  fallen.SetPosition(Vector3(to.x, groundY + lift, to.y));
  fallen.SetRotation(EulerToQuaternion(Vector3(0.0f, fallen.eulerAngles().y, 0.0f)));
  if (auto* body = fallen.gameObject().GetComponent<Rigidbody>()) body->Stop();
}

}  // namespace shelter
