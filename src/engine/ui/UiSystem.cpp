/*
 * Turns pointers, wheel steps and scripted taps into handler calls on UI objects, and flattens the
 * canvases into a draw list. A press or wheel step refreshes the layout, finds the topmost object
 * under the point, climbs to the nearest object that takes the event and calls its handlers. A
 * press that hits something leaves a Pointer record holding its press, click and drag targets
 * until PointerUp or PointerCancel removes it. Handlers may change pointers_, so the code works on
 * copies and looks records up again afterwards. Hit testing and drawing share HitOrder, walked in
 * opposite directions.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Whether a handler takes the event now; drags and the wheel pass over one with nothing to move.
template <typename H>
bool Wants(const H&) {
  return true;
}
// FindHandler passes the handler as its interface type H, so these two overloads win for drags and
// the wheel while the other kinds get the template's true.
bool Wants(const IDragHandler& h) { return h.WantsDrag(); }
bool Wants(const IScrollHandler& h) { return h.WantsScroll(); }

// The nearest object, from `start` up through its parents, with an enabled component of kind H
// that takes the event.
template <typename H>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* object = start; object != nullptr;) {
    for (const auto& c : object->components()) {
      const H* handler = c->isActiveAndEnabled() ? dynamic_cast<H*>(c.get()) : nullptr;
      // The object is returned rather than the component, because Execute then calls every enabled
      // H on it.
      if (handler != nullptr && Wants(*handler)) return object;
    }
    Transform* parent = object->transform().parent();
    object = parent != nullptr ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

// Calls `method` on every enabled H of `target`, each guarded by its component. The handlers
// are gathered first: a handler may add components or destroy objects.
template <typename H>
bool Execute(GameObject* target, void (H::*method)(PointerEventData&), const char* callback,
             PointerEventData& data) {
  // Callers pass the result of a search or a reference unchecked, so a null target simply means no
  // call.
  if (target == nullptr) return false;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->components()) {
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) {
      handlers.emplace_back(c.get());
    }
  }
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.get();
    // An earlier handler in this loop may have destroyed or disabled this one since it was
    // gathered.
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    H* handler = dynamic_cast<H*>(c);
    c->Guarded(callback, [&] { (handler->*method)(data); });
  }
  // True means handlers were found, even if some were skipped or failed in their guard.
  return !handlers.empty();
}

// Returns the object that took the event, or null if none up the parents does; callers keep it as
// the press target.
template <typename H>
GameObject* ExecuteHierarchy(GameObject* start, void (H::*method)(PointerEventData&),
                             const char* callback, PointerEventData& data) {
  GameObject* target = FindHandler<H>(start);
  Execute<H>(target, method, callback, data);
  return target;
}

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  return object != nullptr && object->transform().IsChildOf(ancestor.transform());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Registration and camera.

void UiSystem::Register(Canvas& canvas) {
  // Registering again moves the canvas to the end of the list, which HitOrder treats as the
  // frontmost among equals.
  std::erase(canvases_, &canvas);
  canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::Register(VerticalLayoutGroup& group) {
  // A group is listed once, so a layout pass fits and arranges it once.
  if (std::find(groups_.begin(), groups_.end(), &group) == groups_.end()) groups_.push_back(&group);
}

void UiSystem::Unregister(VerticalLayoutGroup& group) { std::erase(groups_, &group); }

void UiSystem::SetWorldCamera(const glm::mat4& view, const glm::mat4& projection) {
  view_ = view;
  projection_ = projection;
  // Until this is set, canvases in the world can be neither hit nor projected.
  hasCamera_ = true;
}

// ---------------------------------------------------------------------------------------------
// Hit testing.

const std::vector<Canvas*>& UiSystem::HitOrder() const {
  // The result lives in a member buffer that the next call rewrites, so a caller must finish
  // walking it before anything calls HitOrder again.
  hitOrder_.clear();
  for (Canvas* c : canvases_) {
    if (c->isRootCanvas() && c->rectTransform() != nullptr) hitOrder_.push_back(c);
  }
  // The last column of the inverse view matrix is the camera's position in the world.
  const Vector3 eye = hasCamera_ ? Vector3(glm::inverse(view_)[3]) : Vector3{0.0f};
  // Reverse first so that, among equals, the canvas enabled later comes first.
  std::reverse(hitOrder_.begin(), hitOrder_.end());
  std::stable_sort(hitOrder_.begin(), hitOrder_.end(), [&](const Canvas* a, const Canvas* b) {
    const bool aScreen = a->renderMode == RenderMode::ScreenSpace;
    const bool bScreen = b->renderMode == RenderMode::ScreenSpace;
    if (aScreen != bScreen) return aScreen;  // overlays are above the world
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
    // Overlays with equal sortingOrder count as equal, and the stable sort keeps the reversed
    // order from above.
    if (aScreen) return false;
    // Among world canvases of equal sortingOrder the one nearer the camera comes first.
    return glm::length(a->worldCenter() - eye) < glm::length(b->worldCenter() - eye);
  });
  return hitOrder_;
}

bool UiSystem::ScreenToCanvasPoint(const Canvas& canvas, Vector2 screenPoint,
                                   Vector2& canvasPoint) const {
  if (canvas.renderMode == RenderMode::ScreenSpace) {
    // With a scale factor of 2, screen point (200, 100) is canvas point (100, 50).
    canvasPoint = screenPoint / canvas.scaleFactor();
    return true;
  }
  const RectTransform* root = canvas.rectTransform();
  if (!hasCamera_ || root == nullptr || canvas.worldUnitSize <= 0.0f) return false;
  // A ray from the camera through the point, met with the canvas's plane (it faces the camera).
  const glm::mat4 inverseViewProjection = glm::inverse(projection_ * view_);
  // Maps the screen onto -1..1 on both axes: x 480 on a screen 1920 wide becomes -0.5.
  const Vector2 ndc{2.0f * screenPoint.x / screenSize_.x - 1.0f,
                    2.0f * screenPoint.y / screenSize_.y - 1.0f};
  glm::vec4 nearPoint = inverseViewProjection * glm::vec4(ndc.x, ndc.y, -1.0f, 1.0f);
  glm::vec4 farPoint = inverseViewProjection * glm::vec4(ndc.x, ndc.y, 1.0f, 1.0f);
  // A w of 0 has no finite point, and the divisions below need one.
  if (nearPoint.w == 0.0f || farPoint.w == 0.0f) return false;
  const Vector3 origin = Vector3(nearPoint) / nearPoint.w;
  const Vector3 direction = Vector3(farPoint) / farPoint.w - origin;
  const glm::mat4 cameraToWorld = glm::inverse(view_);
  const Vector3 right = glm::normalize(Vector3(cameraToWorld[0]));
  const Vector3 up = glm::normalize(Vector3(cameraToWorld[1]));
  const Vector3 back = glm::normalize(Vector3(cameraToWorld[2]));
  const float facing = glm::dot(direction, back);
  // The ray runs along the canvas's plane and never meets it at a usable distance.
  if (std::abs(facing) < 1e-6f) return false;
  const Vector3 center = canvas.worldCenter();
  const float t = glm::dot(center - origin, back) / facing;
  // The plane lies behind the ray's start; t is 0 at the near point and 1 at the far one.
  if (t < 0.0f) return false;
  const Vector3 offset = origin + direction * t - center;
  const Vector2 local =
      Vector2{glm::dot(offset, right), glm::dot(offset, up)} / canvas.worldUnitSize;
  const Rect r = canvas.rootRect();
  // The world centre stands for the root's pivot point, so the offset is added there. For a root
  // of 800 by 600 starting at 0 with a centred pivot, a hit 0.5 to the right at a worldUnitSize of
  // 0.01 is 50 units, giving x 450.
  canvasPoint = r.min() + root->pivot * r.size() + local;
  return true;
}

bool UiSystem::ProjectToScreen(const Canvas& canvas, Vector2 canvasPoint,
                               Vector2& screenPoint) const {
  if (canvas.renderMode == RenderMode::ScreenSpace) {
    screenPoint = canvasPoint * canvas.scaleFactor();
    return true;
  }
  const RectTransform* root = canvas.rectTransform();
  if (!hasCamera_ || root == nullptr) return false;
  const glm::mat4 cameraToWorld = glm::inverse(view_);
  const Vector3 right = glm::normalize(Vector3(cameraToWorld[0]));
  const Vector3 up = glm::normalize(Vector3(cameraToWorld[1]));
  const Rect r = canvas.rootRect();
  // The reverse of ScreenToCanvasPoint: the distance from the pivot point, turned into world units
  // along the camera's right and up. The two must change together.
  const Vector2 local = (canvasPoint - (r.min() + root->pivot * r.size())) * canvas.worldUnitSize;
  const Vector3 world = canvas.worldCenter() + right * local.x + up * local.y;
  const glm::vec4 clip = projection_ * view_ * glm::vec4(world, 1.0f);
  // At or behind the camera the division by w would fail or mirror the point.
  if (clip.w <= 0.0f) return false;
  screenPoint = {(clip.x / clip.w + 1.0f) * 0.5f * screenSize_.x,
                 (clip.y / clip.w + 1.0f) * 0.5f * screenSize_.y};
  return true;
}

GameObject* UiSystem::HitNode(const RectTransform& node, const Rect& rect, Vector2 point) const {
  // Only a clipping node rules out its whole subtree; under any other node, children that stick
  // out of its rect can still be hit.
  if (node.clips_ && !rect.Contains(point)) return nullptr;
  const std::vector<Transform*>& children = node.children();
  // Later children are drawn over earlier ones, so they are asked first.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const GameObject& child = (*it)->gameObject();
    if (!child.activeSelf() || child.isDestroyed()) continue;
    const auto* childRect = RectTransform::Of(*it);
    if (childRect == nullptr) continue;
    if (GameObject* hit = HitNode(*childRect, childRect->ResolveIn(rect), point)) return hit;
  }
  const Graphic* graphic = node.graphic_;
  // A node's own picture comes after its children because it is drawn beneath them. One that is no
  // raycast target lets the search go on to whatever lies behind.
  if (graphic != nullptr && graphic->raycastTarget && rect.Contains(point)) {
    return &node.gameObject();
  }
  // An overflowing panel's empty space takes the finger, so a drag anywhere on it pans.
  if (node.scroller_ != nullptr && node.scroller_->overflows() && rect.Contains(point)) {
    return &node.gameObject();
  }
  return nullptr;
}

UiSystem::Hit UiSystem::RaycastHit(Vector2 screenPoint) const {
  for (Canvas* canvas : HitOrder()) {
    Vector2 point;
    // A canvas that can't be mapped to, such as one in the world before a camera is set, is passed
    // over and the next one is tried.
    if (!ScreenToCanvasPoint(*canvas, screenPoint, point)) continue;
    if (GameObject* object = HitNode(*canvas->rectTransform(), canvas->rootRect(), point)) {
      return {object, canvas, point};
    }
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// Pointer events.

UiSystem::Pointer* UiSystem::FindPointer(int pointerId) {
  for (Pointer& p : pointers_) {
    if (p.id == pointerId) return &p;
  }
  return nullptr;
}

bool UiSystem::OwnsPointer(int pointerId) const {
  return std::any_of(pointers_.begin(), pointers_.end(),
                     [pointerId](const Pointer& p) { return p.id == pointerId; });
}

bool UiSystem::IsHeldDown(const GameObject& object) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) {
    // Both parts matter: a pointer that slides off the object stops counting as holding it, and
    // counts again when it slides back.
    return p.press.get() == &object && IsWithin(p.hovered.get(), object);
  });
}

// A press on empty space passes null, which finds no Selectable and so clears the selection too.
void UiSystem::DeselectUnless(GameObject* pressed) {
  // Pressing anything but the selected widget ends its selection; a Selectable that takes the
  // press selects itself in OnPointerDown.
  if (selected_.get() != FindHandler<Selectable>(pressed)) selected_.Reset();
}

void UiSystem::PointerDown(int pointerId, Vector2 position) {
  if (FindPointer(pointerId) != nullptr) PointerCancel(pointerId);  // a lost release
  // The hit test resolves rects from the tree, so lists must be arranged before it runs.
  UpdateLayout();
  const Hit hit = RaycastHit(position);
  DeselectUnless(hit.object);
  focusShown_ = false;  // the player reached for the pointer: the keys' ring goes
  // No record is kept for a press that hits nothing: OwnsPointer stays false for it, and its later
  // moves and release are ignored.
  if (hit.object == nullptr) return;

  Pointer p;
  p.id = pointerId;
  p.canvas = hit.canvas;
  p.hovered = hit.object;
  PointerEventData& data = p.data;
  data.pointerId = pointerId;
  data.position = data.pressPosition = position;
  data.canvasPosition = hit.canvasPoint;
  data.canvas = hit.canvas;
  data.pointerCurrent = hit.object;

  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
      hit.object, &IPointerDownHandler::OnPointerDown, "OnPointerDown", data);
  // An object that takes only clicks still becomes the press target, so IsHeldDown works for it as
  // well.
  if (press == nullptr) press = FindHandler<IPointerClickHandler>(hit.object);
  p.press = press;
  p.click = FindHandler<IPointerClickHandler>(hit.object);
  p.eligibleForClick = true;
  data.pointerPress = press;
  GameObject* drag = FindHandler<IDragHandler>(hit.object);
  p.drag = drag;
  Execute<IInitializePotentialDragHandler>(
      drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag,
      "OnInitializePotentialDrag", data);
  // The record is stored only after the handlers ran, so to them this pointer is not yet held.
  // Their changes to data, such as useDragThreshold, are stored with it.
  pointers_.push_back(p);
}

void UiSystem::Track(Pointer& p, Vector2 position) {
  PointerEventData& data = p.data;
  data.delta = position - data.position;
  data.position = position;
  data.canvasDelta = Vector2{0.0f};
  // Positions stay in the units of the canvas that was pressed, even when the pointer is over
  // another. If the point can't be mapped, the last canvas position stays and the delta is 0.
  if (const Canvas* canvas = p.canvas.get()) {
    Vector2 point;
    if (ScreenToCanvasPoint(*canvas, position, point)) {
      data.canvasDelta = point - data.canvasPosition;
      data.canvasPosition = point;
    }
  }
  GameObject* over = Raycast(position);
  p.hovered = over;
  data.pointerCurrent = over;
  data.pointerPress = p.press.get();
}

void UiSystem::PointerMove(int pointerId, Vector2 position) {
  Pointer* p = FindPointer(pointerId);
  if (p == nullptr) return;
  // Done before the check for a drag target, because IsHeldDown needs the hovered object even when
  // nothing can be dragged.
  Track(*p, position);
  GameObject* drag = p->drag.get();
  if (drag == nullptr) return;
  // Handlers may press or release other pointers; work on a copy and store it back after.
  PointerEventData data = p->data;
  bool dragging = p->dragging;
  bool eligible = p->eligibleForClick;
  GameObject* press = p->press.get();
  if (!dragging) {
    // Measured from where the press began, so many small moves add up to a drag.
    const bool farEnough = glm::length(position - data.pressPosition) >= dragThreshold;
    if (!data.useDragThreshold || farEnough) {
      dragging = data.dragging = true;
      Execute<IBeginDragHandler>(drag, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag", data);
      // A widget that is both pressed and dragged keeps its press, and with it the chance of a
      // click on release.
      if (press != drag) {
        // The drag takes the pointer over: the pressed button is released without a click.
        Execute<IPointerUpHandler>(press, &IPointerUpHandler::OnPointerUp, "OnPointerUp", data);
        press = nullptr;
        eligible = false;
        data.pointerPress = nullptr;
      }
    }
  }
  // The move that starts a drag is also delivered as its first OnDrag, so its distance isn't lost.
  if (dragging) Execute<IDragHandler>(drag, &IDragHandler::OnDrag, "OnDrag", data);
  // Looked up again because a handler may have removed this pointer or, by pressing another, moved
  // the records in memory.
  if (Pointer* after = FindPointer(pointerId)) {
    after->data = data;
    after->dragging = dragging;
    after->eligibleForClick = eligible;
    after->press = press;
  }
}

void UiSystem::PointerUp(int pointerId, Vector2 position) {
  Pointer* found = FindPointer(pointerId);
  if (found == nullptr) return;
  // A release at a new place first counts as a move, so a drag ends where the pointer was lifted.
  if (position != found->data.position) PointerMove(pointerId, position);
  // Handlers run by that move may have cancelled this pointer, and then there is nothing left to
  // release.
  found = FindPointer(pointerId);
  if (found == nullptr) return;
  Pointer p = *found;
  // Removed before the handlers run, so they already see the pointer as released and may press
  // again with the same id.
  std::erase_if(pointers_, [pointerId](const Pointer& q) { return q.id == pointerId; });

  PointerEventData& data = p.data;
  GameObject* over = Raycast(position);
  data.pointerCurrent = over;
  data.pointerPress = p.press.get();
  Execute<IPointerUpHandler>(p.press.get(), &IPointerUpHandler::OnPointerUp, "OnPointerUp", data);
  GameObject* click = p.click.get();
  // What counts is the click handler above the object, not the object itself: pressing a button's
  // picture and releasing over its caption still clicks. A drag that took the pointer over has
  // cleared the eligibility.
  if (p.eligibleForClick && click != nullptr && FindHandler<IPointerClickHandler>(over) == click) {
    Execute<IPointerClickHandler>(click, &IPointerClickHandler::OnPointerClick, "OnPointerClick",
                                  data);
  }
  if (p.dragging) {
    Execute<IEndDragHandler>(p.drag.get(), &IEndDragHandler::OnEndDrag, "OnEndDrag", data);
  }
}

void UiSystem::PointerCancel(int pointerId) {
  Pointer* found = FindPointer(pointerId);
  if (found == nullptr) return;
  // The same steps as a release, but with no final move and no click; a running drag still gets
  // its OnEndDrag.
  Pointer p = *found;
  std::erase_if(pointers_, [pointerId](const Pointer& q) { return q.id == pointerId; });
  Execute<IPointerUpHandler>(p.press.get(), &IPointerUpHandler::OnPointerUp, "OnPointerUp", p.data);
  if (p.dragging) {
    Execute<IEndDragHandler>(p.drag.get(), &IEndDragHandler::OnEndDrag, "OnEndDrag", p.data);
  }
}

void UiSystem::Scroll(Vector2 position, Vector2 wheelSteps) {
  UpdateLayout();
  const Hit hit = RaycastHit(position);
  if (hit.object == nullptr) return;
  PointerEventData data;
  data.position = position;
  // For the wheel, delta holds wheel steps, not the screen distance that Track puts there.
  data.delta = wheelSteps;
  data.canvasPosition = hit.canvasPoint;
  data.canvas = hit.canvas;
  data.pointerCurrent = hit.object;
  ExecuteHierarchy<IScrollHandler>(hit.object, &IScrollHandler::OnScroll, "OnScroll", data);
}

// ---------------------------------------------------------------------------------------------
// Taps for tests and the script driver.

bool UiSystem::Tap(std::string_view path) {
  GameObject* target = world_->Find(path);
  if (target == nullptr) {
    platform::Log::Error("UI: Tap found no active object at '" + std::string(path) + "'");
    return false;
  }
  auto* rect = RectTransform::Of(&target->transform());
  const Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
  if (canvas == nullptr) {
    platform::Log::Error("UI: Tap: '" + std::string(path) + "' is not on an enabled canvas");
    return false;
  }
  // The centre read below is only right once the lists are arranged.
  UpdateLayout();
  PointerEventData data;
  data.pointerId = kTapPointerId;
  data.canvasPosition = rect->canvasRect().center();
  // Handlers get the target's own centre and no hit test is made, so Tap reaches an object even
  // when another covers it.
  ProjectToScreen(*canvas, data.canvasPosition, data.position);
  data.pressPosition = data.position;
  data.canvas = canvas;
  data.pointerCurrent = target;

  DeselectUnless(target);
  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
      target, &IPointerDownHandler::OnPointerDown, "OnPointerDown", data);
  GameObject* click = FindHandler<IPointerClickHandler>(target);
  // As in PointerDown, an object that takes only clicks stands in as the press target.
  if (press == nullptr) press = click;
  if (press == nullptr) {
    platform::Log::Error("UI: Tap: nothing at '" + std::string(path) + "' takes a tap");
    return false;
  }
  data.pointerPress = press;
  Execute<IPointerUpHandler>(press, &IPointerUpHandler::OnPointerUp, "OnPointerUp", data);
  // The click target may differ from the press target, for example when a child takes the press
  // and its parent the click. A null one is skipped by Execute.
  Execute<IPointerClickHandler>(click, &IPointerClickHandler::OnPointerClick, "OnPointerClick",
                                data);
  return true;
}

GameObject* UiSystem::TapAt(Vector2 screenPoint) {
  UpdateLayout();
  // Read before the press, since its handlers may hide or move what was hit. Unlike Tap, this goes
  // through the normal hit test, so a covering object takes the tap.
  GameObject* hit = Raycast(screenPoint);
  PointerDown(kTapPointerId, screenPoint);
  PointerUp(kTapPointerId, screenPoint);
  return hit;
}

std::optional<Vector2> UiSystem::ScreenPointOf(std::string_view path) const {
  GameObject* target = world_->Find(path);
  const auto* rect = target != nullptr ? RectTransform::Of(&target->transform()) : nullptr;
  const Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
  Vector2 point;
  // No layout pass runs here, so the point reflects the lists as last arranged. A canvas that
  // isn't null implies that rect isn't either.
  if (canvas == nullptr || !ProjectToScreen(*canvas, rect->canvasRect().center(), point)) {
    return std::nullopt;
  }
  return point;
}

// ---------------------------------------------------------------------------------------------
// Layout and drawing.

void UiSystem::UpdateLayout() {
  layoutOrder_.clear();
  for (VerticalLayoutGroup* group : groups_) {
    int depth = 0;
    // The depth is the number of ancestors, which places a nested group after the group around it
    // in the count.
    for (const Transform* t = group->transform().parent(); t != nullptr; t = t->parent()) ++depth;
    layoutOrder_.emplace_back(depth, group);
  }
  // Heights bottom-up (a nested list's height feeds its parent's), placement top-down (a
  // parent's width feeds its children's).
  std::stable_sort(layoutOrder_.begin(), layoutOrder_.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // With groups at depths 2 and 5, the one at 5 is fitted first and arranged last. A group without
  // an enabled fitter is left out of this pass but is still arranged.
  for (const auto& [depth, group] : layoutOrder_) {
    ContentSizeFitter* fitter = group->GetComponent<ContentSizeFitter>();
    if (fitter != nullptr && fitter->isActiveAndEnabled()) fitter->Fit();
  }
  for (auto it = layoutOrder_.rbegin(); it != layoutOrder_.rend(); ++it) {
    it->second->ArrangeChildren();
  }
}

void UiSystem::LayoutUi() { UpdateLayout(); }

void UiSystem::Draw() { UpdateLayout(); }

void UiSystem::CollectDraw(const Canvas& canvas, const RectTransform& node, const Rect& rect,
                           float scale, bool clipped, const Rect& clip,
                           std::vector<DrawItem>& out) const {
  const auto scaled = [scale](const Rect& r) {
    return Rect{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
  };
  if (const Graphic* graphic = node.graphic_) {
    // The node's own picture is cut only by clips from above; its own clip applies to its
    // children. Rects stay in canvas units down the tree and are scaled only as items are stored.
    out.push_back({&canvas, graphic, scaled(rect), clipped, scaled(clip), graphic->drawColor()});
  }
  bool childClipped = clipped;
  Rect childClip = clip;
  if (node.clips_) {
    // Nested clips narrow each other: 0..400 inside which another spans 300..600 leaves 300..400.
    childClip = clipped ? clip.Intersect(rect) : rect;
    childClipped = true;
    // With nothing left of the window, no descendant can show.
    if (childClip.empty()) return;
  }
  for (Transform* child : node.children()) {
    if (!child->gameObject().activeSelf() || child->gameObject().isDestroyed()) continue;
    if (const auto* childRect = RectTransform::Of(child)) {
      CollectDraw(canvas, *childRect, childRect->ResolveIn(rect), scale, childClipped, childClip,
                  out);
    }
  }
  // Added after the children so the ring lies over the node's whole subtree. It carries no graphic
  // and uses the clip from above, like the node's own picture.
  if (focusShown() && &node.gameObject() == focused_.get()) {
    DrawItem ring{&canvas, nullptr, scaled(rect), clipped, scaled(clip), Color{}};
    ring.focusRing = true;
    out.push_back(ring);
  }
}

std::vector<UiSystem::DrawItem> UiSystem::BuildDrawList() {
  UpdateLayout();
  std::vector<DrawItem> items;
  const std::vector<Canvas*>& order = HitOrder();
  // Back to front, the reverse of hit testing, so what is drawn last is what a pointer hits first.
  // The buffer behind order stays valid because CollectDraw doesn't call HitOrder.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Canvas& canvas = **it;
    CollectDraw(canvas, *canvas.rectTransform(), canvas.rootRect(), canvas.scaleFactor(), false,
                Rect{}, items);
  }
  return items;
}

}  // namespace engine
