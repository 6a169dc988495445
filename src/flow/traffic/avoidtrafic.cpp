/*
 * The player's trigger enter and exit hold and release a car's mover, while `walk` tells whether
 * the car counts as driving.
 */
#include "flow/traffic/avoidtrafic.h"

#include "engine/physics/Collider.h"
#include "engine/spline/SplineMover.h"
#include "flow/traffic/playhorn.h"

namespace shelter {

namespace {
constexpr std::string_view kPlayerTag = "Player";
}  // namespace

void avoidtrafic::Start() { walk = true; }

void avoidtrafic::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  // Looked up again on each entry, and before stop1, so the horn is sounded first and the car held
  // after.
  horn = GameObject::Find("horn");
  Ref<playhorn>(horn->GetComponent<playhorn>())->playhorn1();
  stop1();
}

void avoidtrafic::OnTriggerExit(Collider& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  walk = true;
  play1();
}

void avoidtrafic::stop1() {
  walk = false;
  Ref<SplineMover>(car->GetComponent<SplineMover>())->Pause(0.0f);
}

// Leaves `walk` alone, unlike stop1, so a caller must set it first, as OnTriggerExit does.
void avoidtrafic::play1() { Ref<SplineMover>(car->GetComponent<SplineMover>())->Resume(); }

}  // namespace shelter
