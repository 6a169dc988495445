/*
 * Enable and disable hooks that put the emitter on its own world's registry and take it off again.
 */
#include "engine/anim/ParticleEmitter.h"

#include "engine/anim/RendererRegistry.h"
#include "engine/core/World.h"

namespace engine {

void ParticleEmitter::OnEnable() { world().GetOrAddSystem<RendererRegistry>().Add(*this); }
void ParticleEmitter::OnDisable() { world().GetOrAddSystem<RendererRegistry>().Remove(*this); }

}  // namespace engine
