/*
 * Puts the modifier on the list mesh builds read, and takes it off again.
 */
#include "engine/nav/NavMeshModifier.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

void NavMeshModifier::OnEnable() { world().GetOrAddSystem<NavMeshSystem>().Add(*this); }

void NavMeshModifier::OnDisable() {
  // Without a system there is no list to leave.
  if (NavMeshSystem* system = world().GetSystem<NavMeshSystem>()) system->Remove(*this);
}

}  // namespace engine
