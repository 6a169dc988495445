// FocusNavigator: moving the keyboard and gamepad focus between the widgets a player could tap
// now, and operating the focused one - every menu, panel and screen without a pointer.
//
// Owns: nothing lasting; the focus itself is the UI system's (UiSystem::focused), so a widget
// destroyed or hidden simply stops being focused.
// Depends on: UiSystem (canvases, hit testing, the focus), Selectable / Button / Slider.
// Never: reads devices (engine/input's FocusInput turns keys, the D-pad and the stick into these
// calls), never reaches a widget a finger could not: one covered by a panel or on a
// world-space canvas is not a candidate. One scrolled out of its list (ScrollRect) or out of a
// large panel's view (ScrollPanel) is, while a finger could reach that list or panel to scroll
// it; focusing it scrolls it into view, the list first, then the panel.
// Design decision: "reachable" is decided by the same hit test a tap uses, at the widget's
// centre, so a modal panel keeps the focus inside itself with no notion of modality here.
// Directions pick the nearest candidate whose centre lies that way, weighing the sideways
// offset twice (the usual feel on grids and lists); Tab walks reading order (top to bottom,
// then left to right). Back clicks the reachable button that closes what is in front (the
// names the game gives such buttons: Back, Close, No, Later, Resume, Stay, OK, and
// Exit last, which on the main menu asks whether to quit).
#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Rect.h"

namespace engine {

class Selectable;

class FocusNavigator {
 public:
  enum class Direction { Up, Down, Left, Right };

  struct Candidate {
    Selectable* widget = nullptr;
    Rect rect;  // screen pixels, origin lower-left
  };

  explicit FocusNavigator(World& world) : world_(&world) {}

  // The widgets a tap could operate now, in reading order.
  std::vector<Candidate> Candidates() const;
  // The focused widget while it is still a candidate; nullptr otherwise.
  Selectable* focused() const;

  // Moves the focus that way (a slider held in focus takes Left / Right as its value). The
  // first press with no focus shown only shows it, on the focused widget if it is still
  // reachable, else the first in reading order. False when nothing could take the focus.
  bool Move(Direction direction);
  bool Next(bool backwards = false);
  // A / Enter: clicks the focused button. False when nothing is focused.
  bool Activate();
  // B / Esc: clicks the reachable back-like button, if there is one.
  bool Back();

 private:
  bool ShowFocus(const std::vector<Candidate>& candidates);
  void Focus(Selectable& widget);  // and scrolls it into view, the list first, then the panel
  bool AdjustSlider(Selectable& widget, float direction);

  World* world_;
};

}  // namespace engine
