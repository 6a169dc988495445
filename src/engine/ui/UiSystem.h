// UiSystem: the UI facility of a world: the enabled canvases, hit testing, pointer event
// dispatch, layout passes, and the draw list the renderer reads.
//
// Owns: the registry of enabled canvases and layout groups (raw pointers, removed in the
// components' OnDisable), the state of each pointer that went down on the UI (as Refs, so a
// destroyed widget is simply skipped), the selected widget, the window size and the camera
// used for world-space canvases.
// Depends on: World (Find for taps by path), Canvas, RectTransform, Graphic, the pointer
// handler interfaces, VerticalLayoutGroup / ContentSizeFitter.
// Never: reads devices. Pointers come in through PointerDown / Move / Up / Cancel (the input
// system feeds touches and the mouse once per frame; tests and the script driver call them,
// or Tap / TapAt, directly). Never draws.
// Hit testing: canvases are tried topmost first (screen-space by sort order, then world-space
// by sort order and nearness); inside a canvas, later children before earlier ones and
// children before their parent, so the first raycast target whose rect holds the point is the
// one drawn on top. RectMask rects clip. The first hit decides: a non-interactable button
// under the finger takes the tap and nothing beneath it gets one.
// Design decision: rects are resolved top-down during each hit test rather than cached, so
// hit tests are always right after game code moves things, at a cost linear in the widgets of
// the canvases above the hit (measured in bench/ui.cpp).
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/Color.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class VerticalLayoutGroup;

class UiSystem : public WorldSystem {
 public:
  // The pointer id Tap and TapAt use; real pointers are finger ids from 0 up.
  static constexpr int kTapPointerId = -100;

  explicit UiSystem(World& world) : world_(&world) {}
  static UiSystem& Of(World& world) { return world.GetOrAddSystem<UiSystem>(world); }

