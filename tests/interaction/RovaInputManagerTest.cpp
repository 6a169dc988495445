// The kit's virtual buttons: what each query reads, frame by frame, for the ways the game
// presses them (a touch held and lifted, a press and release in one call, two sources on one
// input), and the error line for an axis id.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "interaction/InteractableButton_PointerDown.h"
#include "interaction/InventoryButton_PointerDown.h"
#include "interaction/PutInInventoryButton_PointerDown.h"
#include "support/InteractionFixture.h"

namespace shelter::test {
namespace {

// What the three button queries answer in one frame. "held" is a lasting state, while "down" and
// "up" are edges seen for a single frame. The defaulted comparison lets a whole reading be checked
// at once.
struct Reading {
  bool held, down, up;
  friend bool operator==(const Reading&, const Reading&) = default;
};

class RovaInputManagerTest : public InteractionFixture {
 protected:
  // An on-screen touch button with `T` on it; returns its path for the UI.
  template <typename T>
  std::string TouchButton(const std::string& name) {
    // The first button creates the canvas and later ones share it, so several can be on screen
    // together.
    GameObject* canvas = GameObject::Find("Controls");
    if (canvas == nullptr) {
      canvas = &MakeUi("Controls");
      canvas->AddComponent<Canvas>();
    }
    GameObject& button = MakeUi(name, true, &canvas->transform());
    RectTransform& rect = *RectTransform::Of(&button.transform());
    rect.sizeDelta = {200.0f, 200.0f};
    // The new button is already a child when the count is read, so the first sits at x = 250 and
    // the second at 500. With a width of 200 that leaves a gap of 50, and a touch meets only one
    // button.
    rect.SetAnchoredPosition({250.0f * static_cast<float>(canvas->transform().childCount()), 0.0f});
    button.AddComponent<Image>();
    button.AddComponent<T>();
    return "Controls/" + name;
  }
  // Presses or lifts pointer 0 at the place where the UI reports the element. The lookup is
  // dereferenced without a check, so the path must name an element that still exists.
  void Finger(const std::string& path, bool down) {
    UiSystem& ui = UiSystem::Of(*world);
    const Vector2 at = *ui.ScreenPointOf(path);
    if (down) {
      ui.PointerDown(0, at);
    } else {
      ui.PointerUp(0, at);
    }
  }
  Reading Read(eRovaInput id) {
    return {input().GetButton(id), input().GetButtonDown(id), input().GetButtonUp(id)};
  }
};

TEST_F(RovaInputManagerTest, ButtonsStartReleasedWithFramesAtMinusFive) {
  // Goes through every input id. Axis ids have no button at all; the others start at frame -5, far
  // enough back that no button seems just pressed or released when play begins.
  for (int i = 0; i < kRovaInputCount; ++i) {
    const auto id = static_cast<eRovaInput>(i);
    const RovaInputManager::RovaInputButton* button = input().FindButton(id);
    if (IsRovaAxis(id)) {
      EXPECT_EQ(button, nullptr) << RovaInputName(id);
      continue;
    }
    ASSERT_NE(button, nullptr) << RovaInputName(id);
    EXPECT_EQ(button->friendlyName, RovaInputFriendlyName(id));
    EXPECT_EQ(button->lastPressedFrame, -5);
    EXPECT_EQ(button->releasedFrame, -5);
    EXPECT_FALSE(button->pressed);
  }
  EXPECT_EQ(input().FindButton(eRovaInput::PUT_IN_INVENTORY)->friendlyName, "Put In Inventory");
}

// What happens to the interact input before a frame.
enum class Act { Nothing, Touch, Lift, PressAndRelease, OtherSourcePress };

// Each case: the act before each frame, and what the interact input reads after it.
struct ButtonCase {
  const char* name;
  std::vector<Act> beforeFrame;
  std::vector<Reading> after;
};

TEST_F(RovaInputManagerTest, InteractReadsFrameByFrame) {
  // In the first case "down" shows only in the first frame, "held" until the lift, and "up" only
  // in the frame of the lift. The second shows that a tap shorter than a frame is not lost:
  // nothing is held, yet both edges are seen. In the third, a touch on an input that is already
  // held makes no new "down" edge.
  const std::vector<ButtonCase> cases = {
      {"touch held, then lifted",
       {Act::Touch, Act::Nothing, Act::Nothing, Act::Lift, Act::Nothing},
       {{true, true, false},
        {true, false, false},
        {true, false, false},
        {false, false, true},
        {false, false, false}}},
      {"press and release in one call",
       {Act::PressAndRelease, Act::Nothing},
       {{false, true, true}, {false, false, false}}},
      {"touch while another source holds the input",
       {Act::OtherSourcePress, Act::Nothing, Act::Touch, Act::Nothing},
       {{true, true, false}, {true, false, false}, {true, false, false}, {true, false, false}}},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = TouchButton<InteractableButton_PointerDown>("Interact");
    // The last act of a case may leave the input pressed, as the other source does, so the state
    // is flushed before the first frame.
    input().FlushInputs();
    Step();
    for (std::size_t frame = 0; frame < c.beforeFrame.size(); ++frame) {
      switch (c.beforeFrame[frame]) {
        case Act::Nothing: break;
        case Act::Touch: Finger(path, true); break;
        case Act::Lift: Finger(path, false); break;
        case Act::PressAndRelease:
          input().InteractionButtonIsPressed();
          input().InteractionButtonIsReleased();
          break;
        case Act::OtherSourcePress: input().InteractionButtonIsPressed(); break;
      }
      // Acts come before the frame and readings after it, because an edge becomes visible to the
      // queries only in the frame that follows the press or release.
      Step();
      EXPECT_EQ(Read(eRovaInput::INTERACT), c.after[frame]) << "frame " << frame;
    }
    // The finger is lifted while the button still exists, since its position is looked up by path,
    // and so pointer 0 is not left down for the next case. After a case that has already lifted
    // it, this is a spare release.
    Finger(path, false);
    Destroy(*GameObject::Find("Controls"));
    Step();
  }
}

TEST_F(RovaInputManagerTest, EachTouchButtonHoldsItsOwnInput) {
  const std::string interact = TouchButton<InteractableButton_PointerDown>("Interact");
  const std::string inventory = TouchButton<InventoryButton_PointerDown>("Inventory");
  const std::string store = TouchButton<PutInInventoryButton_PointerDown>("Store");
  const std::vector<std::pair<std::string, eRovaInput>> table = {
      {interact, eRovaInput::INTERACT},
      {inventory, eRovaInput::MENU},
      {store, eRovaInput::PUT_IN_INVENTORY}};
  // Each button is pressed alone and all three inputs are read, so a button wired to a wrong or a
  // second input is caught. The lift and the frame after it keep one press from running into the
  // next.
  for (const auto& [path, id] : table) {
    Finger(path, true);
    Step();
    for (const auto& [otherPath, other] : table) {
      EXPECT_EQ(input().GetButton(other), other == id) << path << " holds " << RovaInputName(other);
    }
    Finger(path, false);
    Step();
  }
}

TEST_F(RovaInputManagerTest, KeyboardPressesTheSameButton) {
  // Keys reach the virtual buttons through this poll, so it is switched on for the test.
  input().pollPhysicalInputs = true;
  InputSystem& keys = InputSystem::Of(*world);
  keys.KeyDown(KeyCode::E);
  Step();  // the key goes down; the poll presses the virtual button
  // The key needs one frame more than a touch: the poll presses the button during the first frame,
  // and the edge can be read after the second.
  Step();
  EXPECT_EQ(Read(eRovaInput::INTERACT), (Reading{true, true, false}));
  input().InteractionButtonIsPressed();  // a touch while the key holds it
  Step();
  EXPECT_EQ(Read(eRovaInput::INTERACT), (Reading{true, false, false}));
  // Releasing the key releases the input even though the touch above never did: the button keeps
  // one pressed state and does not count its sources. As with the press, the edge shows after two
  // frames.
  keys.KeyUp(KeyCode::E);
  Step();
  Step();
  EXPECT_EQ(Read(eRovaInput::INTERACT), (Reading{false, false, true}));
}

TEST_F(RovaInputManagerTest, AnAxisIdAnswersFalseAndNamesGetButtonDown) {
  // The text names GetButtonDown whichever query was called, so the three calls below log the same
  // line three times.
  const std::string line =
      "RovaInputManager.GetButtonDown:: No button ID 'HORIZONTAL'. Are you looking for an axis "
      "instead?";
  EXPECT_FALSE(input().GetButton(eRovaInput::HORIZONTAL));
  EXPECT_FALSE(input().GetButtonDown(eRovaInput::HORIZONTAL));
  EXPECT_FALSE(input().GetButtonUp(eRovaInput::HORIZONTAL));
  EXPECT_EQ(logs.Count(line), 3);
}

TEST_F(RovaInputManagerTest, UndockOperationsDriveTheCloseButton) {
  // Press and release both come before the frame, so the reading has both edges and no hold, just
  // like a quick tap on interact.
  input().UndockBtnIsPressed();
  input().UndockBtnIsResleased();
  Step();
  EXPECT_EQ(Read(eRovaInput::CLOSE), (Reading{false, true, true}));
}

}  // namespace
}  // namespace shelter::test
