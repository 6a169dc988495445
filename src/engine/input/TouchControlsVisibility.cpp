/*
 * Polls the input system each frame and, only when the answer differs from the remembered state,
 * walks the whole subtree below its object to switch the graphics there.
 */
#include "engine/input/TouchControlsVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

void SwitchGraphics(Transform& node, bool on) {
  for (Graphic* graphic : node.gameObject().GetComponents<Graphic>()) graphic->SetEnabled(on);
  for (Transform* child : node.children()) SwitchGraphics(*child, on);
}

}  // namespace

void TouchControlsVisibility::Update() {
  const bool wanted = !InputSystem::Of(world()).desktopInputInUse();
  if (wanted != shown_) Apply(wanted);
}

// Starts at the children, so a graphic on this component's own object keeps its state.
void TouchControlsVisibility::Apply(bool shown) {
  shown_ = shown;
  for (Transform* child : transform().children()) SwitchGraphics(*child, shown);
}

}  // namespace engine
