/*
 * Turns the player's movement into step sounds. Awake finds or adds the audio source and loads the
 * clips by surface; LateUpdate then adds up the distance covered along the floor, and at a full
 * stride asks SurfaceAt for the ground and has Step play a clip. Awake must run first, since Step
 * indexes the lists it fills.
 */
#include "scenes/sound/Footsteps.h"

#include <cmath>

#include "scenes/SceneSounds.h"

namespace shelter {

namespace {

constexpr std::array<const char*, 5> kSurfaceNames{"Grass", "Gravel", "Road", "Floor", "Wood"};

}  // namespace

std::string Footsteps::ClipName(Surface surface, int variant) {
  return std::string(SceneSounds::kFootstep) + kSurfaceNames[static_cast<std::size_t>(surface)] +
         std::to_string(variant);
}

Surface Footsteps::SurfaceAt(const Vector3& position) const {
  Surface found = defaultSurface;
  float smallest = INFINITY;
  for (const Zone& zone : zones) {
    const Vector3 half = zone.size * 0.5f;
    const Vector3 d = position - zone.centre;
    const bool inside = std::abs(d.x) <= half.x && std::abs(d.z) <= half.z && d.y >= -half.y &&
                        d.y <= half.y + 2.0f;
    const float area = zone.size.x * zone.size.z;
    // The area is the plan only, without height. Of zones with equal area the one listed first
    // wins, as the test is strict.
    if (inside && area < smallest) {
      smallest = area;
      found = zone.surface;
    }
  }
  return found;
}

void Footsteps::Awake() {
  if (!source) source = GetComponent<AudioSource>();
  if (!source) source = gameObject().AddComponent<AudioSource>();
  for (std::size_t s = 0; s < clips_.size(); ++s) {
    for (int v = 1; v <= kVariants; ++v) {
      clips_[s].push_back(SceneSounds::Clip(ClipName(static_cast<Surface>(s), v)));
    }
  }
}

void Footsteps::LateUpdate() {
  const Vector3 now = transform().position();
  const double dt = Time::deltaTime;
  // The first frame has no earlier place to measure from, and a frame of no time would divide by
  // zero; movement in such frames is dropped.
  if (!placed_ || dt <= 0.0) {
    placed_ = true;
    last_ = now;
    return;
  }
  const Vector3 moved = now - last_;
  last_ = now;
  const float across = std::sqrt(moved.x * moved.x + moved.z * moved.z);
  const auto speed = static_cast<float>(across / dt);
  const auto climb = static_cast<float>(std::abs(moved.y) / dt);
  if (speed < standBelow || climb > 1.5f || speed > 30.0f) {
    // Standing, in the air, or carried far in one frame (a docking move, a teleport): the next
    // step comes a whole stride after moving on again, except the first, which comes soon.
    travelled_ = std::min(travelled_, walkStride * 0.6f);
    return;
  }
  const bool running = speed > runAbove;
  travelled_ += across;
  const float stride = running ? runStride : walkStride;
  if (travelled_ >= stride) {
    // The remainder is kept so the rhythm stays even: 0.85 m walked at a 0.8 m stride leaves 0.05
    // m.
    travelled_ -= stride;
    Step(SurfaceAt(now), running);
  }
}

void Footsteps::Step(Surface surface, bool running) {
  const auto& variants = clips_[static_cast<std::size_t>(surface)];
  // Never the same variant twice in a row.
  int variant = Random::Range(0, lastVariant_ < 0 ? kVariants : kVariants - 1);
  // Steps over the last variant: after 1 the draw is 0 or 1, and 1 becomes 2.
  if (lastVariant_ >= 0 && variant >= lastVariant_) ++variant;
  lastVariant_ = variant;
  source->pitch = running ? runPitch : 1.0f;
  source->PlayOneShot(variants[static_cast<std::size_t>(variant)],
                      running ? runVolume : walkVolume);
  ++steps_;
  lastSurface_ = surface;
  lastRun_ = running;
}

}  // namespace shelter
