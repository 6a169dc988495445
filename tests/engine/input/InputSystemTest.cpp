// Touches, keys and the mouse, frame by frame: phases and finger ids, presses that come and go
// between two frames, multi-touch off, the mouse as a touch, and key axes.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ScriptError.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::InputSystem;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

using Seen = std::vector<std::pair<int, TouchPhase>>;  // fingerId and phase, in report order

// One step of a scenario: events are applied first, then the world steps once, then the reported
// touches are compared with the expected list, including their order.
struct Frame {
  std::function<void(InputSystem&)> events;  // queued before the frame
  Seen expected;
};

struct Scenario {
  const char* what;
  std::vector<Frame> frames;
};

class InputSystemTest : public WorldFixture {
 protected:
  InputSystemTest() : input(InputSystem::Of(*world)) {}
  // Bound to the world that exists when the fixture is built. A test that replaces the world has
  // to fetch the input system again, as the scenario test does.
  InputSystem& input;
};

// What game code sees through Input, the current world's input.
Seen Reported() {
  // Goes through the static Input rather than a particular system, so it also checks that a newly
  // made world has become the current one.
  Seen seen;
  for (const engine::Touch& t : engine::Input::touches()) seen.emplace_back(t.fingerId, t.phase);
  return seen;
}

// Two distinct points, so that going from one to the other counts as a move.
constexpr Vector2 kA{100, 100};
constexpr Vector2 kB{500, 500};

