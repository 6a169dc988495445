#include "scenes/gameplay/DroneParcel.h"

#include <algorithm>

namespace shelter {

void DroneParcel::OnEnable() {
  falling_ = false;
  if (shown) shown->SetActive(true);
}

void DroneParcel::LateUpdate() {
  if (!director || !drone) return;
  const double head = director->time();
  // Carried: under the drone, as it flies in.
  if (head < release) {
    falling_ = false;
    if (shown) shown->SetActive(true);
    transform().SetPosition(drone->position() + hang);
    return;
  }
  // Let go: it falls, faster and faster, onto the delivered box's spot.
  if (!falling_) {
    falling_ = true;
    from_ = transform().position();
    to_ = Landing();
  }
  const float t = static_cast<float>(std::clamp((head - release) / fall, 0.0, 1.0));
  const Vector3 at = from_ + (to_ - from_) * Vector3(t, t * t, t);
  transform().SetPosition(at);
  if (t >= 1.0f && shown && shown->activeSelf()) shown->SetActive(false);
}

Vector3 DroneParcel::Landing() const {
  for (const Ref<GameObject>& box : boxes) {
    if (box && box->activeInHierarchy()) return box->transform().position();
  }
  const Vector3 below = transform().position();
  return Vector3(below.x, groundY, below.z);
}

}  // namespace shelter
