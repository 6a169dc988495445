// Routines, deferred calls and time scale, recorded frame by frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Functions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::WaitRealtime;
using engine::WaitSeconds;
using engine::WaitUntil;

// Steps a world frame by frame and checks when routines and deferred calls wake, what stops them
// and how a failing or endless one is contained. The fixture makes one recorder whose own frame
// events are switched off, and the routines write to the log through it. Routine lambdas take what
// they need as parameters and capture nothing: the lambda object is a temporary that is gone after
// the starting statement, while parameters live in the coroutine frame. StartRoutine runs the body
// at once up to its first wait, so a NextFrame reached there ends in the very next Step.
class RoutineTest : public WorldFixture {
 protected:
  // The base fixture is constructed before this initializer runs, so MakeRecorder can already use
  // it.
  RoutineTest() : r(MakeRecorder("R")) { r.recordFrames = false; }

  // Records "<tag>.<n>" each time it wakes, forever.
  static Routine Ticker(Recorder& self, std::string tag, int frames) {
    // With frames = 1, a ticker started before a Step records "<tag>.1" in that Step. The tag is
    // taken by value because the loop still reads it long after the caller's string is gone.
    for (int n = 1;; ++n) {
      for (int i = 0; i < frames; ++i) co_await NextFrame{};
      self.Record(tag + "." + std::to_string(n));
    }
  }

  Recorder& r;
};

TEST_F(RoutineTest, WaitsResumeOnTheirClock) {
  r.StartRoutine([](Recorder& self) -> Routine {
    self.Record("begin");
    co_await WaitSeconds{0.5};
    self.Record("after 0.5 s at " + std::to_string(Time::frameCount));
    co_await WaitRealtime{0.1};
    self.Record("after real 0.1 s at " + std::to_string(Time::frameCount));
    bool ready = false;
    self.actions["Update"] = [&] { ready = Time::frameCount >= 50; };
    co_await WaitUntil{[&] { return ready; }};
    // The action holds a reference to ready, which lives in this routine's frame. It must be
    // removed before the routine ends, or the next Update would write into freed storage.
    self.actions.erase("Update");
    self.Record("until at " + std::to_string(Time::frameCount));
  }(r));
  Step(60);
  // 0.5 s is 30 frames of 1/60 s; 0.1 s is 6 more; the predicate holds from frame 50 and is
  // checked after Update, so the routine wakes in frame 50.
  const std::vector<std::string> expected = {"R.begin", "R.after 0.5 s at 30",
                                             "R.after real 0.1 s at 36", "R.until at 50"};
  EXPECT_EQ(log.Script(), expected);
}

TEST_F(RoutineTest, WaitUntilKeepsAPredicateHoldingHeapState) {
  auto flag = std::make_shared<bool>(false);
  r.StartRoutine([](Recorder& self, std::shared_ptr<bool> ready) -> Routine {
    const WaitUntil readyNow{[ready] { return *ready; }};  // named: see WaitUntil
    co_await readyNow;
    self.Record("ready");
  }(r, flag));
  Step(2);
  *flag = true;
  Step();
  const std::vector<std::string> expected = {"R.ready"};
  EXPECT_EQ(log.Script(), expected);
  // While the routine waits, its parameter and the predicate's capture each hold a share, so a
  // count of 1 shows that both were destroyed with the coroutine frame.
  EXPECT_EQ(flag.use_count(), 1);  // the routine ended and let go of its copy
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeOnly) {
  int fixedSteps = 0;
  r.actions["FixedUpdate"] = [&] { ++fixedSteps; };
  bool gameWait = false, realWait = false;
  int frameWaits = 0;
  bool invoked = false;
  r.StartRoutine([](bool& done) -> Routine {
    co_await WaitSeconds{0.1};
    done = true;
  }(gameWait));
  r.StartRoutine([](bool& done) -> Routine {
    co_await WaitRealtime{0.1};
    done = true;
  }(realWait));
  r.StartRoutine([](int& count) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++count;
    }
  }(frameWaits));
  r.Invoke("Later", 0.1, [&] { invoked = true; });

  Time::timeScale = 0.0;
  // 30 frames of 1/60 s are 0.5 s of real time, well past the 0.1 s real wait, while game time
  // stays at 0 and neither the game wait nor the deferred call gets any nearer.
  Step(30);
  EXPECT_FALSE(gameWait);
  EXPECT_FALSE(invoked);
  EXPECT_EQ(fixedSteps, 0);
  EXPECT_DOUBLE_EQ(Time::time, 0.0);
  EXPECT_TRUE(realWait);
  EXPECT_EQ(frameWaits, 30);

  Time::timeScale = 1.0;
  // Game time starts from 0 here: 6 frames make 0.1 s, and the seventh covers a sum that rounds to
  // just under it.
  Step(7);
  EXPECT_TRUE(gameWait);
  EXPECT_TRUE(invoked);
  EXPECT_GT(fixedSteps, 0);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  r.StartRoutine(Ticker(r, "tick", 1));
  Step(2);
  r.SetEnabled(false);
  Step(2);  // a disabled component's routine goes on
  r.SetEnabled(true);
  r.gameObject().SetActive(false);
  Step(2);  // stopped for good
  r.gameObject().SetActive(true);
  Step(2);
  // Ticks 1 and 2 come while enabled, 3 and 4 while only the component is disabled. Reactivating
  // the object doesn't bring the routine back, and the count of 0 below shows it was removed, not
  // paused.
  const std::vector<std::string> expected = {"R.tick.1", "R.tick.2", "R.tick.3", "R.tick.4"};
  EXPECT_EQ(log.Starting("R.tick"), expected);
  EXPECT_EQ(world->routines().count(), 0u);
}

