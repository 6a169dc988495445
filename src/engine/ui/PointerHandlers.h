// Pointer handlers: the interfaces a component implements to receive pointer events from the
// UI system (touch buttons take down and up, a Button takes the click, a ScrollRect the drag).
//
// Owns: nothing; each interface has one operation.
// Depends on: PointerEventData.
// Never: is called for a component that is disabled or on an inactive object.
// Dispatch rule (UiSystem): an event goes to the nearest object, from the topmost raycast
// target up through its parents, that has an enabled component implementing the interface;
// every such component on that object gets it. Calls run guarded by the component.
// Design decision: small interfaces mixed into components (class Foo : public Component,
// public IPointerDownHandler) instead of registered callbacks, so a handler cannot outlive
// its component. They are one family, so they share this header.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

// Goes to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Released over the object that took the press, without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

// At press time, to the object that would take a drag.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
  // False lets the drag pass on to a parent (a panel with nothing to scroll).
  virtual bool WantsDrag() const { return true; }
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Mouse wheel over the object; `delta` holds the wheel steps (positive y = away from the user).
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
  // False lets the wheel pass on to a parent.
  virtual bool WantsScroll() const { return true; }
};

}  // namespace engine
