// Float and rotation tweens on game time: eases, ids, completion, kill, endless loops.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Functions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptError.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "support/core/WorldFixture.h"

namespace enginetest {
namespace {

using engine::Ease;
using engine::Tween;

// A component owning the values it tweens, like the game's scrollers and spinners.
class Holder : public engine::Component {
 public:
  // Tweens write into this float through the reference passed to Float, so the holder has to stay
  // alive as long as its tween runs.
  float value = 0.0f;
  std::vector<std::string> completed;
};

class TweenSystemTest : public WorldFixture {
 protected:
  // Each call makes a fresh object whose value is 0 and whose completed list is empty, so looped
  // cases don't inherit state from the round before.
  Holder& MakeHolder(const std::string& name = "Holder") {
    return world->CreateGameObject(name).AddComponent<Holder>();
  }
  engine::TweenSystem& tweens() { return world->GetOrAddSystem<engine::TweenSystem>(); }
};

TEST_F(TweenSystemTest, FloatFollowsItsEaseFromTheValueItHeldAndCompletesOnceAtTheEnd) {
  struct Case {
    Ease ease;
    // The change is -0.5, scaled by the eased progress at half time: Linear 0.5 gives 1 - 0.25 =
    // 0.75, QuadIn 0.25 gives 0.875, QuadOut 0.75 gives 0.625.
    float atHalf;  // from 1 to 0.5 over 1 s
  };
  const Case cases[] = {{Ease::Linear, 0.75f}, {Ease::QuadIn, 0.875f}, {Ease::QuadOut, 0.625f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    Holder& h = MakeHolder();
    h.value = 1.0f;
    int completions = 0;
    tweens().Float(h, h.value, 0.5f, 1.0, c.ease).OnComplete([&] { ++completions; });
    Step(30);
    EXPECT_NEAR(h.value, c.atHalf, 1e-4f);
    // Frame 59 of 60 must still be short of the end. QuadOut comes closest, at about 0.50014, so
    // the check below compares exactly; a loose tolerance would take that for finished.
    Step(29);
    EXPECT_NE(h.value, 0.5f);
    EXPECT_EQ(completions, 0);
    Step();  // 60 frames after the start: exactly 1 s of game time
    EXPECT_EQ(h.value, 0.5f);
    EXPECT_EQ(completions, 1);
    Step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().activeCount(), 0);
  }
}

TEST_F(TweenSystemTest, CompleteByIdEndsEveryTweenOfThatIdWithOrWithoutItsCompletionStep) {
  for (const bool runCompletion : {false, true}) {
    SCOPED_TRACE(runCompletion);
    Holder& a = MakeHolder("A");
    Holder& b = MakeHolder("B");
    Holder& other = MakeHolder("Other");
    // The two tweens share an id but differ in owner, end value and duration. After 10 frames (1/6
    // s) neither is near its end, so the end values seen below can come only from Complete.
    tweens().Float(a, a.value, 1.0f, 2.0).SetId("ScrollPro").OnComplete([&] {
      a.completed.push_back("a");
    });
    tweens().Float(b, b.value, -1.0f, 5.0).SetId("ScrollPro").OnComplete([&] {
      b.completed.push_back("b");
    });
    tweens().Float(other, other.value, 3.0f, 2.0).SetId("Other");
    Step(10);

    // The return value counts the tweens that were ended. Both jump to their end values even when
    // runCompletion is false; the flag decides only whether the OnComplete steps run.
    EXPECT_EQ(tweens().Complete("ScrollPro", runCompletion), 2);

    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, -1.0f);
    EXPECT_EQ(a.completed.size() + b.completed.size(), runCompletion ? 2u : 0u);
    EXPECT_FALSE(tweens().IsTweening("ScrollPro"));
    EXPECT_TRUE(tweens().IsTweening("Other"));
    EXPECT_GT(other.value, 0.0f);
    // 400 frames are about 6.7 s, past the 5 s that b's tween would have taken, so a completion
    // step that was merely postponed would show up here. It also lets the tween with the other id
    // finish.
    Step(400);  // nothing runs late
    EXPECT_EQ(a.completed.size() + b.completed.size(), runCompletion ? 2u : 0u);
    EXPECT_EQ(other.value, 3.0f);
  }
}

TEST_F(TweenSystemTest, KillStopsWhereTheValueStandsWithoutTheCompletionStep) {
  Holder& h = MakeHolder();
  Holder& other = MakeHolder("Other");
  bool completed = false;
  Tween handle = tweens().Float(h, h.value, 10.0f, 1.0).SetId("ScrollPro").OnComplete([&] {
    completed = true;
  });
  // A second tween under another id shows that Kill leaves it alone and that the system keeps
  // updating: it reaches 1 while h stands still.
  tweens().Float(other, other.value, 1.0f, 1.0).SetId("Keep");
  Step(30);
  const float stoppedAt = h.value;
  EXPECT_NEAR(stoppedAt, 5.0f, 1e-3f);

  EXPECT_EQ(tweens().Kill("ScrollPro"), 1);
  EXPECT_FALSE(handle.IsActive());
  Step(60);
  // Exact equality, because a single further write to the value after the kill would change it.
  EXPECT_EQ(h.value, stoppedAt);
  EXPECT_FALSE(completed);
  EXPECT_EQ(other.value, 1.0f);

  // A handle to a tween that has ended does nothing.
  handle.Kill();
  // Passing true asks for the completion step, which must not run for a tween that was already
  // killed.
  handle.Complete(true);
  EXPECT_FALSE(completed);
}

TEST_F(TweenSystemTest, HandleCompletesOrKillsItsOwnTweenOnly) {
  Holder& h = MakeHolder();
  int completions = 0;
  // Owner and id are the same for both tweens, so only the handle tells them apart. Completing by
  // the id "Same" would have ended the second one too.
  Tween first =
      tweens().Float(h, h.value, 4.0f, 1.0).SetId("Same").OnComplete([&] { ++completions; });
  float second = 0.0f;
  Tween secondTween = tweens().Float(h, second, 8.0f, 1.0).SetId("Same");
  Step(2);
  first.Complete(true);
  // After two frames the value was only about 0.13 (4 x 2/60), so the 4 comes from the handle's
  // Complete, which jumps to the end.
  EXPECT_EQ(h.value, 4.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(secondTween.IsActive());
  secondTween.Kill();
  EXPECT_FALSE(tweens().IsTweening("Same"));
}

TEST_F(TweenSystemTest, EndlessRotationRestartsFromItsStartAboutTheLocalAxes) {
  engine::GameObject& spinner = world->CreateGameObject("Spinner");
  spinner.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  Holder& owner = spinner.AddComponent<Holder>();
  tweens().RotateLocal(owner, spinner.transform(), {80.0f, 0.0f, 0.0f}, 1.0).SetLoops(-1);
  const engine::Quaternion start = spinner.transform().localRotation;
  const auto expectTurnedBy = [&](float degrees) {
    // Multiplying the turn on the right applies it in the object's own axes. With the factors
    // swapped it would turn about the parent's x axis, which differs here because of the 90 degree
    // yaw.
    const engine::Quaternion expected = start * engine::EulerToQuaternion({degrees, 0.0f, 0.0f});
    // q and -q describe the same rotation, so the absolute dot product is compared; 1 means equal
    // whichever sign the quaternion has.
    EXPECT_NEAR(std::abs(glm::dot(spinner.transform().localRotation, expected)), 1.0f, 1e-5f)
        << "expected a turn of " << degrees;
  };

  Step(30);
  expectTurnedBy(40.0f);  // the x turn happens about the object's own (yawed) x axis
  Step(45);               // 1.25 s: a quarter into the second cycle
  expectTurnedBy(20.0f);
  // Twenty whole cycles bring the spinner back to the same quarter of a cycle, so any error
  // gathered at the restarts would show as a different angle.
  Step(60 * 20);
  expectTurnedBy(20.0f);
  EXPECT_EQ(tweens().activeCount(), 1);
}

TEST_F(TweenSystemTest, CountedLoopsRunTheirCyclesThenComplete) {
  Holder& h = MakeHolder();
  int completions = 0;
  // Three cycles of 0.5 s take 90 frames. Each restarts from 0, so at frame 45 the value is 0.5
  // again rather than beyond 1, and the completion step waits for the last cycle.
  tweens().Float(h, h.value, 1.0f, 0.5).SetLoops(3).OnComplete([&] { ++completions; });
  Step(45);  // 0.75 s: halfway through the second cycle
  EXPECT_NEAR(h.value, 0.5f, 1e-3f);
  EXPECT_EQ(completions, 0);
  Step(45);  // 1.5 s
  EXPECT_EQ(h.value, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenSystemTest, GameTimeStandingStillHoldsEveryTween) {
  Holder& h = MakeHolder();
  tweens().Float(h, h.value, 1.0f, 1.0);
  Step(16);
  const float before = h.value;
  engine::Time::timeScale = 0.0;
  Step(120);
  EXPECT_EQ(h.value, before);
  // At half speed 30 frames advance game time by 0.25 s, which on this 0 to 1 tween of 1 s adds
  // 0.25 to the held value.
  engine::Time::timeScale = 0.5;
  Step(30);  // a quarter second of game time
  EXPECT_NEAR(h.value, before + 0.25f, 1e-3f);
}

TEST_F(TweenSystemTest, CompletionStepsRunGuardedAndMayChainTheNextTweenUnderTheSameId) {
  Holder& broken = MakeHolder("Broken");
  Holder& h = MakeHolder("Scroller");
  engine::Ref<Holder> gone;  // a reference the scene never filled
  // This tween ends on the same frame as the scroller's first one. Using the empty reference fails
  // inside its completion step, which must be logged under the owner's name without keeping the
  // other tween from completing.
  tweens().Float(broken, broken.value, 1.0f, 0.5).OnComplete([&] { gone->value = 1.0f; });
  // Ease in, then scroll on: the credits' chain.
  tweens().Float(h, h.value, 0.2f, 0.5, Ease::QuadIn).SetId("ScrollPro").OnComplete([&] {
    h.completed.push_back("easeIn");
    // Starts from 0.2, where the first tween has just ended, and reuses its id, so IsTweening
    // stays true across the handover.
    tweens().Float(h, h.value, 1.0f, 1.0).SetId("ScrollPro").OnComplete([&] {
      h.completed.push_back("scroll");
    });
  });

  Step(30);
  EXPECT_EQ(logs.Count("Holder.OnComplete on 'Broken'"), 1);
  EXPECT_EQ(h.completed, std::vector<std::string>{"easeIn"});
  EXPECT_EQ(h.value, 0.2f);
  EXPECT_TRUE(tweens().IsTweening("ScrollPro"));
  Step(30);  // the chained tween moves from the frame after the one that started it
  // Halfway from 0.2 to 1 is 0.6. Had the chained tween also moved in the frame that started it,
  // the value would be about 0.613.
  EXPECT_NEAR(h.value, 0.6f, 1e-4f);
  Step(30);
  EXPECT_EQ(h.completed, (std::vector<std::string>{"easeIn", "scroll"}));
}

TEST_F(TweenSystemTest, TweenOfADestroyedOwnerIsDroppedWithoutTouchingIt) {
  Holder& h = MakeHolder();
  bool completed = false;
  tweens().Float(h, h.value, 1.0f, 0.5).OnComplete([&] { completed = true; });
  Step(5);
  // The tween is at frame 5 of 30, so it is still running when its owner goes. From here on h
  // dangles and must not be read, which is why the checks use only the local flag and the count.
  engine::Destroy(h.gameObject());
  Step(60);  // the sanitizer build catches any write into the freed holder
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens().activeCount(), 0);
}

}  // namespace
}  // namespace enginetest
