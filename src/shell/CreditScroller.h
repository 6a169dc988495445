// CreditScroller: the credits list of a credits screen (the menu's and the play scene's). When
// the screen is shown the list waits, eases into motion and scrolls to the bottom at a steady
// speed; a finger on the list takes over; once it lifts and the list has come to rest, the
// scroll resumes from where the list stands, easing in again. Hiding the screen puts the list
// back at its top.
//
// Who calls it: the engine only (creation, enable, disable, each frame) and its own deferred
// calls and tween completions (DelayedSetup, InitialEaseIn, InitialScroll, PressReleased,
// AutoScrolling, AutoScrollEnd). Every tween it starts carries the id "ScrollPro".
// Depends on: engine tween (tweenFloat is the one number all motion comes from), ui (the
// scroll bar, the scroll view's velocity, canvas points), input (touches; multi-touch is
// switched off at creation for the rest of the run), physics (the box added at set-up).
// Never: switches multi-touch back on (the game never does, so the play scene's touch buttons
// run single-touch once the credits have been opened), and never lets the set-up calls of one
// showing run into the next.
// Design decision: UI objects have no meaningful pose in the physics world, so the touch test
// is the box's footprint on the list's canvas - its size around the list object's pivot - met
// by the touch's canvas point, instead of a ray from the UI camera. The box the set-up adds is
// kept for that footprint but added disabled: a live box of canvas units would stand in the
// play scene's physics as a wall hundreds of metres wide. The cost: the test ignores widgets
// drawn over the list, exactly as the ray would.
#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Scrollbar;
class ScrollRect;
}  // namespace engine

namespace shelter {

class CreditScroller : public Component {
 public:
  static constexpr const char* kTweenId = "ScrollPro";

  Ref<Camera> uguiCamera;          // the camera that draws the interface
  Ref<GameObject> uguiScrollView;  // the visible window; its rect gives width and height
  Ref<GameObject> uguiScrollRect;  // holds the scroll component; gets the touch box
  Ref<GameObject> uguiContent;     // the list; its rect gives the full height
  Ref<GameObject> uguiScrollbar;   // the vertical scroll bar
  Ref<Scrollbar> scrollbar;        // the scroll bar component of uguiScrollbar
  Tween scrollbarTween;            // the tween driving tweenFloat now
  float tweenFloat = 1.0f;         // the driven scroll position, 1 = top, 0 = bottom
  bool isAutoScrolling = false;    // copy tweenFloat into the scroll bar each frame
  bool touchInside = false;        // a touch began on the list and has not ended
  float currentStart = 1.0f;       // where the current ease-in starts
  float easeInA = 0.0f;            // where the first ease-in ends
  float easeInB = 0.0f;            // the part of the range one ease-in covers
  float easeStart = 1.0f;          // target of the ease-in after a touch
  float initialTime = 0.0f;        // seconds of a linear scroll over the whole range
  float mathHelperA = 0.0f;        // scrollable distance over half the speed
  float time = 0.0f;               // seconds of the next linear scroll
  bool letsGo = false;             // the finger lifted; resume once the list settles
  Ref<ScrollRect> srComponent;     // the scroll component of uguiScrollRect
  float scrollSpeed = 50.0f;       // interface units per second
  float initialDelay = 0.9f;       // seconds between set-up and the first ease-in

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void DelayedSetup();
  void InitialEaseIn();
  void InitialScroll();
  void PressReleased();
  void AutoScrolling();
  void AutoScrollEnd();

  bool HasEveryReference() const;
  bool TouchHitsList(Vector2 screenPoint) const;
  void TouchBegan(Vector2 screenPoint);
  void TouchEnded();
};

}  // namespace shelter
