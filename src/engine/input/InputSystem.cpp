/*
 * Raw events wait in a queue, and once a frame CollectInput replays them into key, button, touch
 * and axis state. An event that would hide a press or a new touch within a single frame is put
 * back for the next one, along with later events of its source. The surviving touches are then
 * filtered by the multi-touch rule and sent to the UI. Presses and releases are stamped with the
 * frame number, so the queries just compare stamps with the current frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/ScriptError.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kMouseAxisScale = 0.1f;

bool IsOver(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

// Events of one source wait together: once one waits for the next frame, the later ones of the
// same key, button, finger or mouse wait behind it so their order holds.
struct Source {
  // CollectInput uses 0 for touches, 1 for key downs and ups and 2 for the rest. Kind 2 has the
  // single id 0, so mouse moves and all mouse buttons wait in one line and a click keeps its place
  // relative to the motion around it.
  int kind;
  std::int64_t id;
  friend bool operator==(const Source&, const Source&) = default;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Raw events.

void InputSystem::TouchDown(std::int64_t device, Vector2 position) {
  // Queued rather than applied, like the other raw events below, so the touch does not appear
  // halfway through a frame's game code.
  queue_.push_back({EventKind::TouchDown, device, position});
}
void InputSystem::TouchMove(std::int64_t device, Vector2 position) {
  queue_.push_back({EventKind::TouchMove, device, position});
}
void InputSystem::TouchUp(std::int64_t device, Vector2 position) {
  queue_.push_back({EventKind::TouchUp, device, position});
}
// A cancel has no position of its own; Apply fills in the touch's last known one.
void InputSystem::TouchCancel(std::int64_t device) {
  queue_.push_back({EventKind::TouchCancel, device, {}});
}
void InputSystem::KeyDown(KeyCode key) {
  queue_.push_back({EventKind::KeyDown, static_cast<std::int64_t>(key), {}});
}
void InputSystem::KeyUp(KeyCode key) {
  queue_.push_back({EventKind::KeyUp, static_cast<std::int64_t>(key), {}});
}
void InputSystem::KeyPressed(KeyCode key) {
  queue_.push_back({EventKind::KeyPressed, static_cast<std::int64_t>(key), {}});
}
void InputSystem::MouseMove(Vector2 position) {
  queue_.push_back({EventKind::MouseMove, 0, position});
}
void InputSystem::MouseDelta(Vector2 pixels) {
  queue_.push_back({EventKind::MouseDelta, 0, pixels});
}
void InputSystem::MouseButtonDown(int button) {
  queue_.push_back({EventKind::MouseDown, button, {}});
}
void InputSystem::MouseButtonUp(int button) { queue_.push_back({EventKind::MouseUp, button, {}}); }
void InputSystem::MouseWheel(Vector2 steps) { queue_.push_back({EventKind::Wheel, 0, steps}); }
// Holds no list of what to release: CollectInput works that out when it reaches the event, so
// presses queued earlier and already applied are included.
void InputSystem::ReleaseAll() { queue_.push_back({EventKind::ReleaseAll, 0, {}}); }
void InputSystem::GamepadUsed() { queue_.push_back({EventKind::GamepadUsed, 0, {}}); }

// ---------------------------------------------------------------------------------------------
// The frame.

void InputSystem::CollectInput() {
  BeginFrame();
  collecting_ = true;
  std::vector<Event> pending;
  // Swapping leaves queue_ empty to receive the events put back below, as well as those that UI
  // handlers raise during the dispatch.
  pending.swap(queue_);
  std::vector<Source> waiting;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    // Copied, because the insert for ReleaseAll may reallocate pending and leave a reference
    // dangling.
    const Event event = pending[i];
    if (event.kind == EventKind::ReleaseAll) {
      // Expanded in place, so each release follows the same waiting rule as a real one.
      std::vector<Event> releases;
      for (int k = 0; k < kKeyCodeCount; ++k) {
        if (keys_[k].held) releases.push_back({EventKind::KeyUp, k, {}});
      }
      for (int b = 0; b < kMouseButtons; ++b) {
        if (mouseButtons_[b].held) releases.push_back({EventKind::MouseUp, b, {}});
      }
      for (const Tracked& t : tracked_) {
        // The mouse's touch is skipped because it follows the left button: while the mouse acts as
        // a touch, the button release queued above ends it.
        if (!IsOver(t.touch.phase) && t.device != kMouseDevice) {
          releases.push_back({EventKind::TouchCancel, t.device, {}});
        }
      }
      // Inserted right behind the current event, so the releases run before whatever was queued
      // after it, such as a new press of the same key.
      pending.insert(pending.begin() + static_cast<std::ptrdiff_t>(i) + 1, releases.begin(),
                     releases.end());
      continue;
    }
    const bool isTouch = event.kind == EventKind::TouchDown || event.kind == EventKind::TouchMove ||
                         event.kind == EventKind::TouchUp || event.kind == EventKind::TouchCancel;
    const bool isKey = event.kind == EventKind::KeyDown || event.kind == EventKind::KeyUp;
    const Source source{isTouch ? 0 : isKey ? 1 : 2, isTouch || isKey ? event.id : 0};
    // Wheel steps are merely summed, so they need no place in the line and go through even while
    // mouse events wait.
    if (event.kind != EventKind::Wheel &&
        std::find(waiting.begin(), waiting.end(), source) != waiting.end()) {
      queue_.push_back(event);
      continue;
    }
    // A refused event makes its whole source wait. Without that, a second press could be applied
    // before the release that precedes it and be lost as a repeat.
    if (!Apply(event)) {
      waiting.push_back(source);
      queue_.push_back(event);
    }
  }
  // This must come before DispatchToUi, which reads the reported_ list built here.
  ApplyMultiTouchRule();
  DispatchToUi();
  collecting_ = false;
}

// Advancing frame_ is enough to end last frame's key and button edges, since they are compared by
// stamp. Ended and cancelled touches are dropped here rather than when they end, so they stay
// readable for one whole frame.
void InputSystem::BeginFrame() {
  ++frame_;
  std::erase_if(tracked_, [](const Tracked& t) { return IsOver(t.touch.phase); });
  for (Tracked& t : tracked_) {
    // Moving a touch out of Began also lets a lift that was held back last frame go through now.
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = Vector2{0.0f};
    t.cancelling = false;
  }
  frameMouseDelta_ = Vector2{0.0f};
  frameWheel_ = Vector2{0.0f};
  framePressed_ = KeyCode::None;
  frameKeyDown_ = KeyCode::None;
  frameAxes_.clear();
  // Deltas added since the last collection become this frame's, and the list just cleared takes
  // new ones for the next frame.
  frameAxes_.swap(nextFrameAxes_);
}

// Returns false when the event must be tried again next frame. Ids out of range and events that
// change nothing return true, because a false would keep them in the queue.
bool InputSystem::Apply(const Event& e) {
  switch (e.kind) {
    case EventKind::TouchDown:
      if (e.id != kMouseDevice) touchInUse_ = true;
      if (e.id != kMouseDevice) lastDevice_ = Device::Touch;
      return ApplyTouchDown(e.id, e.value);
    case EventKind::TouchMove: return ApplyTouchMove(e.id, e.value);
    case EventKind::TouchUp: return ApplyTouchEnd(e.id, e.value, TouchPhase::Ended);
    case EventKind::TouchCancel: {
      const Tracked* t = FindActive(e.id);
      return ApplyTouchEnd(e.id, t != nullptr ? t->touch.position : Vector2{0.0f},
                           TouchPhase::Cancelled);
    }
    case EventKind::KeyDown:
    case EventKind::KeyUp: {
      if (e.id <= 0 || e.id >= kKeyCodeCount) return true;
      const bool down = e.kind == EventKind::KeyDown;
      // The refusal comes before any other state is touched, so trying the release again next
      // frame has no double effect.
      if (!ApplyButton(keys_[static_cast<std::size_t>(e.id)], down)) return false;
      if (down) {
        frameKeyDown_ = static_cast<KeyCode>(e.id);
        touchInUse_ = false;
        lastDevice_ = Device::KeyboardMouse;
      }
      return true;
    }
    case EventKind::KeyPressed:
      if (e.id <= 0 || e.id >= kKeyCodeCount) return true;
      framePressed_ = static_cast<KeyCode>(e.id);
      touchInUse_ = false;
      lastDevice_ = Device::KeyboardMouse;
      return true;
    case EventKind::MouseMove: {
      mouseSeen_ = true;
      lastDevice_ = Device::KeyboardMouse;
      mousePosition_ = e.value;
      // The mouse's touch exists only while the left button is held, so plain hovering updates
      // mousePosition_ without producing a touch.
      if (mouseActsAsTouch && mouseButtons_[0].held) ApplyTouchMove(kMouseDevice, e.value);
      return true;
    }
    case EventKind::MouseDelta: frameMouseDelta_ += e.value; return true;
    case EventKind::MouseDown:
    case EventKind::MouseUp: {
      if (e.id < 0 || e.id >= kMouseButtons) return true;
      mouseSeen_ = true;
      lastDevice_ = Device::KeyboardMouse;
      const bool down = e.kind == EventKind::MouseDown;
      if (!ApplyButton(mouseButtons_[static_cast<std::size_t>(e.id)], down)) return false;
      // The touch uses mousePosition_, so a move to the click's place has to be queued before the
      // button event. The result of ApplyTouchEnd can be ignored here: ApplyButton has already
      // kept the release out of the press's frame, so the touch is past Began.
      if (e.id == 0 && mouseActsAsTouch) {
        if (down) {
          ApplyTouchDown(kMouseDevice, mousePosition_);
        } else {
          ApplyTouchEnd(kMouseDevice, mousePosition_, TouchPhase::Ended);
        }
      }
      return true;
    }
    case EventKind::Wheel:
      frameWheel_ += e.value;
      lastDevice_ = Device::KeyboardMouse;
      return true;
    case EventKind::ReleaseAll: return true;
    case EventKind::GamepadUsed: lastDevice_ = Device::Gamepad; return true;
  }
  return true;
}

// A repeated down keeps the old downFrame, so key repeat does not make GetKeyDown true again. A
// release followed by a new press may share a frame, and then both GetKeyUp and GetKeyDown are
// true.
bool InputSystem::ApplyButton(Button& button, bool down) {
  if (down) {
    if (button.held) return true;
    button.held = true;
    button.downFrame = frame_;
    return true;
  }
  if (!button.held) return true;
  if (button.downFrame == frame_) return false;  // seen down for a frame first
  button.held = false;
  button.upFrame = frame_;
  return true;
}

// Skips touches that have ended this frame, so a finger that lifts and lands again within it gets
// a new entry beside the old one. The pointer holds only until tracked_ next grows or is erased
// from.
InputSystem::Tracked* InputSystem::FindActive(std::int64_t device) {
  for (Tracked& t : tracked_) {
    if (t.device == device && !IsOver(t.touch.phase)) return &t;
  }
  return nullptr;
}

// Picks the lowest number not in use: with ids 0 and 2 tracked it returns 1. Touches that ended
// this frame still count as used, so two entries in one frame never share an id.
int InputSystem::FreeFingerId() const {
  for (int id = 0;; ++id) {
    const bool used = std::any_of(tracked_.begin(), tracked_.end(),
                                  [id](const Tracked& t) { return t.touch.fingerId == id; });
    if (!used) return id;
  }
}

bool InputSystem::ApplyTouchDown(std::int64_t device, Vector2 position) {
  if (FindActive(device) != nullptr) return true;  // a repeated down changes nothing
  Tracked t;
  t.device = device;
  t.touch.fingerId = FreeFingerId();
  t.touch.position = position;
  t.touch.phase = TouchPhase::Began;
  tracked_.push_back(t);
  return true;
}

bool InputSystem::ApplyTouchMove(std::int64_t device, Vector2 position) {
  Tracked* t = FindActive(device);
  if (t == nullptr) return true;
  // Steps add up over the frame: moves from x 10 to 14 and then to 20 give a delta of 4 + 6 = 10.
  t->touch.deltaPosition += position - t->touch.position;
  t->touch.position = position;
  // A touch that began this frame stays Began although its position moves on, so the UI still
  // receives its PointerDown.
  if (t->touch.phase == TouchPhase::Stationary) t->touch.phase = TouchPhase::Moved;
  return true;
}

bool InputSystem::ApplyTouchEnd(std::int64_t device, Vector2 position, TouchPhase phase) {
  Tracked* t = FindActive(device);
  // A lift without a known touch is consumed; otherwise it would wait in the queue for good.
  if (t == nullptr) return true;
  if (t->touch.phase == TouchPhase::Began) return false;  // report the Began frame first
  t->touch.deltaPosition += position - t->touch.position;
  t->touch.position = position;
  t->touch.phase = phase;
  return true;
}

// With multi-touch off, a single device, the primary, is reported. A finger suppressed here stays
// so until it lifts, even if the primary goes first or multi-touch comes back on, so no touch
// starts halfway through for the game.
void InputSystem::ApplyMultiTouchRule() {
  // A primary that ends this frame is still in tracked_, so another finger can take over in the
  // next frame at the earliest.
  const bool primaryGone = std::none_of(tracked_.begin(), tracked_.end(),
                                        [this](const Tracked& t) { return t.device == primary_; });
  if (multiTouchEnabled || primaryGone) hasPrimary_ = false;
  if (!multiTouchEnabled) {
    for (Tracked& t : tracked_) {
      if (t.suppressed) continue;
      if (!hasPrimary_) {
        hasPrimary_ = true;
        primary_ = t.device;
      } else if (t.device != primary_) {
        t.suppressed = true;
        // Only a finger the game has already seen needs a closing event. If two are down when
        // multi-touch is switched off, the second is reported once as Cancelled; a finger that
        // lands later is never reported.
        t.cancelling = t.reported;
      }
    }
  }
  reported_.clear();
  for (Tracked& t : tracked_) {
    if (!t.suppressed) {
      reported_.push_back(t.touch);
      t.reported = true;
    } else if (t.cancelling) {
      // The phase is changed on a copy, since the finger is still on the screen and its own entry
      // must stay active until the real lift arrives.
      Touch last = t.touch;
      if (!IsOver(last.phase)) last.phase = TouchPhase::Cancelled;
      reported_.push_back(last);
      t.reported = false;
    }
  }
}

// Called on both sides of the dispatch, and each touch is checked in just one of the two calls: an
// Ended one when beforeDispatch is true, a Began one when it is false.
void InputSystem::RecordUiFingers(bool beforeDispatch) {
  const UiSystem* ui = world_->GetSystem<UiSystem>();
  if (ui == nullptr) return;
  for (const Touch& touch : reported_) {
    // Ending touches are looked at before the UI lets them go, the others after it took them.
    if (IsOver(touch.phase) == beforeDispatch && ui->OwnsPointer(touch.fingerId)) {
      uiFingers_.push_back(touch.fingerId);
    }
  }
}

// The finger list is cleared before the check for a UI, so a world without one does not keep old
// entries. Since collecting_ is still true, an axis delta that a handler adds counts for this same
// frame.
void InputSystem::DispatchToUi() {
  uiFingers_.clear();
  UiSystem* ui = world_->GetSystem<UiSystem>();
  if (ui == nullptr) return;
  RecordUiFingers(true);
  // Copied: a handler may read the input state, and the touches must not change under it.
  const std::vector<Touch> touches = reported_;
  for (const Touch& touch : touches) {
    switch (touch.phase) {
      case TouchPhase::Began: ui->PointerDown(touch.fingerId, touch.position); break;
      case TouchPhase::Moved: ui->PointerMove(touch.fingerId, touch.position); break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended: ui->PointerUp(touch.fingerId, touch.position); break;
      case TouchPhase::Cancelled: ui->PointerCancel(touch.fingerId); break;
    }
  }
  // The wheel event carries no position, so the scroll goes to where the mouse was last seen.
  if (frameWheel_ != Vector2{0.0f}) ui->Scroll(mousePosition_, frameWheel_);
  RecordUiFingers(false);
}

// ---------------------------------------------------------------------------------------------
// Queries.

const Touch& InputSystem::GetTouch(int index) const {
  // Throws instead of returning an empty touch, so callers must stay below touchCount(). The
  // reference holds until the next collection rebuilds the list.
  if (index < 0 || index >= touchCount()) throw IndexOutOfRange(index, reported_.size());
  return reported_[static_cast<std::size_t>(index)];
}

namespace {
template <typename Array, typename Index>
const auto* Lookup(const Array& buttons, Index index) {
  // A negative index turns into a huge unsigned value and fails the bounds check, so it gives
  // null, which the queries answer with false.
  const auto i = static_cast<std::size_t>(index);
  return i < buttons.size() ? &buttons[i] : nullptr;
}
}  // namespace

bool InputSystem::GetKey(KeyCode key) const {
  const auto* b = Lookup(keys_, static_cast<int>(key));
  return b != nullptr && b->held;
}
bool InputSystem::GetKeyDown(KeyCode key) const {
  const auto* b = Lookup(keys_, static_cast<int>(key));
  return b != nullptr && b->downFrame == frame_;
}
// Clears just the stamp and leaves held alone: later callers this frame get false from GetKeyDown,
// while GetKey and the eventual GetKeyUp still work.
void InputSystem::ConsumeKeyDown(KeyCode key) {
  const auto i = static_cast<std::size_t>(key);
  if (i < keys_.size() && keys_[i].downFrame == frame_) keys_[i].downFrame = -1;
}
bool InputSystem::GetKeyUp(KeyCode key) const {
  const auto* b = Lookup(keys_, static_cast<int>(key));
  return b != nullptr && b->upFrame == frame_;
}
bool InputSystem::GetMouseButton(int button) const {
  const auto* b = button >= 0 ? Lookup(mouseButtons_, button) : nullptr;
  return b != nullptr && b->held;
}
bool InputSystem::GetMouseButtonDown(int button) const {
  const auto* b = button >= 0 ? Lookup(mouseButtons_, button) : nullptr;
  return b != nullptr && b->downFrame == frame_;
}
bool InputSystem::GetMouseButtonUp(int button) const {
  const auto* b = button >= 0 ? Lookup(mouseButtons_, button) : nullptr;
  return b != nullptr && b->upFrame == frame_;
}

// Two keys for the same direction count once, so D with the right arrow gives 1, and opposite
// directions cancel to 0.
float InputSystem::KeyAxis(KeyCode positive, KeyCode alternatePositive, KeyCode negative,
                           KeyCode alternateNegative) const {
  float value = 0.0f;
  if (GetKey(positive) || GetKey(alternatePositive)) value += 1.0f;
  if (GetKey(negative) || GetKey(alternateNegative)) value -= 1.0f;
  return value;
}

// Adds the value last set, this frame's deltas and the keys or mouse. Movement is clamped, so a
// stick at 0.6 plus D gives 1. The mouse axes are not: 30 pixels at look scale 2 give 30 * 0.1 * 2
// = 6. Unknown names read as 0.
float InputSystem::GetAxis(std::string_view name) const {
  float value = 0.0f;
  if (auto it = heldAxes_.find(name); it != heldAxes_.end()) value += it->second;
  if (auto it = frameAxes_.find(name); it != frameAxes_.end()) value += it->second;
  if (name == "Horizontal") {
    value += KeyAxis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
    return Clamp(value, -1.0f, 1.0f);
  }
  if (name == "Vertical") {
    value += KeyAxis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
    return Clamp(value, -1.0f, 1.0f);
  }
  if (name == "Mouse X") return value + frameMouseDelta_.x * kMouseAxisScale * mouseLookScale.x;
  if (name == "Mouse Y") return value + frameMouseDelta_.y * kMouseAxisScale * mouseLookScale.y;
  return value;
}

// The value stays until it is set again, so a stick that returns to rest has to send 0.
void InputSystem::SetAxis(std::string_view name, float value) {
  if (auto it = heldAxes_.find(name); it != heldAxes_.end()) {
    it->second = value;
  } else {
    heldAxes_.emplace(std::string(name), value);
  }
}

void InputSystem::AddAxisDelta(std::string_view name, float delta) {
  // During collection the delta joins the current frame. At other times it waits for the next
  // BeginFrame, so every reader in that frame sees the same sum.
  auto& axes = collecting_ ? frameAxes_ : nextFrameAxes_;
  if (auto it = axes.find(name); it != axes.end()) {
    it->second += delta;
  } else {
    axes.emplace(std::string(name), delta);
  }
}

bool InputSystem::IsPointerOverUI(int fingerId) const {
  return std::find(uiFingers_.begin(), uiFingers_.end(), fingerId) != uiFingers_.end();
}

bool InputSystem::uiHasPointer() const {
  if (!uiFingers_.empty()) return true;
  const UiSystem* ui = world_->GetSystem<UiSystem>();
  // Until a mouse event has arrived, mousePosition_ is no real pointer place, and testing it could
  // report a UI hit on a device that has no mouse.
  return mouseSeen_ && ui != nullptr && ui->IsPointerOverUI(mousePosition_);
}

}  // namespace engine