TEST_F(InputSystemTest, TouchPhasesAndFingerIdsFrameByFrame) {
  const auto none = [](InputSystem&) {};
  const std::vector<Scenario> scenarios = {
      {"a tap between two frames is seen down, then up",
       {{[](InputSystem& in) {
           // Both events arrive before a single frame. The lift is held over to the next one, so
           // code that looks once a frame sees Began and then Ended and cannot miss a quick tap.
           // The device's finger 7 is reported as id 0.
           in.TouchDown(7, kA);
           in.TouchUp(7, kA);
         },
         {{0, TouchPhase::Began}}},
        {none, {{0, TouchPhase::Ended}}},
        {none, {}}}},
      {"hold, move, rest, lift",
       {{[](InputSystem& in) { in.TouchDown(7, kA); }, {{0, TouchPhase::Began}}},
        {[](InputSystem& in) { in.TouchMove(7, kB); }, {{0, TouchPhase::Moved}}},
        {none, {{0, TouchPhase::Stationary}}},
        {[](InputSystem& in) { in.TouchUp(7, kB); }, {{0, TouchPhase::Ended}}},
        {none, {}}}},
      {"a new finger takes the lowest free id",
       {{[](InputSystem& in) {
           // Device ids 40 and 41 become 0 and 1. After 40 lifts, 42 gets the free id 0 but is
           // listed behind id 1: the order follows when touches began, not their ids, so an index
           // into the list is not a finger id.
           in.TouchDown(40, kA);
           in.TouchDown(41, kB);
         },
         {{0, TouchPhase::Began}, {1, TouchPhase::Began}}},
        {[](InputSystem& in) { in.TouchUp(40, kA); },
         {{0, TouchPhase::Ended}, {1, TouchPhase::Stationary}}},
        {[](InputSystem& in) { in.TouchDown(42, kA); },
         {{1, TouchPhase::Stationary}, {0, TouchPhase::Began}}}}},
      {"cancelled by the system",
       {{[](InputSystem& in) { in.TouchDown(7, kA); }, {{0, TouchPhase::Began}}},
        {[](InputSystem& in) { in.TouchCancel(7); }, {{0, TouchPhase::Cancelled}}},
        {none, {}}}},
      {"multi-touch off: a second finger is ignored for its whole life",
       {{[](InputSystem& in) {
           // Finger 2 comes down while finger 1 holds the only place, and it is not promoted when
           // finger 1 lifts: its later move reports nothing. Finger 3 then starts as a new touch
           // with id 0, although 2 was never lifted.
           in.multiTouchEnabled = false;
           in.TouchDown(1, kA);
         },
         {{0, TouchPhase::Began}}},
        {[](InputSystem& in) { in.TouchDown(2, kB); }, {{0, TouchPhase::Stationary}}},
        {[](InputSystem& in) { in.TouchUp(1, kA); }, {{0, TouchPhase::Ended}}},
        {[](InputSystem& in) { in.TouchMove(2, kA); }, {}},
        {[](InputSystem& in) { in.TouchDown(3, kB); }, {{0, TouchPhase::Began}}}}},
      {"multi-touch switched off with two fingers down cancels the later one",
       {{[](InputSystem& in) {
           // The first finger carries on as Stationary when multi-touch goes off. The second ends
           // as Cancelled, not Ended, so game code does not take it for a real lift, and its later
           // moves are ignored.
           in.TouchDown(1, kA);
           in.TouchDown(2, kB);
         },
         {{0, TouchPhase::Began}, {1, TouchPhase::Began}}},
        {[](InputSystem& in) { in.multiTouchEnabled = false; },
         {{0, TouchPhase::Stationary}, {1, TouchPhase::Cancelled}}},
        {[](InputSystem& in) { in.TouchMove(2, kA); }, {{0, TouchPhase::Stationary}}}}},
      {"the left mouse button is a touch",
       {{[](InputSystem& in) {
           // The pointer is placed before the button goes down, so the touch begins at a known
           // position.
           in.MouseMove(kA);
           in.MouseButtonDown(0);
         },
         {{0, TouchPhase::Began}}},
        {[](InputSystem& in) { in.MouseMove(kB); }, {{0, TouchPhase::Moved}}},
        {[](InputSystem& in) {
           // Another button pressed during the touch starts no second touch; the left button's
           // release alone ends it.
           in.MouseButtonDown(1);
           in.MouseButtonUp(0);
         },
         {{0, TouchPhase::Ended}}},
        {none, {}}}},
      {"unless the mouse is told not to be",
       {{[](InputSystem& in) {
           in.mouseActsAsTouch = false;
           in.MouseMove(kA);
           in.MouseButtonDown(0);
         },
         {}}}},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.what);
    // The old world is destroyed before the new one is made. Assigning the new one directly would
    // have both alive for a moment.
    world.reset();  // each scenario starts in a fresh world
    world = std::make_unique<engine::World>();
    // Fetched again for each scenario, since the fixture's own reference belongs to the first
    // world.
    InputSystem& in = InputSystem::Of(*world);
    for (std::size_t f = 0; f < scenario.frames.size(); ++f) {
      SCOPED_TRACE(testing::Message() << "frame " << f + 1);
      scenario.frames[f].events(in);
      Step();
      EXPECT_EQ(Reported(), scenario.frames[f].expected);
    }
  }
}

TEST_F(InputSystemTest, TouchPositionsAndDeltasAccumulateOverAFrame) {
  input.TouchDown(5, {10, 10});
  // The touch is still reported once, as Began, but at the latest position {15, 12} rather than
  // where it went down.
  input.TouchMove(5, {15, 12});  // moves before the first frame stay part of Began
  Step();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).position, Vector2(15, 12));
  input.TouchMove(5, {20, 20});
  input.TouchMove(5, {30, 25});
  Step();
  // Measured from the last frame's position, so both moves add up: {30 - 15, 25 - 12} = {15, 13}.
  // The last move alone would give {10, 5}.
  EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, Vector2(15, 13));
  Step();
  // A frame without a move resets the delta; otherwise a resting finger would keep dragging.
  EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, Vector2(0, 0));
  EXPECT_THROW(engine::Input::GetTouch(1), engine::IndexOutOfRange);
}

