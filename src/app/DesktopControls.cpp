/*
 * Decides afresh, from the state of the world, who gets the keys, and hands that decision to the
 * focus input as a callback. The tests run in order and the first that fits wins.
 */
#include "app/DesktopControls.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LookArea.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/CarController.h"
#include "interaction/RovaPlayerController.h"

namespace shelter {

engine::FocusInput::Controls ControlsNow(engine::World& world) {
  using Controls = engine::FocusInput::Controls;
  if (engine::Time::timeScale == 0.0) return Controls::Free;
  // Asked before the panel test, so a seated player stays Seated whatever lies under the view's
  // centre.
  if (const auto* player = world.FindObjectOfType<RovaPlayerController>();
      player != nullptr && player->isDocked()) {
    return Controls::Seated;
  }
  const auto* walker = world.FindObjectOfType<engine::FirstPersonController>();
  const auto* car = world.FindObjectOfType<engine::CarController>();
  const bool moving = (walker != nullptr && walker->isActiveAndEnabled()) ||
                      (car != nullptr && car->isActiveAndEnabled());
  if (!moving) return Controls::Free;
  engine::UiSystem& ui = engine::UiSystem::Of(world);
  engine::GameObject* centre = ui.Raycast(ui.screenSize() * 0.5f);
  // Hitting nothing counts as a clear view, as does an object that itself carries a LookArea.
  const bool panel = centre != nullptr && centre->GetComponent<engine::LookArea>() == nullptr;
  return panel ? Controls::Free : Controls::Walking;
}

void InstallDesktopControls(engine::World& world) {
  engine::InputSystem::Of(world);  // collects this frame's keys before the focus reads them
  // The callback keeps a reference to the world, so it must not be called after the world is gone.
  engine::FocusInput::Of(world).controls = [&world] { return ControlsNow(world); };
}

}  // namespace shelter
