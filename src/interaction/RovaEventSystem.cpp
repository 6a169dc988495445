/*
 * Asks for both world facilities in Awake, the UI first, and keeps neither result.
 */
#include "interaction/RovaEventSystem.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace shelter {

void RovaEventSystem::Awake() {
  UiSystem::Of(world());
  InputSystem::Of(world());
}

}  // namespace shelter
