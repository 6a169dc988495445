// Filling a bowl through the director: the kit's put-in-inventory input, pressed and released
// in one call, stores the food or water container the player holds on the next frame.
#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "interaction/RovaInventoryManagerScript.h"
#include "support/InteractionFixture.h"

namespace shelter::test {
namespace {

class BowlsTest : public InteractionFixture {};

TEST_F(BowlsTest, FillingABowlStoresTheHeldContainerOnTheNextFrame) {
  struct Case {
    const char* name;
    void (GameManager::*fill)();
    eInventoryItems kind;
  };
  GameManager& director = MakeDirector(3);
  Step();
  for (const Case& c : {Case{"food", &GameManager::FillFood, eInventoryItems::FOOD},
                        Case{"water", &GameManager::FillWater, eInventoryItems::WATER}}) {
    SCOPED_TRACE(c.name);
    Face(0.0f);
    RovaInteractablePickupScript& container =
        Pickup(std::string(c.name) + "Container", Ahead(1.2f));
    container.gameObject().AddComponent<RovaInteractableInventoryScript>().inventoryItemType =
        c.kind;
    Step();
    Tap(eRovaInput::INTERACT);
    ASSERT_EQ(Held(), &container.gameObject());
    Face(90.0f);  // looking at nothing: the held container is what goes in
    Step();

    (director.*c.fill)();
    EXPECT_EQ(Held(), &container.gameObject()) << "nothing happens before the next frame";
    Step();
    EXPECT_TRUE(input().GetButtonDown(eRovaInput::PUT_IN_INVENTORY));
    EXPECT_TRUE(input().GetButtonUp(eRovaInput::PUT_IN_INVENTORY));
    EXPECT_FALSE(input().GetButton(eRovaInput::PUT_IN_INVENTORY));
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(RovaInventoryManagerScript::Instance()->GetCount(c.kind), 1);
  }
}

}  // namespace
}  // namespace shelter::test
