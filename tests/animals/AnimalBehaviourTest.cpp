// An animal's walks on the navigation mesh: the hunger and thirst checks, arrival at a bowl
// within 0.6 and at rest at exactly 0, eating and drinking for five seconds, the animator
// parameters and the body's kinematic switch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/AnimalsFixture.h"

namespace shelter::test {
namespace {

// Walks one dog between a cage place's food bowl, water bowl and resting spot on a small
// navigation mesh. Each walking test calls Shelter for the place, dog and mesh, then sets a need
// on the place and calls CheckForHunger or CheckForThirst. The later frames do the rest: the dog
// arrives, eats or drinks for five seconds, has the need refilled and walks off to rest. The
// canCheck...PathStatus flags on the dog tell which walk is under way, and the tests wait for them
// to fall.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class AnimalBehaviourTest : public AnimalsFixture {
 protected:
  void SetUp() override { Director(3); }

  // The first dog cage place with its bowls and resting spot on the floor, and a dog at `at`
  // that rests there (sitting, body kinematic) as the scene starts it.
  Animal_Physics& Shelter(const Vector3& at) {
    // place() reads place_, so this assignment has to come before the lines below. Both bowls lie
    // 4 from the origin, which is why a dog sheltered there has a remaining distance of 4. Their
    // headings differ, 90 and 270, so the dog's facing can tell which bowl turned it.
    place_ = CagePlace("DogCage_0");
    place().FoodPosition->SetPosition(OnFloor(4.0f, 0.0f));
    place().FoodPosition->SetEulerAngles({0.0f, 90.0f, 0.0f});
    place().WaterPosition->SetPosition(OnFloor(-4.0f, 0.0f));
    place().WaterPosition->SetEulerAngles({0.0f, 270.0f, 0.0f});
    place().RestPosition->SetPosition(OnFloor(0.0f, 4.0f));
    DogBlock(place());
    Animal_Physics& dog = Dog(at);
    dog.animator->SetBool("CanSit", true);
    BuildNavMesh();
    Step();
    return dog;
  }

  // Valid only after Shelter has run, since place_ is empty until then; a second Shelter call
  // points it at a new place.
  AnimalStatsHandler& place() const { return *place_; }
  // Seen from above: the mesh point of a destination lies on the mesh's own height.
  static float AcrossDistance(const Vector3& a, const Vector3& b) {
    return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
  }
  // Compares the whole line, so a number that is merely part of a longer message does not count.
  bool LoggedLine(const std::string& text) const {
    for (const platform::LogLine& line : logs.lines()) {
      if (line.text == text) return true;
    }
    return false;
  }
  // The rigid body sits on dogParent, not on the object that carries Animal_Physics.
  static bool Kinematic(const Animal_Physics& dog) {
    return dog.dogParent->GetComponent<Rigidbody>()->isKinematic;
  }
  static bool Param(const Animal_Physics& dog, const char* name) {
    return dog.animator->GetBool(name);
  }

  // Steps until `done` holds, at most `seconds`; true when it held.
  template <typename Done>
  bool StepUntil(Done done, double seconds) {
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }

 private:
  Ref<AnimalStatsHandler> place_;
};

TEST_F(AnimalBehaviourTest, ArrivalTestsOnTheRemainingDistance) {
  struct Case {
    float remaining;
    bool atBowl;
    bool atRest;
  };
  // 0.01 separates the two tests: it is well within a bowl's reach, yet rest needs exactly 0. An
  // infinite distance counts as neither.
  const Case cases[] = {
      {0.59f, true, false},      {0.61f, false, false},
      {0.6f, false, false},  // 0.6f widened is a hair above 0.6
      {0.01f, true, false},      {0.0f, true, true},
      {kInfinity, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remaining);
    EXPECT_EQ(Animal_Physics::IsAtBowl(c.remaining), c.atBowl);
    EXPECT_EQ(Animal_Physics::IsAtRest(c.remaining), c.atRest);
  }
}

TEST_F(AnimalBehaviourTest, ANeedBelowNinetySendsTheAnimalToItsBowl) {
  struct Case {
    const char* name;
    bool hunger;
    int need;
    bool walks;
  };
  const Case cases[] = {{"hunger 90", true, 90, false},
                        {"hunger 89", true, 89, true},
                        {"thirst 90", false, 90, false},
                        {"thirst 89", false, 89, true}};
  Animal_Physics& dog = Shelter(OnFloor(0.0f, 0.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All four cases share one dog, so whatever the previous case changed is put back first. The
    // body starts kinematic here so that a later false proves the call itself freed it, even at a
    // need of 90 where no walk follows.
    dog.canCheckFoodPathStatus = dog.canCheckWaterPathStatus = false;
    dog.dogParent->GetComponent<Rigidbody>()->isKinematic = true;
    dog.animator->SetBool("CanSit", true);
    dog.animator->SetBool("CanWalk", false);
    // Both needs start above the limit and only the case's own one is then lowered. For "thirst
    // 89" hunger stays at 95, so the food flag must remain false.
    place().hungerValue = place().thirstValue = 95;
    logs.Clear();

    (c.hunger ? place().hungerValue : place().thirstValue) = c.need;
    c.hunger ? dog.CheckForHunger() : dog.CheckForThirst();

    EXPECT_FALSE(Kinematic(dog)) << "physics-driven on every call";
    EXPECT_EQ(Param(dog, "CanWalk"), c.walks);
    EXPECT_EQ(Param(dog, "CanSit"), !c.walks);
    EXPECT_EQ(c.hunger ? dog.canCheckFoodPathStatus : dog.canCheckWaterPathStatus, c.walks);
    EXPECT_FALSE(c.hunger ? dog.canCheckWaterPathStatus : dog.canCheckFoodPathStatus);
    EXPECT_EQ(logs.Count("here"), c.walks ? 1 : 0);
    if (c.walks) {
      const Vector3 bowl = (c.hunger ? place().FoodPosition : place().WaterPosition)->position();
      EXPECT_NEAR(AcrossDistance(dog.agent->destination(), bowl), 0.0f, 1e-4f);
      // No frame is stepped in this loop, so the dog still stands at the origin and the full 4 to
      // either bowl is known as soon as the check returns.
      EXPECT_NEAR(dog.agent->remainingDistance(), 4.0f, 0.01f);
    }
  }
}

TEST_F(AnimalBehaviourTest, ABowlCountsAsReachedWithinSixTenths) {
  struct Case {
    float distance;
    bool reached;
  };
  for (const Case& c : {Case{0.59f, true}, Case{0.61f, false}}) {
    SCOPED_TRACE(c.distance);
    // For 0.59 the dog starts at x = 3.41 with the bowl at x = 4, just inside the reach; for 0.61
    // it starts at 3.39, just outside.
    Animal_Physics& dog = Shelter(OnFloor(4.0f - c.distance, 0.0f));
    dog.agent->updateRotation = false;  // the facing seen is the one set at the bowl
    place().hungerValue = 50;
    dog.CheckForHunger();
    // Read before the step, because the agent moves during it and the logged text must match this
    // very number.
    const float planned = dog.agent->remainingDistance();
    ASSERT_NEAR(planned, c.distance, 1e-4f);
    logs.Clear();
    Step();  // the frame's check sees the distance planned, before the agent moves
    EXPECT_TRUE(LoggedLine(fmt::format("{}", planned))) << "the distance is logged each frame";
    EXPECT_EQ(dog.canCheckFoodPathStatus, !c.reached);
    EXPECT_EQ(Param(dog, "CanWalk"), !c.reached);
    EXPECT_EQ(Param(dog, "CanEat"), c.reached);
    if (c.reached) {
      EXPECT_NEAR(dog.transform().eulerAngles().y, 90.0f, 1e-3f) << "faces the bowl's way";
    }
    // The next case calls Shelter again, so the dog, place, cage block and floor of this one are
    // removed first.
    Destroy(*dog.dogParent);
    Destroy(place().gameObject());
    Destroy(*director->dogCageHandler);
    Destroy(*GameObject::Find("Floor"));
    Step();
  }
}

TEST_F(AnimalBehaviourTest, EatingRefillsHungerAndTheAnimalWalksToRestAndSits) {
  Animal_Physics& dog = Shelter(OnFloor(0.0f, 0.0f));
  // An arrival draws fresh needs, so it has to come before hunger is set to 50 or it would
  // overwrite the value.
  place().NewAnimalAdded();
  place().hungerValue = 50;
  dog.CheckForHunger();
  ASSERT_TRUE(StepUntil([&] { return !dog.canCheckFoodPathStatus; }, 10.0));
  EXPECT_TRUE(Param(dog, "CanEat"));
  EXPECT_FALSE(Param(dog, "CanWalk"));

  // Hunger does not climb during the meal: it is still 50 after 4.9 seconds and jumps to 100 when
  // the fifth is complete.
  StepSeconds(4.9);
  EXPECT_EQ(place().hungerValue, 50);
  EXPECT_TRUE(Param(dog, "CanEat"));
  StepSeconds(0.1);
  EXPECT_EQ(place().hungerValue, 100);
  EXPECT_EQ(prefs().GetInt("DogCage_0_HungerValue"), 100);
  EXPECT_FLOAT_EQ(place().hungerFill->fillAmount(), 1.0f);
  EXPECT_TRUE(place().foodserved);
  EXPECT_FALSE(Param(dog, "CanEat"));
  EXPECT_TRUE(Param(dog, "CanWalk"));
  EXPECT_TRUE(dog.canCheckRestPathStatus);
  EXPECT_NEAR(AcrossDistance(dog.agent->destination(), place().RestPosition->position()), 0.0f,
              1e-4f);

  // Walking on while any distance is left, even well inside a bowl's tolerance; the frame
  // after the agent stands on the spot, the animal sits down.
  dog.animator->SetBool("CanGetUp", true);
  int closeFrames = 0;
  bool sat = false;
  for (int frame = 0; frame < 600 && !sat; ++frame) {
    // Taken before the step, since the check in that frame runs ahead of the agent's move. A
    // reading of 0.3 would end a walk to a bowl, but here the dog must keep walking; only a
    // reading of 0 may make it sit.
    const float seen = dog.agent->remainingDistance();  // what the next frame's check reads
    Step();
    sat = Param(dog, "CanSit");
    EXPECT_EQ(sat, seen == 0.0f) << "remaining " << seen;
    if (seen > 0.0f && seen <= 0.6f) ++closeFrames;
  }
  ASSERT_TRUE(sat);
  // Without at least one frame between 0 and 0.6, the loop would not have shown that rest ignores
  // the bowl's tolerance.
  EXPECT_GT(closeFrames, 0);
  EXPECT_FALSE(Param(dog, "CanWalk"));
  EXPECT_FALSE(Param(dog, "CanGetUp"));
  EXPECT_FALSE(dog.canCheckRestPathStatus);
  // The hunger check made the body physics-driven; sitting down makes it kinematic again.
  EXPECT_TRUE(Kinematic(dog));
  const Vector3 at = dog.transform().position();
  EXPECT_FLOAT_EQ(at.x, 0.0f);
  EXPECT_FLOAT_EQ(at.z, 4.0f);
}

TEST_F(AnimalBehaviourTest, AtTheWaterBowlItDrinksAtTheFoodBowlItEatsAndBothEndOnTheWayToRest) {
  struct Case {
    const char* name;
    bool hunger;
  };
  for (const Case& c : {Case{"food", true}, Case{"water", false}}) {
    SCOPED_TRACE(c.name);
    Animal_Physics& dog = Shelter(OnFloor(0.0f, 0.0f));
    (c.hunger ? place().hungerValue : place().thirstValue) = 40;
    c.hunger ? dog.CheckForHunger() : dog.CheckForThirst();
    EXPECT_FALSE(Param(dog, "IsDrinking")) << "not on the way there";
    // A reference, not a copy: the lambda below has to see the flag change as frames pass.
    bool& walking = c.hunger ? dog.canCheckFoodPathStatus : dog.canCheckWaterPathStatus;
    ASSERT_TRUE(StepUntil([&] { return !walking; }, 10.0));
    EXPECT_TRUE(Param(dog, "CanEat")) << "the game's at-a-bowl state, either bowl";
    EXPECT_EQ(Param(dog, "IsDrinking"), !c.hunger);
    StepSeconds(5.0);
    EXPECT_FALSE(Param(dog, "CanEat"));
    EXPECT_FALSE(Param(dog, "IsDrinking"));
    EXPECT_TRUE(Param(dog, "CanWalk"));
    Destroy(*dog.dogParent);
    Destroy(place().gameObject());
    Destroy(*director->dogCageHandler);
    Destroy(*GameObject::Find("Floor"));
    Step();
  }
}

TEST_F(AnimalBehaviourTest, BothChecksInARowReachBothBowlsAtOnceAndCompleteTheLevel) {
  Animal_Physics& dog = Shelter(OnFloor(0.0f, 0.0f));
  dog.agent->updateRotation = false;  // the facing seen is the one set at the bowls
  // With the water bowl moved onto the food bowl, both walks share one destination and end in the
  // same frame. The water heading of 180 differs from the food's 90, so the final facing shows
  // which turn was made last.
  place().WaterPosition->SetPosition(place().FoodPosition->position());
  place().WaterPosition->SetEulerAngles({0.0f, 180.0f, 0.0f});
  place().hungerValue = place().thirstValue = 20;
  dog.CheckForHunger();
  dog.CheckForThirst();
  ASSERT_TRUE(StepUntil([&] { return !dog.canCheckWaterPathStatus; }, 10.0));
  EXPECT_FALSE(dog.canCheckFoodPathStatus) << "the food check ran first in the same frame";
  EXPECT_NEAR(dog.transform().eulerAngles().y, 180.0f, 1e-3f) << "the water turn came last";

  // The two meals run side by side, so both needs are full after five seconds, not ten. The
  // completion delay starts only then, which puts the single completion at ten seconds after
  // arrival.
  StepSeconds(5.0);
  EXPECT_EQ(place().hungerValue, 100);
  EXPECT_EQ(place().thirstValue, 100);
  EXPECT_EQ(Completions(), 0);
  StepSeconds(5.0);
  EXPECT_EQ(Completions(), 1) << "fed and watered: the level completes five seconds later";
}

TEST_F(AnimalBehaviourTest, WithoutTheDogCageBlockTheCheckOnlyFreesTheBody) {
  Animal_Physics& dog = Shelter(OnFloor(0.0f, 0.0f));
  Destroy(*director->dogCageHandler);
  Step();
  // Cleared so that the error count below covers the guarded call alone.
  logs.Clear();
  // The check frees the body first and then fails for want of the cage block, before any walk
  // begins. The failure is expected as one error line, and the test carries on past it.
  dog.Guarded("CheckForHunger", [&] { dog.CheckForHunger(); });
  EXPECT_FALSE(Kinematic(dog));
  EXPECT_FALSE(Param(dog, "CanWalk"));
  EXPECT_FALSE(dog.canCheckFoodPathStatus);
  EXPECT_EQ(logs.ErrorCount(), 1) << ErrorLines();
}

}  // namespace
}  // namespace shelter::test
