// Lifecycle and frame order, checked against tables of expected sequences.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/core/Functions.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using Events = std::vector<std::string>;

class LifecycleTest : public WorldFixture {};

TEST_F(LifecycleTest, SceneActivationAwakesAllBeforeAnyStartAndDefersInactiveObjects) {
  Recorder* hidden = nullptr;
  world->RegisterScene("Level", [&](engine::Scene&) {
    auto& a = world->CreateGameObject("A").AddComponent<Recorder>(log, "A");
    a.recordFrames = false;
    auto& child = world->CreateGameObject("C", &a.transform()).AddComponent<Recorder>(log, "C");
    child.recordFrames = false;
    auto& disabled = world->CreateGameObject("D").AddComponent<Recorder>(log, "D");
    disabled.recordFrames = false;
    disabled.SetEnabled(false);
    GameObject& b = world->CreateGameObject("B");
    hidden = &b.AddComponent<Recorder>(log, "B");
    hidden->recordFrames = false;
    b.SetActive(false);
    log.Add("built");  // nothing of the scene has run while it is built
  });

  ASSERT_TRUE(world->OpenScene("Level"));
  log.Add("activated");
  Step();
  log.Add("frame1");
  hidden->gameObject().SetActive(true);
  Step();

  const Events expected = {
      "built",   "A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "D.Awake", "activated",
      "A.Start", "C.Start", "frame1",     "B.Awake", "B.OnEnable", "B.Start",
  };
  EXPECT_EQ(log.events, expected);
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateOnlyWhenEnabledAndActive) {
  Recorder& r = MakeRecorder("R");
  r.SetEnabled(false);
  Step();
  r.SetEnabled(true);
  Step();
  r.gameObject().SetActive(false);
  Step();
  r.gameObject().SetActive(true);
  Step();
  const Events expected = {
      "R.Awake",      "R.OnEnable",  "R.OnDisable", "R.OnEnable", "R.Start",      "R.Update",
      "R.LateUpdate", "R.OnDisable", "R.OnEnable",  "R.Update",   "R.LateUpdate",
  };
  // Fixed steps land on some frames only; compare the rest of the sequence.
  Events withoutFixed;
  for (const auto& e : log.events) {
    if (e != "R.FixedUpdate") withoutFixed.push_back(e);
  }
  EXPECT_EQ(withoutFixed, expected);
}

TEST_F(LifecycleTest, OneFrameRunsItsStepsInOrder) {
  engine::Time::fixedDeltaTime = kFrame;  // exactly one fixed step per frame
  world->GetOrAddSystem<RecordingSystem>(log);
  world->RegisterScene("Next", [&](engine::Scene&) {
    world->CreateGameObject("N").AddComponent<Recorder>(log, "N").recordFrames = false;
  });
  Recorder& r = MakeRecorder("R");
  Recorder& doomed = MakeRecorder("X");
  doomed.recordFrames = false;
  Step();
  log.Clear();

  r.Invoke("Deferred", 0.0, [&] { r.Record("Invoke"); });
  r.StartRoutine([](Recorder& self) -> engine::Routine {
    co_await engine::NextFrame{};
    self.Record("Routine");
  }(r));
  engine::Destroy(doomed.gameObject());
  auto load = world->LoadSceneAsync("Next");
  Step();  // the scene is built at the end of this frame
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  Step();  // and activated at the end of this one

  const Events expected = {
      // Frame 1.
      "system.CollectInput",
      "system.ServeOutside",
      "system.MixAudio",
      "R.FixedUpdate",
      "system.FixedStep",
      "R.Update",
      "R.Invoke",
      "R.Routine",
      "system.AdvanceTweens",
      "system.AdvanceTimelines",
      "system.MoveAgents",
      "system.LayoutUi",
      "R.LateUpdate",
      "X.OnDisable",
      "X.OnDestroy",
      "system.Draw",
      // Frame 2: the old scene goes, the new one wakes.
      "system.CollectInput",
      "system.ServeOutside",
      "system.MixAudio",
      "R.FixedUpdate",
      "system.FixedStep",
      "R.Update",
      "system.AdvanceTweens",
      "system.AdvanceTimelines",
      "system.MoveAgents",
      "system.LayoutUi",
      "R.LateUpdate",
      "R.OnDisable",
      "R.OnDestroy",
      "N.Awake",
      "N.OnEnable",
      "system.SceneActivated",
      "system.Draw",
  };
  EXPECT_EQ(log.events, expected);
  EXPECT_TRUE(load->isDone());
}

// The phases run in their declared order whichever system a scene asked for first: a UI asked
// for before any tween still lays out after the tweens have moved things.
class LayoutSystem : public engine::WorldSystem {
 public:
  explicit LayoutSystem(EventLog& log) : log_(&log) {}
  void LayoutUi() override { log_->Add("ui.LayoutUi"); }
  void MixAudio() override { log_->Add("ui.MixAudio"); }

 private:
  EventLog* log_;
};

