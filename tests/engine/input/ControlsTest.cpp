// Touches reaching the UI through the input system: taps on buttons, touch buttons pressed and
// released, the on-screen joystick's move axes, the look area's look axes, and whether the UI
// has the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/LookArea.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiTestScene.h"

namespace enginetest {
namespace {

using engine::Input;
using engine::Vector2;

// A touch button: records the frame of each press and release.
class TouchButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
 public:
  // Only a pointer to the caller's vector is kept, so that vector has to live for as long as
  // frames are stepped.
  explicit TouchButton(std::vector<std::string>& log) : log_(&log) {}
  void OnPointerDown(engine::PointerEventData&) override { Record("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Record("up"); }
  void Update() override {
    // Any reported touch counts here, not just one on this button. The entries give the test a
    // marker for where Update falls relative to the pointer handlers.
    if (engine::Input::touchCount() > 0) Record("update");
  }

 private:
  // Stamps the entry with the frame current at the call, so a press handled in frame 4 reads
  // "down@4".
  void Record(const char* what) {
    log_->push_back(std::string(what) + "@" + std::to_string(engine::Time::frameCount));
  }
  std::vector<std::string>* log_;
};

class ControlsTest : public UiTestScene {
 protected:
  ControlsTest() : input(engine::InputSystem::Of(*world)) {}

  engine::Joystick& MakeJoystick() {
    engine::Image& base = MakeImage("Stick", root(), {100, 100, 200, 200});  // centre (200, 200)
    auto& stick = base.gameObject().AddComponent<engine::Joystick>();
    engine::Image& knob = MakeImage("Knob", base.transform(), {});
    engine::RectTransform& knobRect = *knob.rectTransform();
    // With anchors and pivot all at the middle of the base, the knob's anchoredPosition is its
    // offset from the stick's centre, and zero means at rest.
    knobRect.anchorMin = knobRect.anchorMax = knobRect.pivot = Vector2{0.5f};
    knobRect.sizeDelta = {60, 60};
    stick.handle = &knobRect;
    return stick;
  }

  engine::InputSystem& input;
};

TEST_F(ControlsTest, TouchesTapButtonsAndPressTouchButtonsBeforeTheFrameUpdates) {
  int clicks = 0;
  MakeButton("Play", root(), {100, 100, 200, 100}, &clicks);
  std::vector<std::string> log;
  MakeImage("Interact", root(), {1600, 100, 200, 200}).gameObject().AddComponent<TouchButton>(log);
  Step();

  // Both events are queued before one frame, yet they are handed out over two: the down in frame
  // 2, the up in frame 3.
  input.TouchDown(11, {150, 150});
  input.TouchUp(11, {150, 150});
  Step();
  EXPECT_EQ(clicks, 0) << "down this frame";
  Step();
  EXPECT_EQ(clicks, 1) << "up, and the click, the next";

  // The tap on Play also made Update write entries in frames 2 and 3, as it logs on any touch, so
  // they are dropped here.
  log.clear();
  input.TouchDown(12, {1700, 200});
  Step();  // frame 4
  Step();
  input.TouchUp(12, {10, 10});  // lifted far away: the release still goes to the button
  Step();                       // frame 6
  // "down@4" standing before "update@4" shows that the handler has run by the time Update does.
  // "update@6" is there because a lifted finger is still reported in the frame it ends.
  EXPECT_EQ(log, (std::vector<std::string>{"down@4", "update@4", "update@5", "up@6", "update@6"}));

  Input::SetMultiTouchEnabled(false);
  // This finger stays down to the end of the test, so it keeps the one place there is and finger
  // 21 is ignored although it lands on Play.
  input.TouchDown(20, {1000, 1000});  // first finger, on nothing
  Step();
  input.TouchDown(21, {150, 150});
  input.TouchUp(21, {150, 150});
  // A tap needs one frame for the down and one for the up, so a click that wrongly got through
  // would show only after the second.
  Step(2);
  EXPECT_EQ(clicks, 1) << "a second finger does not reach the UI with multi-touch off";
}

TEST_F(ControlsTest, JoystickTurnsTheFingerOffsetIntoMoveAxes) {
  engine::Joystick& stick = MakeJoystick();
  const float diagonal = std::sqrt(0.5f);
  // An offset of 100, half the base's width, is full deflection: x 250 gives 0.5 and y 120 gives
  // -0.8. Longer offsets are cut by length, not per axis, so (100, 100), about 141 long, becomes
  // (0.707, 0.707). In the last case the offset of 10 is 0.1, below the dead zone of 0.2.
  const struct {
    const char* what;
    float deadZone;
    Vector2 finger;
    Vector2 axes;
  } cases[] = {
      {"centre", 0.0f, {200, 200}, {0, 0}},
      {"half right", 0.0f, {250, 200}, {0.5f, 0}},
      {"past the edge", 0.0f, {400, 200}, {1, 0}},
      {"down", 0.0f, {200, 120}, {0, -0.8f}},
      {"diagonal past the edge", 0.0f, {300, 300}, {diagonal, diagonal}},
      {"inside the dead zone", 0.2f, {210, 200}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stick.deadZone = c.deadZone;
    // The finger goes down at the centre in a frame of its own, so the axes read later come from
    // the move alone.
    input.TouchDown(1, {200, 200});
    Step();
    input.TouchMove(1, c.finger);
    Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.axes.x, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), c.axes.y, 1e-5f);
    EXPECT_TRUE(stick.isHeld());
    input.TouchUp(1, c.finger);
    // The lift has to be stepped before the next case, which presses again with the same touch id.
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "released";
    EXPECT_EQ(stick.handle->anchoredPosition(), Vector2(0.0f)) << "knob back in the middle";
  }

  input.TouchDown(1, {200, 200});
  Step();
  // The offset (50, 50) is about 71 long, inside the stick's reach of 100, so the knob is not held
  // back.
  input.TouchMove(1, {250, 250});
  Step();
  EXPECT_NEAR(stick.handle->anchoredPosition().x, 50.0f, 1e-4f) << "the knob follows the finger";
  input.KeyDown(engine::KeyCode::D);
  Step();
  // The stick still gives 0.5 and D gives 1; the sum of 1.5 is cut to 1.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "stick and keys add up, clamped";
  stick.gameObject().SetActive(false);  // the walking controls are hidden for driving
  // Read without a step in between: hiding the stick takes its 0.5 away at once, even with the
  // finger still down. No vertical key is held, so nothing else feeds this axis.
  EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
}

TEST_F(ControlsTest, LookAreaGivesEachFramesDragAndButtonsAboveItWin) {
  engine::Image& look = MakeImage("Look", root(), {0, 0, 1920, 1080});
  // Fully transparent, yet the image still takes touches.
  look.color.a = 0.0f;
  look.gameObject().AddComponent<engine::LookArea>();
  int clicks = 0;
  MakeButton("Interact", root(), {1600, 100, 200, 200}, &clicks);

  input.TouchDown(3, {1000, 500});
  Step();
  EXPECT_TRUE(Input::uiHasPointer());
  input.TouchMove(3, {1030, 480});  // 30 right, 20 down
  Step();
  // Look axes are a tenth of the drag: 30 to the right gives 3, and 20 down gives -2 because y
  // grows upwards.
  EXPECT_FLOAT_EQ(Input::GetAxis("Look X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Look Y"), -2.0f);
  Step();
  EXPECT_EQ(Input::GetAxis("Look X"), 0.0f) << "a still finger does not turn the view";
  input.TouchMove(3, {1031, 480});  // tiny moves count: no drag threshold
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Look X"), 0.1f);
  input.touchLookScale = {2.0f, -0.5f};  // the player's sensitivity, vertical look inverted
  input.TouchMove(3, {1041, 500});
  Step();
  // The scale is applied per axis after the tenth: 10 * 0.1 * 2 is 2, and 20 * 0.1 * -0.5 is -1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Look X"), 2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Look Y"), -1.0f);
  input.touchLookScale = {1.0f, 1.0f};
  input.TouchUp(3, {1041, 500});
  Step();

  input.TouchDown(4, {1700, 200});  // on the button
  Step();
  // The finger belongs to the button it went down on, so this drag never turns the view. It also
  // stays within the button, so lifting there still clicks.
  input.TouchMove(4, {1750, 150});
  Step();
  EXPECT_EQ(Input::GetAxis("Look X"), 0.0f);
  input.TouchUp(4, {1750, 150});
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, UiHasThePointerOnlyForTouchesThatWentDownOnAWidget) {
  MakeImage("Panel", root(), {0, 0, 600, 600});
  input.TouchDown(1, {100, 100});
  input.TouchDown(2, {1500, 900});
  Step();
  // GetTouch takes an index into the report, while IsPointerOverUI takes a finger id.
  EXPECT_TRUE(Input::IsPointerOverUI(Input::GetTouch(0).fingerId));
  EXPECT_FALSE(Input::IsPointerOverUI(Input::GetTouch(1).fingerId));
  EXPECT_TRUE(Input::uiHasPointer());

  input.TouchMove(2, {100, 100});  // sliding onto a panel does not hand the finger over
  input.TouchUp(1, {100, 100});
  Step();
  EXPECT_TRUE(Input::IsPointerOverUI(0)) << "still the UI's in the frame it lifts";
  EXPECT_FALSE(Input::IsPointerOverUI(1));
  Step();
  // Finger 2 is still down and now over the panel, but what counts is where it went down.
  EXPECT_FALSE(Input::uiHasPointer());

  // With no button pressed there is no down to go by, so for the mouse the hover itself counts.
  input.MouseMove({300, 300});  // a desktop mouse hovering a panel
  Step();
  EXPECT_TRUE(Input::uiHasPointer());
}

}  // namespace
}  // namespace enginetest
