// ScrollPanel: a screen or dialog that keeps the room its layout needs. While its parent's rect
// is smaller than `minimumSize` (a large interface size on a small window), the panel is laid
// out at that size and the player moves the view over it: the wheel, a drag, or the keyboard
// focus moving onto a widget out of view.
//
// Owns: the minimum size, the view's offset over the panel (canvas units; x to the right, y
// down from the top), the wheel's step. The panel's own place (usually filling its parent, a
// dialog's backdrop a little beyond it) is grown to the minimum and moved by the offset.
// Depends on: RectTransform (resolves the panel's rect through Resolve), UiSystem (delivers
// drags and the wheel; hits an overflowing panel's empty space, so a drag there pans).
// Never: scales anything; while the parent is large enough the panel fills it exactly, takes
// no drag and no wheel, and is not hit, so phones and ordinary windows see no change.
// Design decision: the offset is clamped when read, so a window that grows or shrinks never
// leaves the view past the panel's edge; a panel starts at its top, centred across (unless told
// otherwise), because the screens are laid out around their middle. A panel inside another
// scrolling panel (a dialog over a scrolled screen) is laid out in what is seen of that one, so
// it stays on the screen while the screen behind it scrolls.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"

namespace engine {

class ScrollPanel : public Component,
                    public IInitializePotentialDragHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler,
                    public IScrollHandler {
 public:
  Vector2 minimumSize{0.0f};  // canvas units; an axis with 0 never overflows
  // A panel whose children reflow (CompactPlace) when it is narrow: below this width of its
  // own place, it needs `reflowedSize` instead (narrower, usually taller). 0: never.
  float reflowBelow = 0.0f;
  Vector2 reflowedSize{0.0f};
  float scrollSensitivity = 60.0f;  // canvas units per wheel step
  float revealMargin = 24.0f;       // room left around a widget brought into view
  // Where the view starts across, 0 at the left edge to 1 at the right (the top always shows
  // first): the middle for screens laid out round it, the left for one read from there.
  float startAcross = 0.5f;

  // The panel's rect in `parentRect` (RectTransform::ResolveIn calls this).
  Rect Resolve(const Rect& parentRect) const;
  // How much of the panel lies outside its parent, per axis (0 when it fits).
  Vector2 hidden() const;
  bool overflows() const;
  // The view's offset over the panel, clamped: {0, 0} shows the top-left corner.
  Vector2 offset() const;
  void ScrollTo(Vector2 offset);
  void ScrollBy(Vector2 delta) { ScrollTo(offset() + delta); }
  // Moves the view the least so that `canvasRect` (canvas units) lies inside the parent's rect.
  void Reveal(const Rect& canvasRect);

  // Where the view stands, to put it back after a look elsewhere.
  struct View {
    Vector2 offset{0.0f};
    bool movedAcross = false;
  };
  View view() const { return {offset_, movedAcross_}; }
  void SetView(const View& view) {
    offset_ = view.offset;
    movedAcross_ = view.movedAcross;
  }

  bool WantsDrag() const override { return overflows(); }
  bool WantsScroll() const override { return overflows(); }

  void OnEnable() override;
  void OnDisable() override;

  void OnInitializePotentialDrag(PointerEventData&) override {}
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 private:
  Rect parentRect() const;
  Rect OwnPlace(const Rect& parentRect) const;  // the rect its RectTransform alone would give
  Vector2 HiddenIn(const Rect& parentRect) const;
  Vector2 MinimumIn(const Rect& ownPlace) const;
  Vector2 ClampedOffset(Vector2 hidden) const;

  Vector2 offset_{0.0f};
  bool movedAcross_ = false;  // until the player moves across, the view stays centred across
  bool dragging_ = false;
  int dragPointer_ = 0;
  Vector2 dragStartOffset_{0.0f};
  Vector2 dragStartPoint_{0.0f};
};

}  // namespace engine