TEST_F(LifecycleTest, PhasesRunInTheirOrderNotInTheOrderSystemsWereAdded) {
  world->GetOrAddSystem<LayoutSystem>(log);
  world->GetOrAddSystem<RecordingSystem>(log);
  Step();
  const Events expected = {
      "system.CollectInput", "system.ServeOutside",  "ui.MixAudio",
      "system.MixAudio",     "system.AdvanceTweens", "system.AdvanceTimelines",
      "system.MoveAgents",   "ui.LayoutUi",          "system.LayoutUi",
      "system.Draw",
  };
  EXPECT_EQ(log.events, expected);
}

// A facility asked for during a frame step (a tap's handler enables a component that needs a
// system not used before) joins the frame loop at the next step, and the systems already there
// keep running: adding enough of them to grow the list under the loop must not upset it.
template <int N>
class JoiningSystem : public engine::WorldSystem {
 public:
  explicit JoiningSystem(EventLog& log) : log_(&log) {}
  void CollectInput() override { log_->Add("join" + std::to_string(N) + ".CollectInput"); }
  void AdvanceTweens(double) override { log_->Add("join" + std::to_string(N) + ".AdvanceTweens"); }

 private:
  EventLog* log_;
};

class AddingSystem : public engine::WorldSystem {
 public:
  AddingSystem(engine::World& world, EventLog& log) : world_(&world), log_(&log) {}
  void CollectInput() override {
    log_->Add("adder.CollectInput");
    if (added_) return;
    added_ = true;
    [this]<int... N>(std::integer_sequence<int, N...>) {
      (world_->GetOrAddSystem<JoiningSystem<N>>(*log_), ...);
    }
    (std::integer_sequence<int, 1, 2, 3>{});
  }

 private:
  engine::World* world_;
  EventLog* log_;
  bool added_ = false;
};

TEST_F(LifecycleTest, SystemsAddedDuringAStepJoinAtTheNextStep) {
  world->GetOrAddSystem<AddingSystem>(*world, log);
  world->GetOrAddSystem<JoiningSystem<0>>(log);
  Step();
  Step();
  const Events expected = {
      // Frame 1: the adder adds three while input is collected, before the one after it has
      // collected its own; they join at the tweens.
      "adder.CollectInput", "join0.CollectInput", "join0.AdvanceTweens", "join1.AdvanceTweens",
      "join2.AdvanceTweens", "join3.AdvanceTweens",
      // Frame 2: all of them, in the order they were added.
      "adder.CollectInput", "join0.CollectInput", "join1.CollectInput", "join2.CollectInput",
      "join3.CollectInput", "join0.AdvanceTweens", "join1.AdvanceTweens", "join2.AdvanceTweens",
      "join3.AdvanceTweens"};
  EXPECT_EQ(log.events, expected);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtFrameEndAndReferencesReadMissing) {
  Recorder& parent = MakeRecorder("P");
  parent.recordFrames = false;
  Recorder& child = MakeRecorder("C", &parent.transform());
  child.recordFrames = false;
  Step();
  engine::Ref<GameObject> parentRef = &parent.gameObject();
  engine::Ref<Recorder> childRef = &child;
  log.Clear();
  parent.actions["Update"] = [&] {
    engine::Destroy(parent.gameObject());
    // Still there for the rest of this frame.
    log.Add(childRef ? "child present" : "child missing");
  };
  Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_THROW((void)childRef->label(), engine::MissingReference);
  const Events expected = {"child present", "C.OnDisable", "P.OnDisable", "C.OnDestroy",
                           "P.OnDestroy"};
  // Parent and child order within the sweep is not part of the contract; compare as sets.
  EXPECT_EQ(log.events.front(), "child present");
  EXPECT_EQ(std::multiset<std::string>(log.events.begin(), log.events.end()),
            std::multiset<std::string>(expected.begin(), expected.end()));
  EXPECT_EQ(engine::World::current().objects().size(), 0u);
}

TEST_F(LifecycleTest, HandleOfAFreedSlotNeverLandsOnANewObject) {
  GameObject& first = world->CreateGameObject("first");
  engine::Ref<GameObject> old = &first;
  engine::Destroy(first);
  Step();
  GameObject& second = world->CreateGameObject("second");  // may reuse the slot
  EXPECT_FALSE(old);
  EXPECT_TRUE(engine::Ref<GameObject>(&second));
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeAwakesAtOnceAndStartsNextFrame) {
  Recorder& host = MakeRecorder("H");
  host.recordFrames = false;
  Step();
  log.Clear();
  host.actions["Update"] = [&] {
    host.actions.erase("Update");
    auto& late = host.gameObject().AddComponent<Recorder>(log, "N");
    log.Add("added");
    late.recordFrames = true;
  };
  Step();
  Step();
  Events withoutFixed;
  for (const auto& e : log.events) {
    if (e.find("FixedUpdate") == std::string::npos) withoutFixed.push_back(e);
  }
  const Events expected = {"N.Awake", "N.OnEnable", "added", "N.Start", "N.Update", "N.LateUpdate"};
  EXPECT_EQ(withoutFixed, expected);
}

}  // namespace
}  // namespace enginetest
