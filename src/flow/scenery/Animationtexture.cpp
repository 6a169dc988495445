/*
 * Adds speed times frame time to the offset: 0.5 units per second over a 0.02 second frame adds
 * 0.01.
 */
#include "flow/scenery/Animationtexture.h"

#include "engine/anim/Renderer.h"

namespace shelter {

void Animationtexture::LateUpdate() {
  uvOffset += Animationspeed * static_cast<float>(Time::deltaTime);
  Ref<Renderer> renderer = GetComponent<Renderer>();
  if (renderer->enabled()) renderer->material().SetTextureOffset("_MainTex", uvOffset);
}

}  // namespace shelter
