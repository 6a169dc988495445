/*
 * Looks up the current world's InputSystem afresh on every call.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

InputSystem& Input::system() { return InputSystem::Of(World::current()); }

}  // namespace engine