  // The window in pixels (headless: the reference 1920 x 1080).
  Vector2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vector2 size) { screenSize_ = size; }
  // The player's UI scale (1 = as designed) over every screen-space canvas's own scale.
  float uiScale() const { return uiScale_; }
  void SetUiScale(float scale) { uiScale_ = scale > 0.0f ? scale : 1.0f; }
  // The camera world-space canvases are seen through (OpenGL conventions: the camera looks
  // down its -z). Without one, world-space canvases are drawn but never hit.
  void SetWorldCamera(const glm::mat4& view, const glm::mat4& projection);
  void ClearWorldCamera() { hasCamera_ = false; }

  // --- Hit testing --------------------------------------------------------------------------
  struct Hit {
    GameObject* object = nullptr;  // the topmost raycast target's object
    Canvas* canvas = nullptr;
    Vector2 canvasPoint{0.0f};
  };
  Hit RaycastHit(Vector2 screenPoint) const;
  GameObject* Raycast(Vector2 screenPoint) const { return RaycastHit(screenPoint).object; }
  bool IsPointerOverUI(Vector2 screenPoint) const { return Raycast(screenPoint) != nullptr; }
  // `screenPoint` in `canvas`'s units; false for a world-space canvas seen edge-on or without a
  // camera.
  bool ScreenToCanvasPoint(const Canvas& canvas, Vector2 screenPoint, Vector2& canvasPoint) const;

  // --- Pointer events (screen pixels, origin lower-left) --------------------------------------
  void PointerDown(int pointerId, Vector2 position);
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position);
  void PointerCancel(int pointerId);  // like Up, without a click
  void Scroll(Vector2 position, Vector2 wheelSteps);
  // Distance in screen pixels a pressed pointer moves before a drag begins.
  float dragThreshold = 10.0f;

  // The UI wants this pointer: it went down on a raycast target and is not yet released.
  bool OwnsPointer(int pointerId) const;
  bool hasPointer() const { return !pointers_.empty(); }
  // Held by a pointer that is over it now (the pressed tint).
  bool IsHeldDown(const GameObject& object) const;
  GameObject* selected() const { return selected_.get(); }
  void SetSelected(GameObject* object) { selected_ = object; }

  // --- Keyboard and gamepad focus (FocusNavigator moves it) ----------------------------------
  // The widget the keys act on. Its ring is drawn only while `focusShown` (the keys moved it);
  // a pointer going down hides the ring and keeps the widget, so keys go on from there.
  GameObject* focused() const { return focused_.get(); }
  bool focusShown() const { return focusShown_ && focused_.get() != nullptr; }
  void SetFocus(GameObject* object, bool shown) {
    focused_ = object;
    focusShown_ = shown;
  }

  // --- Tests and the script driver -----------------------------------------------------------
  // Down, up and click on the object at `path` ("Canvas/Panel/Play"), as a finger on it would,
  // without looking at what covers it. False, with an error line, when there is no such active
  // object on an enabled canvas or nothing on it or above it takes a tap.
  bool Tap(std::string_view path);
  // A tap at a screen point, through hit testing; returns the object hit, if any.
  GameObject* TapAt(Vector2 screenPoint);
  // The centre of the object at `path` in screen pixels (screen-space canvases, and world-space
  // ones while a camera is set).
  std::optional<Vector2> ScreenPointOf(std::string_view path) const;

  // --- Layout and drawing --------------------------------------------------------------------
  // Sizes fitted containers (deepest first), then places the children of every list.
  void UpdateLayout();

  struct DrawItem {
    const Canvas* canvas = nullptr;
    const Graphic* graphic = nullptr;  // an Image or a Text
    // Screen pixels for a screen-space canvas; canvas units for a world-space one (the
    // renderer places it at canvas->worldCenter(), facing the camera).
    Rect rect;
    bool clipped = false;
    Rect clip;    // same units; only drawn inside it when `clipped`
    Color color;  // the graphic's colour with its button-state tint
    // The keyboard focus ring around `rect` (no graphic): drawn over the focused widget and
    // under whatever covers it.
    bool focusRing = false;
  };
  // Everything visible, back to front.
  std::vector<DrawItem> BuildDrawList();

  // --- Registration (components call these) --------------------------------------------------
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void Register(VerticalLayoutGroup& group);
  void Unregister(VerticalLayoutGroup& group);
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  void LayoutUi() override;  // layout pass before LateUpdate
  void Draw() override;      // layout pass before the renderer reads

 private:
  struct Pointer {
    int id = 0;
    PointerEventData data;
    Ref<Canvas> canvas;
    Ref<GameObject> press;
    Ref<GameObject> click;
    Ref<GameObject> drag;
    Ref<GameObject> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
  };

  Pointer* FindPointer(int pointerId);
  void Track(Pointer& pointer, Vector2 position);
  void DeselectUnless(GameObject* pressed);
  // Canvases topmost first (hit order).
  const std::vector<Canvas*>& HitOrder() const;
  GameObject* HitNode(const RectTransform& node, const Rect& rect, Vector2 point) const;
  void CollectDraw(const Canvas& canvas, const RectTransform& node, const Rect& rect, float scale,
                   bool clipped, const Rect& clip, std::vector<DrawItem>& out) const;
  bool ProjectToScreen(const Canvas& canvas, Vector2 canvasPoint, Vector2& screenPoint) const;

  World* world_;
  float uiScale_ = 1.0f;
  Vector2 screenSize_{1920.0f, 1080.0f};
  bool hasCamera_ = false;
  glm::mat4 view_{1.0f};
  glm::mat4 projection_{1.0f};

  std::vector<Canvas*> canvases_;  // enabled canvases, in the order they were enabled
  std::vector<VerticalLayoutGroup*> groups_;
  std::vector<Pointer> pointers_;
  Ref<GameObject> selected_;
  Ref<GameObject> focused_;
  bool focusShown_ = false;

  mutable std::vector<Canvas*> hitOrder_;  // scratch, to keep hit tests free of allocation
  std::vector<std::pair<int, VerticalLayoutGroup*>> layoutOrder_;
};

}  // namespace engine
