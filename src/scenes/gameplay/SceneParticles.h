// SceneParticles: the particle emitters the play scene places - shower water and splashes and
// foam at the wash station, dust behind the ambulance, the glow of its light bar, and the
// sparkles of a finished task.
//
// Depends on: ParticleEmitter (engine/anim), ShelterProps' object helpers.
// Game events switch them through what already shows and hides: an emitter under the wash
// station's water effect runs while the game shows the water; the sparkles burst when the
// completion panel shows.
#pragma once

#include "engine/Engine.h"

namespace shelter {

struct SceneParticles {
  // Water falling from a shower head at `head`, and the splashes where it lands at `landing`.
  static void Shower(Transform& parent, Vector3 head, Vector3 landing);
  // Soap foam bubbling up over an animal's back at `at`.
  static void Foam(Transform& parent, Vector3 at);
  // Dust thrown up behind a wheel at `at` while the vehicle moves.
  static void Dust(Transform& vehicle, Vector3 at);
  // A light's soft glow at `at` (a warning light, a light bar).
  static void Glow(Transform& parent, Vector3 at, glm::vec4 colour);
  // Gold sparkles before the player's eyes each time `shownWith` starts showing.
  static void Sparkles(GameObject& shownWith);
};

}  // namespace shelter
