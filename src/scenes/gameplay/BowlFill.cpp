/*
 * Drains a bowl's level while a listed animal eats or drinks within reach, and poses the contents
 * to match. Each update tests the eaters, takes off that frame's share of a meal, then shows the
 * result; a refill jumps straight back to full.
 */
#include "scenes/gameplay/BowlFill.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace shelter {

namespace {
bool Eating(const Animator& animator) {
  if (animator.HasParameter("CanEat") && animator.GetBool("CanEat")) return true;
  return animator.HasParameter("IsDrinking") && animator.GetBool("IsDrinking");
}
}  // namespace

void BowlFill::Refill() {
  level = 1.0f;
  Show();
}

bool BowlFill::BeingEaten() const {
  const Vector3 bowl = transform().position();
  for (const Ref<Animator>& eater : eaters) {
    if (!eater || !eater->gameObject().activeInHierarchy() || !Eating(*eater)) continue;
    // Height is left out, so only the distance across the floor counts.
    const Vector3 d = eater->transform().position() - bowl;
    // One eater is enough: two at the bowl empty it no faster.
    if (d.x * d.x + d.z * d.z <= kReach * kReach) return true;
  }
  return false;
}

void BowlFill::Update() {
  if (level > 0.0f && BeingEaten()) {
    level = std::max(0.0f, level - static_cast<float>(Time::deltaTime) / kMealSeconds);
  }
  Show();
}

void BowlFill::Show() {
  if (!contents) return;
  // Where the full contents sit, taken the first time: the scene places them full.
  if (!placed_) {
    rest_ = contents->localPosition;
    placed_ = true;
  }
  // At level 0.5 the contents sit 0.04 below rest and are 0.925 wide.
  contents->localPosition = rest_ - Vector3(0.0f, (1.0f - level) * kSink, 0.0f);
  const float width = kNarrow + (1.0f - kNarrow) * level;
  contents->localScale = Vector3(width, 1.0f, width);
  const bool shown = level > 0.0f;
  if (contents->gameObject().activeSelf() != shown) contents->gameObject().SetActive(shown);
}

}  // namespace shelter
