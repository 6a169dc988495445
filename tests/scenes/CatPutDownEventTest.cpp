// The cat block's put-down relay: carried into the ambulance and then into its cage, the cat's
// put-back event reaches every relay, and only the place it went down on passes it on - once.
#include <gtest/gtest.h>

#include "scenes/gameplay/CatPutDownEvent.h"
#include "support/InteractionFixture.h"

namespace shelter::test {
namespace {

using CatPutDownEventTest = InteractionFixture;

TEST_F(CatPutDownEventTest, OnlyThePlaceTheCatWentDownOnCallsItsOperationsAndOnlyOnce) {
  Face(0.0f);
  RovaInteractablePickupScript& cat = Pickup("Bello_Cat_2", Ahead(1.5f));
  RovaPutBackScript& cargo = Place("CatCargo", Ahead(1.5f, 90.0f), 2.0f, &cat.gameObject());
  RovaPutBackScript& bed = Place("CatBed0", Ahead(1.5f, -90.0f), 2.0f, &cat.gameObject());
  int cargoCalls = 0;
  int bedCalls = 0;
  for (auto [place, calls] : {std::pair{&cargo, &cargoCalls}, std::pair{&bed, &bedCalls}}) {
    auto& relay = place->gameObject().AddComponent<CatPutDownEvent>();
    Ref<CatPutDownEvent> ref(relay);
    cat.putBackEvent.AddListener([ref] { ref->CatPutBack(); });
    relay.onPutDown.AddListener([calls] { ++*calls; });
  }
  // Carry the cat from `from` onto the place at `to`.
  const auto carry = [&](float from, float to) {
    Face(from);
    Step();
    Tap(eRovaInput::INTERACT);
    ASSERT_EQ(Held(), &cat.gameObject());
    Face(to);
    Step();
    Tap(eRovaInput::INTERACT);
    ASSERT_EQ(Held(), nullptr);
  };

  carry(0.0f, 90.0f);  // into the ambulance
  EXPECT_EQ(cargoCalls, 1);
  EXPECT_EQ(bedCalls, 0);
  carry(90.0f, -90.0f);  // into the cage
  EXPECT_EQ(cargoCalls, 1);
  EXPECT_EQ(bedCalls, 1);
  carry(-90.0f, -90.0f);  // picked up and put down in the cage again
  EXPECT_EQ(bedCalls, 1);
}

TEST_F(CatPutDownEventTest, WithoutAPutBackUnderWayNothingIsCalled) {
  RovaPutBackScript& bed = Place("CatBed0", Ahead(1.5f, -90.0f), 2.0f, nullptr);
  auto& relay = bed.gameObject().AddComponent<CatPutDownEvent>();
  int calls = 0;
  relay.onPutDown.AddListener([&] { ++calls; });
  relay.CatPutBack();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace shelter::test
