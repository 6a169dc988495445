// Carrying: fitting a pickup to a put-back place by name, taking it into the hand, putting it
// down only at a fitting place within reach, settling a put-back animal, and the tutorial's
// delayed completions (AnimationState, the sample idol and its trap).
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "flow/GameManager.h"
#include "interaction/AnimationState.h"
#include "interaction/DemoIdolScript.h"
#include "interaction/DemoIdolTrapScript.h"
#include "interaction/RovaLayers.h"
#include "support/InteractionFixture.h"

#if __has_include("animals/Animal_Physics.h")
#include "animals/Animal_Physics.h"
#endif

namespace shelter::test {
namespace {

using CarryingTest = InteractionFixture;

// The match text is the name cut at its first blank or parenthesis, so "Food Box 3" gives "Food"
// and a name that starts with either gives an empty text. A place cuts the name of the object it
// is made for, and an object offered to it, in the same way.
TEST_F(CarryingTest, MatchTextIsTheNameUpToTheFirstBlankOrParenthesis) {
  struct Case {
    const char* name;
    const char* match;
  };
  const Case cases[] = {
      {"Dog", "Dog"}, {"Dog 2", "Dog"}, {"Dog(Clone)", "Dog"},  {"Dog (1)", "Dog"},
      {" Dog", ""},   {"(Clone)", ""},  {"Food Box 3", "Food"}, {"MedicalBox", "MedicalBox"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RovaPutBackScript::generateMatchStringFromObject(Make(c.name)), c.match) << c.name;
  }
  RovaPutBackScript& place = Place("DogPlace", Ahead(5.0f, 180.0f), 2.0f, &Make("Dog"));
  EXPECT_EQ(place.objectNameToMatch, "Dog");
  // "Dog 2" is cut to "Dog" before the comparison. The comparison is of whole texts and minds the
  // case, so "dog" and "Doghouse" both miss.
  EXPECT_TRUE(place.putBackMatchesObject(Make("Dog 2")));
  EXPECT_FALSE(place.putBackMatchesObject(Make("dog")));
  EXPECT_FALSE(place.putBackMatchesObject(Make("Doghouse")));
}

TEST_F(CarryingTest, APlaceAtCreationIsATriggerOnThePutBackLayer) {
  // With no object to be made for, the place keeps an empty match text.
  RovaPutBackScript& unmade = Place("Shelf", Ahead(5.0f, 180.0f), 2.0f, nullptr);
  EXPECT_TRUE(unmade.GetComponent<BoxCollider>()->isTrigger);
  EXPECT_EQ(unmade.gameObject().layer, LayerMask::NameToLayer("RovaPutBackObjects"));
  EXPECT_EQ(unmade.objectNameToMatch, "");
  // An empty match text is still compared and does not accept everything: "(Clone)" is cut to an
  // empty text and fits, "Dog" does not.
  EXPECT_TRUE(unmade.putBackMatchesObject(Make("(Clone)")));
  EXPECT_FALSE(unmade.putBackMatchesObject(Make("Dog")));
}

TEST_F(CarryingTest, PickingUpPutsTheObjectInTheHandAsAKinematicTrigger) {
  RovaInteractablePickupScript& box = Pickup("MedicalBox", Ahead(1.5f));
  // A child with its own collider shows that the pickup changes the whole hierarchy: the trigger
  // flag and the layer are checked on both objects below.
  GameObject& lid = Make("Lid", true, &box.transform());
  lid.AddComponent<BoxCollider>();
  int pickUps = 0;
  box.pickUpEvent.AddListener([&] { ++pickUps; });
  // Set beforehand so that the check at the end proves the pick-up clears it.
  manager().cameraZoomedIn = true;
  // The manager needs a frame to find the object in view; the tap then acts on
  // currentInteractableObject.
  Step();
  ASSERT_EQ(manager().currentInteractableObject.get(), &box.gameObject());

  Tap(eRovaInput::INTERACT);

  ASSERT_EQ(Held(), &box.gameObject());
  EXPECT_EQ(pickUps, 1);
  const Transform& hand = manager().interactionObjectPickupLocation->transform();
  EXPECT_EQ(box.transform().parent(), &hand);
  // Hung from the hand point by its top: the lid's unit box reaches 0.5 m above the origin,
  // higher than the box's own 0.2 m.
  EXPECT_LT(glm::distance(box.transform().position(), hand.position() - 0.5f * hand.up()), 1e-3f);
  // Only the up axes are compared, so the turn of the box about the hand's up axis is left open.
  EXPECT_LT(glm::distance(box.transform().rotation() * Vec3::up, hand.up()), 1e-3f);
  const auto* body = box.GetComponent<Rigidbody>();
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(body->collisionDetectionMode, CollisionDetectionMode::Discrete);
  EXPECT_TRUE(box.GetComponent<BoxCollider>()->isTrigger);
  EXPECT_TRUE(lid.GetComponent<BoxCollider>()->isTrigger);
  EXPECT_EQ(box.gameObject().layer, RovaLayers::ObjectExamination());
  EXPECT_EQ(lid.layer, RovaLayers::ObjectExamination());
  // Once in the hand, the box is no longer the object that the next tap would pick up, and its
  // highlight is gone.
  EXPECT_FALSE(manager().currentInteractableObject);
  EXPECT_FALSE(manager().cameraZoomedIn);
  EXPECT_FALSE(box.isHighlighted());
}

TEST_F(CarryingTest, ACarriedAnimalsNavigationAgentRestsUntilItIsPutDown) {
  Face(0.0f);
  RovaInteractablePickupScript& dog = Pickup("Dog 2", Ahead(1.5f));
  auto& agent = dog.gameObject().AddComponent<engine::NavMeshAgent>();
  GameObject& madeFor = Make("Dog", false);
  // The place lies 90 degrees to the side, so the first tap, made while facing 0, meets only the
  // dog.
  Place("Place", Ahead(1.5f, 90.0f), 2.0f, &madeFor);
  Step();
  Tap(eRovaInput::INTERACT);
  ASSERT_EQ(Held(), &dog.gameObject());
  EXPECT_FALSE(agent.enabled());  // it would pull the animal out of the hand

  Face(90.0f);
  // The frame between turning and tapping lets the manager see the place before the input asks for
  // it.
  Step();
  Tap(eRovaInput::INTERACT);
  ASSERT_EQ(Held(), nullptr);
  EXPECT_TRUE(agent.enabled());
}

// Both conditions must hold: the cut names are equal and the place is no farther away than its own
// interactionDistance. A place 1.5 away with a reach of 2 takes the dog; at 2.5 the same place
// refuses it.
TEST_F(CarryingTest, PuttingBackOnlyAtAFittingPlaceWithinItsDistance) {
  struct Case {
    const char* what;
    const char* madeFor;
    float placeDistance;  // how far away the place is
    float reach;          // the place's interactionDistance
    bool putDown;
  };
  const Case cases[] = {
      {"fitting and near", "Dog", 1.5f, 2.0f, true},
      {"another pickup's place", "Cat", 1.5f, 2.0f, false},
      {"fitting but beyond its distance", "Dog", 2.5f, 2.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Face(0.0f);
    RovaInteractablePickupScript& dog = Pickup("Dog 2", Ahead(1.5f));
    int putBacks = 0;
    dog.putBackEvent.AddListener([&] { ++putBacks; });
    GameObject& madeFor = Make(c.madeFor, false);
    RovaPutBackScript& place = Place("Place", Ahead(c.placeDistance, 90.0f), c.reach, &madeFor);
    Step();
    Tap(eRovaInput::INTERACT);
    ASSERT_EQ(Held(), &dog.gameObject());

    Face(90.0f);
    Step();
    Tap(eRovaInput::INTERACT);

    // A refused put-back changes nothing: the dog stays in the hand and putBackEvent does not
    // fire.
    EXPECT_EQ(Held() == nullptr, c.putDown);
    EXPECT_EQ(putBacks, c.putDown ? 1 : 0);
    if (c.putDown) {
      EXPECT_EQ(dog.transform().parent(), nullptr);
      EXPECT_LT(glm::distance(dog.transform().position(), place.transform().position()), 0.05f);
      // Putting down undoes what the pick-up set: the body is dynamic with continuous collision
      // detection, the collider is solid and the layer is the pickups' again.
      const auto* body = dog.GetComponent<Rigidbody>();
      EXPECT_FALSE(body->isKinematic);
      EXPECT_EQ(body->collisionDetectionMode, CollisionDetectionMode::Continuous);
      EXPECT_FALSE(dog.GetComponent<BoxCollider>()->isTrigger);
      EXPECT_EQ(dog.gameObject().layer, RovaLayers::PickupObjects());
    }
    // In the refused cases the dog is still held here. It has to go, with its place, before the
    // next case picks up a new one.
    Destroy(dog.gameObject());
    Destroy(place.gameObject());
    Step();
  }
}

TEST_F(CarryingTest, APutBackAnimalSettlesOnTheFloorAfterAFifthOfASecond) {
  // The start height of -7 differs from the expected -8.11, so the check below proves that
  // settling sets y, while x and z must stay as they are.
  RovaInteractablePickupScript& pickup = Pickup("Dog", Vector3(3.0f, -7.0f, 4.0f));
  GameObject& model = Make("Model", true, &pickup.transform());
  pickup.renderer = model.AddComponent<SkinnedMeshRenderer>("Dog");
#if __has_include("animals/Animal_Physics.h")
  // The animator sits on the model, a child of the pickup, and knows the one parameter the pickup
  // switches. Where Animal_Physics exists it holds this animator; otherwise the animator stands
  // alone, and the expectations are the same.
  Animator& animator =
      model.AddComponent<Animator>(std::initializer_list<std::string_view>{"PickedUp"});
  model.AddComponent<Animal_Physics>().animator = animator;
#else
  Animator& animator =
      model.AddComponent<Animator>(std::initializer_list<std::string_view>{"PickedUp"});
#endif
  // A tilt and a turn that settling must replace with a level pose facing 180 degrees.
  pickup.transform().SetEulerAngles({10.0f, 30.0f, 0.0f});
  pickup.PickUpAnimalAnimation();
  EXPECT_TRUE(animator.GetBool("PickedUp"));

  // The parameter drops and the model is hidden at once; the move, the turn and the "Complete" key
  // wait for the delay.
  pickup.PutBackAnimalAnimation();
  EXPECT_FALSE(animator.GetBool("PickedUp"));
  EXPECT_FALSE(pickup.renderer->enabled());
  StepSeconds(0.15);
  EXPECT_FALSE(pickup.renderer->enabled());
  EXPECT_EQ(prefs().GetInt("Complete"), 0);

  // 0.15 s and 0.1 s make 0.25 s, just past the 0.2 s delay.
  StepSeconds(0.1);
  const Vector3 at = pickup.transform().position();
  EXPECT_FLOAT_EQ(at.y, -8.11f);
  EXPECT_FLOAT_EQ(at.x, 3.0f);
  EXPECT_FLOAT_EQ(at.z, 4.0f);
  const Vector3 facing = pickup.transform().eulerAngles();
  EXPECT_NEAR(facing.x, 0.0f, 1e-3f);
  EXPECT_NEAR(facing.y, 180.0f, 1e-3f);
  EXPECT_NEAR(facing.z, 0.0f, 1e-3f);
  EXPECT_TRUE(pickup.renderer->enabled());
  EXPECT_EQ(prefs().GetInt("Complete"), 1);
}

// Gives the delayed completions a director whose completion panel starts inactive, so the panel
// turning active is the sign that the level was completed.
class CompletionTest : public InteractionFixture {
 protected:
  CompletionTest() {
    MakeServices();
    GameManager& director = MakeDirector(4);
    director.CompletePenal = Make("CompletePenal", false);
    panel = director.CompletePenal;
    // Runs one frame with the director in place before a test starts its delay.
    Step();
  }
  bool Completed() const { return panel->activeSelf(); }
  Ref<GameObject> panel;
};

TEST_F(CompletionTest, AnimationStateCompletesTheLevelThreeSecondsLater) {
  auto& state = Make("DogAnimation").AddComponent<AnimationState>();
  state.Complete();
  StepSeconds(2.9);
  EXPECT_FALSE(Completed());
  // 2.9 s and 0.15 s make 3.05 s, so the two checks enclose the three-second delay.
  StepSeconds(0.15);
  EXPECT_TRUE(Completed());
  // The director was made with 4, and completing stores the number after it.
  EXPECT_EQ(prefs().GetInt("Unlock"), 5);
}

TEST_F(CompletionTest, AnimationStateSwitchesTheCarriedParameter) {
  auto& state = Make("DogAnimation").AddComponent<AnimationState>();
  GameObject& dog = Make("PetDog");
  auto& animator = dog.AddComponent<Animator>(std::initializer_list<std::string_view>{"PickedUp"});
  // The state object has no animator of its own; PickUp and PutBack reach the one on the object
  // set here.
  state.Dog = dog;
  state.PickUp();
  EXPECT_TRUE(animator.GetBool("PickedUp"));
  state.PutBack();
  EXPECT_FALSE(animator.GetBool("PickedUp"));
}

TEST_F(CompletionTest, TheIdolCompletesTheLevelThreeSecondsAfterItIsPutBack) {
  auto& idol = Make("Idol").AddComponent<DemoIdolScript>();
  // The idol starts the same three-second wait by itself, with no AnimationState in the scene.
  idol.idolReturnEvent();
  StepSeconds(2.9);
  EXPECT_FALSE(Completed());
  StepSeconds(0.15);
  EXPECT_TRUE(Completed());
}

TEST_F(CarryingTest, TheIdolSpringsAnIdleTrapOnTheFirstPickUpOnly) {
  auto& trap = Make("Trap").AddComponent<DemoIdolTrapScript>();
  trap.trapObject = Make("Boulder").transform();
  trap.trapTarget = Make("BoulderEnd").transform();
  // The idol is never handed the trap; it has to find it in the world.
  auto& idol = Make("Idol").AddComponent<DemoIdolScript>();

  idol.idolPickupEvent();
  EXPECT_EQ(trap.trapState(), DemoIdolTrapScript::kSpringing);
  // Back to idle, so that only the idol's memory of its first pick-up can keep the trap from
  // springing again.
  trap.SetTrapState(DemoIdolTrapScript::kIdle);
  idol.idolPickupEvent();
  EXPECT_EQ(trap.trapState(), DemoIdolTrapScript::kIdle);

  // This idol has not been picked up before, so here it is the trap's own state that must hold: a
  // sprung trap does not spring again.
  auto& secondIdol = Make("Idol 2").AddComponent<DemoIdolScript>();
  trap.SetTrapState(DemoIdolTrapScript::kSprung);
  secondIdol.idolPickupEvent();
  EXPECT_EQ(trap.trapState(), DemoIdolTrapScript::kSprung);
}

}  // namespace
}  // namespace shelter::test
