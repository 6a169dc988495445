// Animationtexture: scrolls the main texture of its renderer's first material at
// `Animationspeed` per second of game time (water, conveyor belts).
//
// Who calls it: the engine only, after all per-frame work (LateUpdate).
// Depends on: engine Renderer and Material ("_MainTex").
// Never: stops counting: the offset keeps advancing while the renderer is disabled and is
// written only while it is enabled, so a renderer shown again jumps to where it would be.
#pragma once

#include "engine/Engine.h"

namespace shelter {

class Animationtexture : public Component {
 public:
  Vector2 Animationspeed{0.0f};  // texture units per second
  Vector2 uvOffset{0.0f};        // run-time

  void LateUpdate() override;
};

}  // namespace shelter
