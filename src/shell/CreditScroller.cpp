#include "shell/CreditScroller.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace shelter {

namespace {

constexpr double kSetupDelay = 0.1;     // seconds from enabling to DelayedSetup
constexpr double kEaseInSeconds = 1.0;  // every ease-in lasts one second
constexpr float kSettledSpeed = 0.1f;   // the list is at rest at this vertical speed or less
constexpr float kBoxDepth = 1.0f;

RectTransform& RectOf(const GameObject& object) {
  RectTransform* rect = RectTransform::Of(&object.transform());
  if (rect == nullptr) throw MissingReference("RectTransform on '" + object.name + "'");
  return *rect;
}

}  // namespace

void CreditScroller::Awake() { Input::SetMultiTouchEnabled(false); }

bool CreditScroller::HasEveryReference() const {
  return uguiCamera && uguiContent && uguiScrollbar && uguiScrollRect && uguiScrollView;
}

void CreditScroller::OnEnable() {
  letsGo = false;
  if (!HasEveryReference()) {
    platform::Log::Warning(
        "CreditScroller on '" + name() +
        "': the credits cannot scroll until uguiCamera, uguiScrollView, uguiScrollRect, "
        "uguiContent and uguiScrollbar are all filled in; the scroller disables itself");
    SetEnabled(false);
    return;
  }
  Invoke("DelayedSetup", kSetupDelay, &CreditScroller::DelayedSetup);
  scrollbar = uguiScrollbar->GetComponent<Scrollbar>();
  scrollbar->SetEnabled(true);
  tweenFloat = 1.0f;
  isAutoScrolling = true;
}

void CreditScroller::DelayedSetup() {
  Invoke("InitialEaseIn", initialDelay, &CreditScroller::InitialEaseIn);
  const Rect window = RectOf(*uguiScrollView).rect();
  if (uguiScrollRect->GetComponent<ScrollRect>() != nullptr &&
      uguiScrollRect->GetComponent<BoxCollider>() == nullptr) {
    BoxCollider& box = uguiScrollRect->AddComponent<BoxCollider>();
    box.size = Vector3{window.width, window.height, kBoxDepth};
    box.SetEnabled(false);  // footprint only; see the header
  }
  srComponent = uguiScrollRect->GetComponent<ScrollRect>();
  const float distance = RectOf(*uguiContent).rect().height - window.height;
  time = initialTime = distance / scrollSpeed;
  mathHelperA = distance / (scrollSpeed * 0.5f);
  easeStart = currentStart = 1.0f;
  easeInA = (mathHelperA - 1.0f) / mathHelperA;
  easeInB = 1.0f - easeInA;
  // The list's size is fixed from here on, so the arithmetic above stays true.
  if (auto* group = uguiContent->GetComponent<VerticalLayoutGroup>()) group->SetEnabled(false);
  if (auto* fitter = uguiContent->GetComponent<ContentSizeFitter>()) fitter->SetEnabled(false);
}

void CreditScroller::InitialEaseIn() {
  tweenFloat = currentStart;
  scrollbarTween = Tweens()
                       .Float(*this, tweenFloat, easeInA, kEaseInSeconds, Ease::QuadIn)
                       .SetId(kTweenId)
                       .OnComplete([this] { InitialScroll(); });
}

void CreditScroller::InitialScroll() {
  tweenFloat = easeInA;
  scrollbarTween = Tweens()
                       .Float(*this, tweenFloat, 0.0f, time, Ease::Linear)
                       .SetId(kTweenId)
                       .OnComplete([this] { AutoScrollEnd(); });
}

void CreditScroller::AutoScrollEnd() {
  // Tweens advance after Update, so the copy of the frame the scroll ended in never happened:
  // hand the bar the end value before letting go, or the list stops one frame short of the end.
  scrollbar->SetValue(tweenFloat);
  isAutoScrolling = false;
}

void CreditScroller::Update() {
  if (letsGo && !touchInside && std::abs(srComponent->velocity().y) <= kSettledSpeed) {
    letsGo = false;
    PressReleased();
  }
  if (isAutoScrolling) scrollbar->SetValue(tweenFloat);
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) TouchBegan(touch.position);
  }
  for (const Touch& touch : Input::touches()) {
    const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    if (lifted && touchInside) TouchEnded();
  }
}

bool CreditScroller::TouchHitsList(Vector2 screenPoint) const {
  const BoxCollider* box = uguiScrollRect->GetComponent<BoxCollider>();
  const RectTransform* list = RectTransform::Of(&uguiScrollRect->transform());
  const Canvas* canvas = list != nullptr ? list->canvas() : nullptr;
  if (box == nullptr || canvas == nullptr) return false;
  Vector2 point{0.0f};
  if (!UiSystem::Of(world()).ScreenToCanvasPoint(*canvas, screenPoint, point)) return false;
  // Where a box on the transform sits: around the object's pivot, moved by its centre.
  const Rect rect = list->canvasRect();
  const Vector2 middle = rect.min() + list->pivot * rect.size() + Vector2{box->center};
  const Vector2 size{std::abs(box->size.x), std::abs(box->size.y)};
  const Vector2 low = middle - size * 0.5f;
  return Rect{low.x, low.y, size.x, size.y}.Contains(point);
}

void CreditScroller::TouchBegan(Vector2 screenPoint) {
  if (!TouchHitsList(screenPoint)) {
    touchInside = false;
    return;
  }
  CancelInvoke("PressReleased");
  CancelInvoke("InitialEaseIn");
  scrollbarTween.Kill();
  isAutoScrolling = false;
  touchInside = true;
}

void CreditScroller::TouchEnded() {
  tweenFloat = scrollbar->value();
  letsGo = true;
  touchInside = false;
}

void CreditScroller::PressReleased() {
  const float value = scrollbar->value();
  currentStart = value;
  tweenFloat = value;
  time = value * initialTime;
  easeStart = value - easeInB;
  isAutoScrolling = true;
  if (value == 0.0f) return;  // at the bottom already: nothing left to scroll
  scrollbarTween = Tweens()
                       .Float(*this, tweenFloat, easeStart, kEaseInSeconds, Ease::QuadIn)
                       .SetId(kTweenId)
                       .OnComplete([this] { AutoScrolling(); });
}

void CreditScroller::AutoScrolling() {
  scrollbarTween = Tweens()
                       .Float(*this, tweenFloat, 0.0f, time, Ease::Linear)
                       .SetId(kTweenId)
                       .OnComplete([this] { AutoScrollEnd(); });
}

void CreditScroller::OnDisable() {
  // Tested, not used blindly: the self-disable for missing fields ends up here too.
  if (uguiContent) uguiContent->transform().localPosition.y = 0.0f;
  TweenSystem& tweens = Tweens();
  tweens.Complete(kTweenId, false);
  tweens.Kill(kTweenId);
  // Set-up calls still pending from this showing would otherwise run into the next one and
  // start its ease-in early; showing the screen again starts a fresh wait and set-up.
  CancelInvoke("DelayedSetup");
  CancelInvoke("InitialEaseIn");
}

}  // namespace shelter