TEST_F(InputSystemTest, KeysAndButtonsAreDownForOneFrameAndUpTheNext) {
  // One row per frame. In the first the key counts as held although its release has already
  // arrived, because the release is put off until the second; held and up are never true together.
  const struct {
    bool held, down, up;
  } expected[] = {{true, true, false}, {false, false, true}, {false, false, false}};
  input.KeyDown(KeyCode::E);
  input.KeyUp(KeyCode::E);  // both before the same frame
  input.MouseButtonDown(1);
  input.MouseButtonUp(1);
  for (int f = 0; f < 3; ++f) {
    SCOPED_TRACE(testing::Message() << "frame " << f + 1);
    Step();
    EXPECT_EQ(engine::Input::GetKey(KeyCode::E), expected[f].held);
    EXPECT_EQ(engine::Input::GetKeyDown(KeyCode::E), expected[f].down);
    EXPECT_EQ(engine::Input::GetKeyUp(KeyCode::E), expected[f].up);
    EXPECT_EQ(engine::Input::GetMouseButton(1), expected[f].held);
    EXPECT_EQ(engine::Input::GetMouseButtonDown(1), expected[f].down);
    EXPECT_EQ(engine::Input::GetMouseButtonUp(1), expected[f].up);
  }

  input.KeyDown(KeyCode::W);
  input.KeyDown(KeyCode::W);  // a repeat is not a new press
  // The second frame is the one examined: had the repeat counted as another press and been put off
  // a frame, GetKeyDown would be true here.
  Step(2);
  EXPECT_TRUE(input.GetKey(KeyCode::W));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::W));

  input.KeyDown(KeyCode::Space);
  input.TouchDown(9, kA);
  Step();
  // Held keys are released and touches are cancelled, and both are seen in the next frame like
  // ordinary events. Without this, a key let go while the window is away would stay held.
  input.ReleaseAll();  // the window lost focus
  Step();
  EXPECT_FALSE(input.GetKey(KeyCode::W));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Cancelled);
}

// A settings screen capturing a key reads the key as pressed on the device, not the key the
// bindings turned it into; it is there for the one frame it went down in.
TEST_F(InputSystemTest, LastPressedKeyIsTheDeviceKeyOfThisFrame) {
  // Each case queues its events before one frame. KeyPressed carries the key on the device and
  // KeyDown the key the game gets, so a key can be pressed without any KeyDown following.
  const struct {
    const char* what;
    std::function<void(InputSystem&)> events;
    KeyCode expected;
  } cases[] = {
      {"nothing pressed", [](InputSystem&) {}, KeyCode::None},
      {"a plain key down", [](InputSystem& in) { in.KeyDown(KeyCode::G); }, KeyCode::G},
      {"the device key wins over the bound game key",
       [](InputSystem& in) {
         // R wins although E is reported after it: between the two kinds of event the device key
         // takes precedence, and only among device keys does the later one win.
         in.KeyPressed(KeyCode::R);
         in.KeyDown(KeyCode::E);
       },
       KeyCode::R},
      {"a swallowed key still counts", [](InputSystem& in) { in.KeyPressed(KeyCode::E); },
       KeyCode::E},
      {"the later of two",
       [](InputSystem& in) {
         in.KeyPressed(KeyCode::A);
         in.KeyPressed(KeyCode::B);
       },
       KeyCode::B},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.events(input);
    Step();
    EXPECT_EQ(engine::Input::system().lastPressedKey(), c.expected);
    // Lets go of keys still held from this case, so that they do not carry into the next one. Two
    // steps take the release through and leave a quiet frame.
    input.ReleaseAll();
    Step(2);
    EXPECT_EQ(input.lastPressedKey(), KeyCode::None) << "gone the frame after";
  }
}

TEST_F(InputSystemTest, PromptsFollowTheLastDeviceUsed) {
  EXPECT_FALSE(input.lastInputWasTouch());
  input.MouseMove(kA);
  input.MouseButtonDown(0);  // the mouse acting as a touch is not a touch screen
  Step();
  EXPECT_FALSE(input.lastInputWasTouch());
  input.MouseButtonUp(0);
  // The mouse release and the touch fall before the same frame; the touch comes later and decides.
  input.TouchDown(5, kB);
  Step();
  EXPECT_TRUE(input.lastInputWasTouch());
  input.TouchUp(5, kB);
  // Sent after the lift, so the keyboard is the last device used even though the finger's release
  // is in the same frame.
  input.KeyDown(KeyCode::W);
  Step();
  EXPECT_FALSE(input.lastInputWasTouch());
}