TEST_F(RoutineTest, ParentDeactivationStopsChildrensRoutines) {
  Recorder& child = MakeRecorder("K", &r.transform());
  child.StartRoutine(Ticker(child, "tick", 1));
  Step();
  // The child's own active flag isn't touched; being inactive through its parent is enough to stop
  // its routine after one tick.
  r.gameObject().SetActive(false);
  Step(3);
  EXPECT_EQ(log.Starting("K.tick").size(), 1u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndRunsNothing) {
  r.gameObject().SetActive(false);
  bool ran = false;
  // A refused start gives back an empty handle, and the body isn't entered even for the part
  // before its first wait.
  const auto handle = r.StartRoutine([](bool& flag) -> Routine {
    flag = true;
    co_return;
  }(ran));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(logs.Contains("Routine couldn't be started because the game object 'R' is inactive"));
}

TEST_F(RoutineTest, AwaitingAChildResumesTheParentWhenTheChildEnds) {
  r.StartRoutine([](Recorder& self) -> Routine {
    self.Record("parent begins");
    co_await [](Recorder& s) -> Routine {
      s.Record("child begins");
      co_await WaitSeconds{0.05};
      s.Record("child ends");
    }(self);
    // The child's 0.05 s is 3 frames of 1/60 s, and the parent goes on in the same frame in which
    // the child ends.
    self.Record("parent ends at " + std::to_string(Time::frameCount));
    co_await [](Recorder& s) -> Routine {  // a child that never waits
      s.Record("quick child");
      co_return;
    }(self);
    self.Record("parent done");
  }(r));
  Step(5);
  const std::vector<std::string> expected = {"R.parent begins", "R.child begins",
                                             "R.child ends",    "R.parent ends at 3",
                                             "R.quick child",   "R.parent done"};
  EXPECT_EQ(log.Script(), expected);
}

TEST_F(RoutineTest, StopRoutineAndStopAllRoutines) {
  const auto first = r.StartRoutine(Ticker(r, "a", 1));
  r.StartRoutine(Ticker(r, "b", 1));
  Step();
  r.StopRoutine(first);
  Step();
  r.StopAllRoutines();
  Step();
  // Both tick in the first frame; stopping by handle ends only "a", so "b" reaches 2 before
  // StopAllRoutines ends it too.
  const std::vector<std::string> expected = {"R.a.1", "R.b.1", "R.b.2"};
  EXPECT_EQ(log.Script(), expected);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextSuspension) {
  r.StartRoutine([](Recorder& self) -> Routine {
    co_await NextFrame{};
    self.Record("stopping");
    // A coroutine can't be destroyed while it is running, so the stop is carried out when control
    // leaves it at the next co_await; the code up to there still runs.
    self.StopAllRoutines();
    self.Record("still in this step");
    co_await NextFrame{};
    self.Record("never");
  }(r));
  Step(3);
  const std::vector<std::string> expected = {"R.stopping", "R.still in this step"};
  EXPECT_EQ(log.Script(), expected);
}

TEST_F(RoutineTest, AnErrorInARoutineEndsItAndItsParentWithOneLine) {
  engine::Ref<Recorder> gone;  // empty: using it is a missing reference
  r.StartRoutine([](Recorder& self, engine::Ref<Recorder> missing) -> Routine {
    self.Record("parent");
    co_await [](Recorder& s, engine::Ref<Recorder> m) -> Routine {
      co_await NextFrame{};
      s.Record("child step");
      m->Record("unreachable");
      s.Record("after missing");
    }(self, missing);
    self.Record("parent after child");
  }(r, gone));
  Step(3);
  const std::vector<std::string> expected = {"R.parent", "R.child step"};
  EXPECT_EQ(log.Script(), expected);
  // The failing child takes the waiting parent down with it, and the parent adds no message of its
  // own, so one failure counts as one error.
  EXPECT_EQ(logs.ErrorCount(), 1);
  EXPECT_TRUE(logs.Contains("Recorder.routine on 'R': missing reference to Recorder"));
}

TEST_F(RoutineTest, RunawayChainOfSynchronousChildrenIsStoppedLoudly) {
  r.StartRoutine([](Recorder& self) -> Routine {
    // Waiting a frame first moves the endless loop out of StartRoutine and into a Step.
    co_await NextFrame{};
    for (;;) {
      // Each child ends without suspending, so the parent is resumed at once and the loop alone
      // would never hand the frame back. The chain is cut off with a message and the routine is
      // removed.
      co_await []() -> Routine { co_return; }();
    }
    self.Record("never");
  }(r));
  Step(2);
  EXPECT_TRUE(logs.Contains("ran away"));
  EXPECT_EQ(world->routines().count(), 0u);
  r.StartRoutine(Ticker(r, "later", 1));  // the world goes on
  Step();
  EXPECT_EQ(log.Starting("R.later").size(), 1u);
}

TEST_F(RoutineTest, DeferredCallsByName) {
  r.Invoke("Open", 0.1, [&] { r.Record("Open"); });
  r.Invoke("Close", 0.2, [&] { r.Record("Close"); });
  r.Invoke("Close", 0.3, [&] { r.Record("Close again"); });
  EXPECT_TRUE(r.IsInvoking("Close"));
  // One cancel drops both pending calls named "Close", the 0.2 s and the 0.3 s one.
  r.CancelInvoke("Close");
  EXPECT_FALSE(r.IsInvoking("Close"));
  EXPECT_TRUE(r.IsInvoking("Open"));
  // A deferred call fires while its component is disabled and its object inactive.
  r.SetEnabled(false);
  r.gameObject().SetActive(false);
  // 0.5 s is past all three delays, so a cancelled call that was still pending would show up in
  // the log.
  StepSeconds(0.5);
  const std::vector<std::string> expected = {"R.Open"};
  EXPECT_EQ(log.Script(), expected);
  EXPECT_FALSE(r.IsInvoking("Open"));
}

TEST_F(RoutineTest, DeferredCallsDieWithTheirComponent) {
  bool fired = false;
  r.Invoke("Later", 0.1, [&] { fired = true; });
  engine::Destroy(r.gameObject());
  // The object goes at the end of the first frame, long before the 0.1 s delay runs out, and its
  // pending call is dropped with it.
  StepSeconds(0.5);
  EXPECT_FALSE(fired);
  EXPECT_EQ(world->invokes().count(), 0u);
}

TEST_F(RoutineTest, RunawayChainOfDeferredCallsIsStoppedAndTheFrameGoesOn) {
  // The function captures itself by reference, so this variable has to outlive every Step that may
  // call it.
  std::function<void()> again = [&] { r.Invoke("Again", 0.0, again); };
  r.Invoke("Again", 0.0, again);
  int chained = 0;
  r.Invoke("Bounded", 0.0, [&] {
    // The first call makes chained 1, and 1 < 5 queues a second one with no delay. That one only
    // adds 1 and queues nothing, so the chain ends at 2 within the same Step.
    if (++chained < 5) r.Invoke("Bounded", 0.0, [&] { ++chained; });
  });
  Step();
  EXPECT_TRUE(logs.Contains("Recorder.Again on 'R': a chain of deferred calls ran away"));
  EXPECT_FALSE(r.IsInvoking("Again"));
  EXPECT_EQ(chained, 2);  // a short same-frame chain is fine
  // LateUpdate comes after the deferred calls in a frame, so this record shows that the frame gets
  // past them.
  r.actions["LateUpdate"] = [&] { r.Record("late update ran"); };
  Step();
  EXPECT_EQ(log.Starting("R.late").size(), 1u);
}

}  // namespace
}  // namespace enginetest
