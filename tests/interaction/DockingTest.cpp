// Docking at a seat: the dock's states and events, the close input, and the inputs ignored
// while a docking move runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InteractionFixture.h"

namespace shelter::test {
namespace {

// Adds a log of the dock's four events, in the order they are raised, so a test can check order
// and number with one comparison.
class DockingTest : public InteractionFixture {
 protected:
  // The listeners are added before the frame runs, so no event is missed. That frame also lets the
  // manager find the dock in view, and a test can tap right after this returns.
  RovaInteractableDockScript& MakeDock(bool smooth) {
    RovaInteractableDockScript& dock = Dock(Ahead(1.5f), smooth);
    dock.DockStartedEvent.AddListener([this] { events.push_back("DockStarted"); });
    dock.DockFinishedEvent.AddListener([this] { events.push_back("DockFinished"); });
    dock.UnDockStartedEvent.AddListener([this] { events.push_back("UnDockStarted"); });
    dock.UnDockFinishedEvent.AddListener([this] { events.push_back("UnDockFinished"); });
    Step();
    return dock;
  }
  std::vector<std::string> events;
};

TEST_F(DockingTest, AFreeDockStartsAtOnceAndFinishesWhenTheMoveEnds) {
  RovaInteractableDockScript& dock = MakeDock(true);
  ASSERT_EQ(manager().currentInteractableObject.get(), &dock.gameObject());

  Tap(eRovaInput::INTERACT);
  EXPECT_EQ(events, std::vector<std::string>{"DockStarted"});
  // The seat is taken from the first moment of the move, not from its end, and its collider is
  // switched off so that it does not block the player moving into it.
  EXPECT_TRUE(dock.occupied);
  EXPECT_FALSE(dock.myColliders[0]->enabled());
  EXPECT_TRUE(manager().dockingInProgress);
  EXPECT_EQ(manager().currentDockActionType, ePlayerDockingState::DOCKING);
  EXPECT_EQ(manager().currentDock.get(), &dock.gameObject());

  // The two half-second steps put the end of the smooth move later than 0.5 and no later than
  // about 1.0 seconds after the tap.
  StepSeconds(0.5);
  EXPECT_EQ(events.size(), 1u);  // still moving into the seat
  StepSeconds(0.5);
  EXPECT_EQ(events, (std::vector<std::string>{"DockStarted", "DockFinished"}));
  EXPECT_FALSE(manager().dockingInProgress);
  EXPECT_LT(glm::distance(player().transform().position(), dock.myDockTransform->position()),
            1e-3f);
}

TEST_F(DockingTest, CloseUndocksFreeingTheDockAtOnce) {
  // Without smoothing there is no move to wait for: one frame after the tap the docking has
  // finished.
  RovaInteractableDockScript& dock = MakeDock(false);
  const Vector3 start = player().transform().position();
  Tap(eRovaInput::INTERACT);
  Step();
  ASSERT_EQ(events, (std::vector<std::string>{"DockStarted", "DockFinished"}));

  // One tap is enough for the whole way out: both undock events follow, the collider is back on
  // and the player stands where the docking began.
  Tap(eRovaInput::CLOSE);
  EXPECT_FALSE(dock.occupied);
  EXPECT_TRUE(dock.myColliders[0]->enabled());
  EXPECT_EQ(events, (std::vector<std::string>{"DockStarted", "DockFinished", "UnDockStarted",
                                              "UnDockFinished"}));
  EXPECT_FALSE(manager().currentDock);
  EXPECT_EQ(manager().currentDockActionType, ePlayerDockingState::IDLE);
  EXPECT_LT(glm::distance(player().transform().position(), start), 1e-3f);
}

TEST_F(DockingTest, SmoothUndockFinishesOnlyWhenTheMoveEnds) {
  MakeDock(true);
  Tap(eRovaInput::INTERACT);
  // Long enough for the docking move to end, since a close during it would be ignored. Clearing
  // the log then leaves only the undock events to compare.
  StepSeconds(1.0);
  events.clear();
  Tap(eRovaInput::CLOSE);
  EXPECT_EQ(events, std::vector<std::string>{"UnDockStarted"});
  Tap(eRovaInput::CLOSE);  // a second close on the way out changes nothing
  EXPECT_EQ(events, std::vector<std::string>{"UnDockStarted"});
  StepSeconds(1.0);
  EXPECT_EQ(events, (std::vector<std::string>{"UnDockStarted", "UnDockFinished"}));
}

TEST_F(DockingTest, AnOccupiedDockIgnoresInteract) {
  RovaInteractableDockScript& dock = MakeDock(true);
  // Set by hand with nobody docked, so the flag alone must be what refuses the tap.
  dock.occupied = true;
  Step();
  Tap(eRovaInput::INTERACT);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(manager().dockingInProgress);
}

TEST_F(DockingTest, InputsAreIgnoredWhileADockingMoveRuns) {
  MakeDock(true);
  Tap(eRovaInput::INTERACT);
  ASSERT_TRUE(manager().dockingInProgress);
  auto& item = Item("Apple", Ahead(1.0f, 0.0f), eInventoryItems::APPLE, false);
  manager().currentInteractableObject = item.gameObject();  // as if the ray had found it

  // Either input would normally take effect here: the item would be stored, or the menu would
  // change the interaction state. The running move must hold back both.
  Tap(eRovaInput::PUT_IN_INVENTORY);
  Tap(eRovaInput::MENU);
  EXPECT_TRUE(item.gameObject().activeSelf());
  EXPECT_EQ(RovaInventoryManagerScript::Instance()->GetCount(eInventoryItems::APPLE), 0);
  EXPECT_EQ(manager().currentInteractionState, eInteractionState::FREE);
}

// The state is forged: a docking move is marked as running, but no action is set and nothing
// moves. The next frame therefore sees a finish it can't assign to docking or undocking. It logs
// the error and still clears the flag, because inputs would otherwise stay blocked.
TEST_F(DockingTest, AFinishWithoutADockActionLogsTheKitsError) {
  manager().dockingInProgress = true;
  manager().currentDockActionType = ePlayerDockingState::IDLE;
  Step();
  EXPECT_TRUE(logs.Contains(
      "RovaInteractionManagerScript:: Dock action finished, but was not dock or undock, which "
      "makes no sense. Did you start a dock using alternate functions?"));
  EXPECT_FALSE(manager().dockingInProgress);
}

}  // namespace
}  // namespace shelter::test