// A machine's assumed device stands only until something is used, and never over it.
TEST_F(InputSystemTest, AnAssumedDeviceStandsOnlyUntilSomethingIsUsed) {
  using Device = InputSystem::Device;
  EXPECT_EQ(input.lastDevice(), Device::None);
  input.AssumeDevice(Device::KeyboardMouse);
  // An assumption takes effect at once, without a step, so prompts can be right before the first
  // frame.
  EXPECT_EQ(input.lastDevice(), Device::KeyboardMouse);
  EXPECT_TRUE(input.desktopInputInUse());
  input.TouchDown(5, kB);
  Step();
  EXPECT_EQ(input.lastDevice(), Device::Touch);
  input.AssumeDevice(Device::KeyboardMouse);
  // Once a real device has been used, a new assumption is dropped.
  EXPECT_EQ(input.lastDevice(), Device::Touch);
}

TEST_F(InputSystemTest, KeysAndCapturedMouseMotionDriveTheAxes) {
  // Letter and arrow keys feed the same axes. In the last row A and D give -1 + 1 = 0, while W and
  // the up arrow together still give 1, not 2, so pressing both is no faster.
  const struct {
    std::vector<KeyCode> keys;
    float horizontal, vertical;
  } cases[] = {
      {{}, 0, 0},
      {{KeyCode::W, KeyCode::D}, 1, 1},
      {{KeyCode::LeftArrow, KeyCode::DownArrow}, -1, -1},
      {{KeyCode::A, KeyCode::D, KeyCode::W, KeyCode::UpArrow}, 0, 1},  // opposites cancel
  };
  for (const auto& c : cases) {
    for (KeyCode key : c.keys) input.KeyDown(key);
    Step();
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), c.horizontal);
    EXPECT_EQ(engine::Input::GetAxis("Vertical"), c.vertical);
    // Released and stepped through before the next case, or its axes would include these keys.
    for (KeyCode key : c.keys) input.KeyUp(key);
    Step();
  }

  // The free pointer moving is no look; the captured mouse's motion is, scaled and signed by
  // the player's setting, and added between frames it is read in the next one, not wiped.
  input.MouseMove({100, 100});
  Step();
  // A second position is needed for this check: the pointer has now moved by {200, -50}, which
  // would show on the axes if free movement counted.
  input.MouseMove({300, 50});
  Step();
  EXPECT_EQ(engine::Input::GetAxis("Mouse X"), 0.0f) << "a free pointer turns nothing";
  EXPECT_EQ(engine::Input::GetAxis("Mouse Y"), 0.0f);
  input.mouseLookScale = {2.0f, -1.0f};
  // The two motions add up to {40, -10}. The expected values follow from the scale and a further
  // factor of 0.1: 40 x 2 x 0.1 = 8 and -10 x -1 x 0.1 = 1, where the negative scale flips the
  // vertical axis.
  input.MouseDelta({30, -10});
  input.MouseDelta({10, 0});
  Step();
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Mouse X"), 8.0f);
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Mouse Y"), 1.0f);
  // Arrives unchanged as 0.5, so the mouse's scale does not apply to it. The value lasts one
  // frame: a stick held over has to be added again for each one.
  input.AddAxisDelta("Look X", 0.5f);  // a pad's stick, between frames
  Step();
  EXPECT_EQ(engine::Input::GetAxis("Mouse X"), 0.0f) << "a still mouse";
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Look X"), 0.5f) << "read in the frame after";
  Step();
  EXPECT_EQ(engine::Input::GetAxis("Look X"), 0.0f);
}

}  // namespace
}  // namespace enginetest
