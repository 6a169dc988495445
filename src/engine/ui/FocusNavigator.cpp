/*
 * Moves the UI focus among widgets without a pointer, and presses buttons on the player's behalf.
 * Every operation starts from a fresh candidate list: interactable widgets on screen-space
 * canvases that a tap could reach, in reading order and measured in screen pixels. Move picks a
 * neighbour by geometry, Next steps through the list, and both only bring the focus ring up when
 * it is not yet shown. Nothing is cached between calls, so widgets that were hidden or covered
 * since drop out by themselves.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The names the game's closing buttons carry, most specific first.
// "Exit" last: on the main menu it asks whether to quit, as Esc does in most games.
constexpr std::array<std::string_view, 8> kBackNames{"Back",   "Close", "No", "Later",
                                                     "Resume", "Stay",  "OK", "Exit"};

// Climbs from the object to the root; the ancestor itself counts as within, and a null object (a
// tap that hit nothing) gives false.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  for (const Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr;
       t = t->parent()) {
    if (&t->gameObject() == &ancestor) return true;
  }
  return false;
}

// An inactive child cuts off its whole subtree, while a widget that is merely not interactable is
// left out and its children are still searched.
void Collect(const Transform& node, std::vector<Selectable*>& out) {
  for (Transform* child : node.children()) {
    const GameObject& object = child->gameObject();
    if (!object.activeSelf() || object.isDestroyed()) continue;
    if (auto* widget = object.GetComponent<Selectable>(); widget && widget->IsInteractable()) {
      out.push_back(widget);
    }
    Collect(*child, out);
  }
}

Vector2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// Scrolls the widget into view: the list brings the entry into its window, then the panel
// brings the list (and so the entry) onto the screen.
void RevealIn(Selectable& widget) {
  // Goes from the innermost container outwards and reads canvasRect() again for each one, because
  // an inner scroll has already moved the widget by the time the outer one is asked.
  for (Transform* t = widget.transform().parent(); t != nullptr; t = t->parent()) {
    const auto* rect = RectTransform::Of(&widget.transform());
    if (rect == nullptr) return;
    GameObject& owner = t->gameObject();
    if (auto* list = owner.GetComponent<ScrollRect>(); list && list->isActiveAndEnabled()) {
      list->Reveal(rect->canvasRect());
    }
    if (auto* panel = owner.GetComponent<ScrollPanel>();
        panel && panel->isActiveAndEnabled() && panel->overflows()) {
      panel->Reveal(rect->canvasRect());
    }
  }
}

// The scrolling ancestors of a widget as they stand, to look at the widget scrolled into view
// and put everything back.
class ScrollStates {
 public:
  explicit ScrollStates(const GameObject& widget) {
    for (const Transform* t = widget.transform().parent(); t != nullptr; t = t->parent()) {
      GameObject& owner = t->gameObject();
      if (auto* list = owner.GetComponent<ScrollRect>(); list && list->isActiveAndEnabled()) {
        // A list without content has nothing to put back, and skipping it here lets Restore use
        // content unchecked.
        if (RectTransform* content = list->content.get()) {
          lists_.push_back({list, content->anchoredPosition(), list->velocity()});
        }
      }
      if (auto* panel = owner.GetComponent<ScrollPanel>(); panel && panel->isActiveAndEnabled()) {
        panels_.push_back({panel, panel->view()});
      }
    }
  }
  bool any() const { return !lists_.empty() || !panels_.empty(); }
  void Restore() const {
    for (const auto& [list, position, velocity] : lists_) {
      list->content->SetAnchoredPosition(position);
      // The velocity is saved along with the position, so a list that was still gliding when it
      // was probed gets its motion back.
      list->SetVelocity(velocity);
    }
    for (const auto& [panel, view] : panels_) panel->SetView(view);
  }

 private:
  struct List {
    ScrollRect* list;
    Vector2 position;
    Vector2 velocity;
  };
  struct Panel {
    ScrollPanel* panel;
    ScrollPanel::View view;
  };
  std::vector<List> lists_;
  std::vector<Panel> panels_;
};

}  // namespace

std::vector<FocusNavigator::Candidate> FocusNavigator::Candidates() const {
  UiSystem& ui = UiSystem::Of(*world_);
  // Brings the rects up to date first, since both the measuring and the raycasts below depend on
  // them.
  ui.UpdateLayout();
  std::vector<Candidate> out;
  for (const Canvas* canvas : ui.canvases()) {
    if (canvas->renderMode != RenderMode::ScreenSpace) continue;
    std::vector<Selectable*> widgets;
    Collect(canvas->transform(), widgets);
    for (Selectable* widget : widgets) {
      const RectTransform* rect = RectTransform::Of(&widget->transform());
      if (rect == nullptr) continue;
      const Rect r = rect->canvasRect();
      const float scale = canvas->scaleFactor();
      // Canvas units to screen pixels: at scale 1.5 a rect at (100, 40) sized 200 x 60 becomes
      // (150, 60) sized 300 x 90, with its centre at (300, 105).
      const Rect screen{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
      // Reachable as a finger is: what a tap at its centre hits is this widget or inside it, as
      // it stands or once its lists and panels scrolled it into view (and back again).
      // Off the screen nothing is tapped, whatever lies there.
      const Rect window{0.0f, 0.0f, ui.screenSize().x, ui.screenSize().y};
      const auto tappable = [&](Vector2 point) {
        return window.Contains(point) && IsWithin(ui.Raycast(point), widget->gameObject());
      };
      if (!tappable(Centre(screen))) {
        const ScrollStates states(widget->gameObject());
        // With no scrolling ancestor nothing could bring the widget into reach, so it is dropped.
        if (!states.any()) continue;
        RevealIn(*widget);
        // The rect must be read again here, as `r` still holds the place from before the scroll.
        const bool reachable = tappable(rect->canvasRect().center() * scale);
        states.Restore();
        if (!reachable) continue;
      }
      // The rect stored is the unscrolled one, so an entry outside its list's window is ordered
      // and navigated to by where it lies now.
      out.push_back({widget, screen});
    }
  }
  // Reading order: rows from the top (y grows upwards), then left to right.
  std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
    const Vector2 ca = Centre(a.rect);
    const Vector2 cb = Centre(b.rect);
    if (std::abs(ca.y - cb.y) > 8.0f) return ca.y > cb.y;
    return ca.x < cb.x;
  });
  return out;
}

// Looks the focused object up among the candidates, so one that is covered, inactive or no longer
// interactable reads as no focus. Each call builds the whole list again.
Selectable* FocusNavigator::focused() const {
  GameObject* object = UiSystem::Of(*world_).focused();
  if (object == nullptr) return nullptr;
  for (const Candidate& c : Candidates()) {
    if (&c.widget->gameObject() == object) return c.widget;
  }
  return nullptr;
}

void FocusNavigator::Focus(Selectable& widget) {
  UiSystem::Of(*world_).SetFocus(&widget.gameObject(), true);
  RevealIn(widget);
}

// Keeps the widget that already has the focus if it is still reachable, otherwise takes the first
// in reading order. Returns false when there is nothing to focus.
bool FocusNavigator::ShowFocus(const std::vector<Candidate>& candidates) {
  if (candidates.empty()) return false;
  Selectable* current = focused();
  Focus(current != nullptr ? *current : *candidates.front().widget);
  return true;
}

bool FocusNavigator::AdjustSlider(Selectable& widget, float direction) {
  auto* slider = dynamic_cast<Slider*>(&widget);
  if (slider == nullptr) return false;
  const float range = slider->maxValue() - slider->minValue();
  // A twentieth of the range per press: 0..1 moves by 0.05 and a whole-number 0..100 by 5. For a
  // whole-number 0..10 the step is 1, and the minimum of 1 keeps shorter ranges from rounding to
  // no movement.
  const float step =
      slider->wholeNumbers() ? std::max(1.0f, std::round(range / 20.0f)) : range / 20.0f;
  slider->SetValue(slider->value() + direction * step);
  return true;
}

bool FocusNavigator::Move(Direction direction) {
  const std::vector<Candidate> candidates = Candidates();
  Selectable* current = UiSystem::Of(*world_).focusShown() ? focused() : nullptr;
  if (current == nullptr) return ShowFocus(candidates);
  if (direction == Direction::Left || direction == Direction::Right) {
    // A slider takes Left and Right even at the end of its range, so only Up, Down or Next leave
    // it.
    if (AdjustSlider(*current, direction == Direction::Right ? 1.0f : -1.0f)) return true;
  }
  Rect from;
  for (const Candidate& c : candidates) {
    if (c.widget == current) from = c.rect;
  }
  const Vector2 origin = Centre(from);
  Vector2 way{0.0f, 0.0f};
  switch (direction) {
    case Direction::Up: way = {0.0f, 1.0f}; break;
    case Direction::Down: way = {0.0f, -1.0f}; break;
    case Direction::Left: way = {-1.0f, 0.0f}; break;
    case Direction::Right: way = {1.0f, 0.0f}; break;
  }
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Candidate& c : candidates) {
    if (c.widget == current) continue;
    const Vector2 offset = Centre(c.rect) - origin;
    const float along = offset.x * way.x + offset.y * way.y;
    if (along <= 1.0f) continue;  // not that way
    // The distance off the line of travel, which counts double in the score. Going Right, a widget
    // at offset (100, 30) scores 160 and loses to one at (150, 0), which scores 150.
    const float sideways = std::abs(offset.x * way.y - offset.y * way.x);
    const float score = along + 2.0f * sideways;
    if (score < bestScore) {
      bestScore = score;
      best = c.widget;
    }
  }
  if (best == nullptr) return false;  // the edge: the focus stays
  Focus(*best);
  return true;
}

bool FocusNavigator::Next(bool backwards) {
  const std::vector<Candidate> candidates = Candidates();
  Selectable* current = UiSystem::Of(*world_).focusShown() ? focused() : nullptr;
  if (current == nullptr) return ShowFocus(candidates);
  const auto at = std::find_if(candidates.begin(), candidates.end(),
                               [current](const Candidate& c) { return c.widget == current; });
  const auto size = static_cast<std::ptrdiff_t>(candidates.size());
  const std::ptrdiff_t index = at - candidates.begin();
  // Adding size - 1 steps back without going negative: of 5 candidates, index 0 backwards gives 4
  // % 5 = 4, the last one. Forwards from 4 wraps to 0.
  const std::ptrdiff_t next = (index + (backwards ? size - 1 : 1)) % size;
  Focus(*candidates[static_cast<std::size_t>(next)].widget);
  return true;
}

bool FocusNavigator::Activate() {
  // Only a ring the player can see is acted on: Enter after a tap does not click blindly.
  if (!UiSystem::Of(*world_).focusShown()) return false;
  Selectable* current = focused();
  if (current == nullptr) return false;
  auto* button = dynamic_cast<Button*>(current);
  // Other widgets, such as sliders, have no press action here; false tells the caller that nothing
  // was clicked.
  if (button == nullptr) return false;
  button->Click();
  return true;
}

bool FocusNavigator::Back() {
  const std::vector<Candidate> candidates = Candidates();
  // Names form the outer loop, so their rank beats screen position: a "Close" at the bottom wins
  // over an "OK" at the top. Names must match exactly.
  for (std::string_view name : kBackNames) {
    for (const Candidate& c : candidates) {
      auto* button = dynamic_cast<Button*>(c.widget);
      if (button != nullptr && c.widget->gameObject().name == name) {
        button->Click();
        // Returns straight after the click, because the button's operations may change the UI and
        // the candidate pointers should not be used past that point.
        return true;
      }
    }
  }
  return false;
}

}  // namespace engine
