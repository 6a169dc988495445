// A cage place's zone and the animal the player carries: held over the place (or carried through
// the zone and out again) it has not moved in; put down on the place it has, once.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "scenes/gameplay/ZoneEvent.h"
#include "support/InteractionFixture.h"

namespace shelter::test {
namespace {

using ZoneEventTest = InteractionFixture;

TEST_F(ZoneEventTest, ACarriedAnimalCountsOnlyOncePutDownInTheZone) {
  Face(0.0f);
  RovaInteractablePickupScript& dog = Pickup("NewDog", Ahead(1.5f));
  dog.gameObject().tag = "Dog";
  Place("PutDogPos", Ahead(1.5f, 90.0f), 2.0f, &dog.gameObject());
  // The place's zone: wide and tall enough that the hand, wherever it is, reaches into it.
  GameObject& zone = CreateGameObject("Zone");
  zone.transform().localPosition = Ahead(1.5f, 90.0f);
  auto& box = zone.AddComponent<BoxCollider>();
  box.size = Vector3(2.0f, 3.2f, 2.0f);
  box.isTrigger = true;
  auto& event = zone.AddComponent<ZoneEvent>();
  event.triggerTag = "Dog";
  int movedIn = 0;
  event.onEnter.AddListener([&] { ++movedIn; });

  Step();
  Tap(eRovaInput::INTERACT);
  ASSERT_EQ(Held(), &dog.gameObject());
  // Carried into the zone and out again, then in and held there: nothing moved in.
  for (const float heading : {90.0f, 0.0f, 90.0f}) {
    Face(heading);
    for (int frame = 0; frame < 10; ++frame) Step();
    EXPECT_EQ(movedIn, 0) << "carried at " << heading << " degrees";
  }
  // Put down on the place: moved in, once.
  Tap(eRovaInput::INTERACT);
  ASSERT_EQ(Held(), nullptr);
  for (int frame = 0; frame < 10; ++frame) Step();
  EXPECT_EQ(movedIn, 1);
}

}  // namespace
}  // namespace shelter::test
