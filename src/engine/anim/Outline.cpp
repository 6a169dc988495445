/*
 * Lists the outline in its world's registry while enabled, creating the registry on first need.
 */
#include "engine/anim/Outline.h"

#include "engine/anim/RendererRegistry.h"
#include "engine/core/World.h"

namespace engine {

void Outline::OnEnable() { world().GetOrAddSystem<RendererRegistry>().Add(*this); }
void Outline::OnDisable() { world().GetOrAddSystem<RendererRegistry>().Remove(*this); }

}  // namespace engine
