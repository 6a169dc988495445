// FocusInput: the keys, D-pad and stick that move the UI focus - arrows and the stick (through
// the "Horizontal" / "Vertical" axes), Tab and Shift+Tab, Enter / Space or the pad's A to
// activate, Esc, or Backspace / Q (the pad's B) where no player listens to them, to go back.
//
// Owns: the held direction and its repeat clock.
// Depends on: InputSystem (this frame's keys and axes, collected just before), FocusNavigator.
// Never: acts while the player walks: the same keys walk, jump and open the kit's menu then.
// Seated at a screen (the office computer) the player's kit still reads Backspace / Q as its
// close key and Tab as its menu key, so there the arrows, the D-pad and the stick move the
// focus and only Esc goes back. `controls` says which (the game installs it;
// without one every key navigates).
// Design decision: directions are read off the movement axes, so arrows, WASD, the pad's
// D-pad (sent as arrows) and its stick all move the focus alike with one repeat rule (a step on
// the press, then every 0.15 s after 0.4 s held).
#pragma once

#include <functional>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class FocusInput : public WorldSystem {
 public:
  explicit FocusInput(World& world) : world_(&world) {}
  static FocusInput& Of(World& world) { return world.GetOrAddSystem<FocusInput>(world); }

  enum class Controls {
    Free,     // menus, panels, pause: every navigation key is the UI's
    Seated,   // at a screen: Tab, Backspace and Q are the player's menu and close keys
    Walking,  // the keys walk: no navigation
  };
  std::function<Controls()> controls;

  void CollectInput() override;

 private:
  World* world_;
  int heldX_ = 0;
  int heldY_ = 0;
  double heldFor_ = 0.0;
  double nextRepeat_ = 0.0;
};

}  // namespace engine
