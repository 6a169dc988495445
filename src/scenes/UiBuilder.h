// UiBuilder: makes the UI objects scenes are built from - canvases, panels, pictures, labels,
// buttons with a caption, progress bars - with their place and look in one call.
//
// Owns: nothing; every object goes to the current world (the scene being built, or live when
// called outside a build).
// Depends on: engine ui (Canvas, RectTransform, Image, Text, Button, Slider), UiPlace, UiStyle.
// Never: holds game logic. Buttons are wired with OnClick, which calls a component's operation
// through a Ref, so a destroyed target is one error line from the button instead of a crash.
// Design decision: a button is an Image (its face, the raycast target and the tinted graphic)
// with its caption in a child named "Label", so scripts tap "Panel/Play" and read
// "Panel/Play/Label". Progress bars are sliders that players cannot drag (not interactable,
// with the disabled tint set to white so they keep their colours): a loading bar the player
// could pull to full would let a scene take over early.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/CompactPlace.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "scenes/UiPlace.h"
#include "scenes/UiStyle.h"

namespace shelter {

class UiBuilder {
 public:
  // A screen-space canvas at the reference resolution, as a scene root.
  static GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0);
  // A UI object with nothing drawn (a group to show and hide together).
  static GameObject& Group(Transform& parent, const std::string& name, const UiPlace& place);
  // A filled rectangle or a named picture; it takes taps (so a dialog's backdrop blocks what
  // lies beneath) unless `raycastTarget` is false.
  static Image& Picture(Transform& parent, const std::string& name, const UiPlace& place,
                        const Color& color, const std::string& sprite = "",
                        bool raycastTarget = true);
  static Text& Label(Transform& parent, const std::string& name, const std::string& text,
                     const UiPlace& place, int fontSize = UiStyle::kBodyFont,
                     TextAnchor alignment = TextAnchor::MiddleCenter,
                     const Color& color = UiStyle::kTextDark);
  // A button with a caption (none when `caption` is empty) in the light text colour.
  static Button& MakeButton(Transform& parent, const std::string& name, const std::string& caption,
                            const UiPlace& place, const Color& face = UiStyle::kPrimary,
                            int fontSize = UiStyle::kButtonFont, const std::string& sprite = "");
  // A bar from 0 to 1 that code fills; its fill is the child "Fill".
  static Slider& Bar(Transform& parent, const std::string& name, const UiPlace& place,
                     const Color& fill = UiStyle::kPrimary, const Color& track = UiStyle::kTrack);

  // A screen that keeps the room its layout needs: on a canvas smaller than `minimum` (a large
  // interface size) it is laid out at that size and scrolls (wheel, drag, keyboard focus).
  static engine::ScrollPanel& Scrolls(GameObject& screen,
                                      Vector2 minimum = engine::Canvas::kSmallestLayoutSize);

  // `object` takes `place` instead of its own while its parent is narrower than below.x or
  // lower than below.y (0 leaves an axis out): a layout that reflows on a small canvas.
  static void Compact(GameObject& object, Vector2 below, const UiPlace& place);

  // A dialog: a dimmed backdrop over the whole screen named `name` (hidden when `shown` is
  // false) holding a cream box named "Box" of `boxSize` in the middle. The backdrop scrolls
  // when the box and a margin round it do not fit.
  static GameObject& Dialog(Transform& parent, const std::string& name, Vector2 boxSize,
                            bool shown = false);
  static Transform& BoxOf(GameObject& dialog);
  // On a narrow screen (UiStyle::kNarrowScreen) the dialog's box takes `narrowBox`; its parts
  // take their own narrow places through NarrowPlace with `narrowBox.x` as the parent's width.
  static void ReflowDialog(GameObject& dialog, Vector2 narrowBox);
  // The object at `path` takes `place` while its parent is no wider than `narrowWidth`: the
  // screen's width below which it reflows, or the narrow width of a box that reflows with it.
  static void NarrowPlace(Transform& parent, const std::string& path, const UiPlace& place,
                          float narrowWidth = UiStyle::kNarrowScreen);

  // The caption label of a button MakeButton made; MissingReference when it has none.
  static Text& CaptionOf(Button& button);
  // The button at `path` under `parent` (names joined by '/'); MissingReference when none.
  static Button& ButtonAt(GameObject& parent, const std::string& path);

  // `button` calls target.*operation() when clicked.
  template <typename T>
  static void OnClick(Button& button, T& target, void (T::*operation)()) {
    Ref<T> ref(target);
    button.onClick.AddListener([ref, operation] { ((*ref).*operation)(); });
  }
  static void OnClick(Button& button, std::function<void()> call) {
    button.onClick.AddListener(std::move(call));
  }
  // `button` shows (or hides) `object` when clicked.
  static void Shows(Button& button, GameObject& object, bool visible = true);
};

}  // namespace shelter
