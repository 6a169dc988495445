// Putting things into the inventory: the four cases of the put-in-inventory input, and the
// count per kind with stackable and non-stackable items.
#include <gtest/gtest.h>

#include "interaction/RovaInventoryManagerScript.h"
#include "interaction/RovaObjectTypeLookup.h"
#include "support/InteractionFixture.h"

namespace shelter::test {
namespace {

class InventoryTest : public InteractionFixture {
 protected:
  RovaInventoryManagerScript& inventory() const { return *RovaInventoryManagerScript::Instance(); }
  // A stored object hangs under the inventory location and is inactive. Both are needed: a held
  // object also has a parent, but another one, and stays active.
  bool Stored(const GameObject& object) const {
    return object.transform().parent() == &manager().interactionInventoryLocation->transform() &&
           !object.activeSelf();
  }
};

TEST_F(InventoryTest, PutInInventoryStoresWhatTheFourCasesSay) {
  struct Case {
    const char* what;
    bool hold;        // the player holds a food container (a pickup and an item)
    bool heldIsItem;  // ... or a plain pickup
    bool lookAtItem;  // a water bottle lies in view
    bool examining;
    bool storesLooked;  // the water bottle is stored
    bool storesHeld;    // the held object is stored (and the hand is empty)
  };
  // The order of precedence shows in the rows: examining a held object blocks storing, then an
  // item in view wins over the one in the hand, and the held object is stored only when nothing is
  // in view and it is an inventory item itself.
  const Case cases[] = {
      {"holding and examining", true, true, true, true, false, false},
      {"holding, looking at an item", true, true, true, false, true, false},
      {"holding an item, looking at nothing", true, true, false, false, false, true},
      {"holding a plain pickup, looking at nothing", true, false, false, false, false, false},
      {"empty hand, looking at an item", false, false, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Face(0.0f);
    GameObject* held = nullptr;
    if (c.hold) {
      RovaInteractablePickupScript& pickup = Pickup("FoodContainer", Ahead(1.2f));
      if (c.heldIsItem) {
        auto& item = pickup.gameObject().AddComponent<RovaInteractableInventoryScript>();
        item.inventoryItemType = eInventoryItems::FOOD;
      }
      // The object is picked up through the real input, so the hand, the parent and the layers are
      // as in play.
      Step();
      Tap(eRovaInput::INTERACT);
      held = Held();
      ASSERT_NE(held, nullptr);
    }
    GameObject* bottle = nullptr;
    if (c.lookAtItem) {
      // The bottle is made after the pick-up and a quarter turn away, so the interact tap above
      // can't choose it.
      bottle = &Item("WaterBottle", Ahead(1.5f, 90.0f), eInventoryItems::WATER, false).gameObject();
    }
    Face(90.0f);
    // Set directly, and only after the pick-up, so the flag affects just the tap under test.
    manager().examiningObject = c.examining;
    Step();
    Tap(eRovaInput::PUT_IN_INVENTORY);

    if (bottle != nullptr) {
      EXPECT_EQ(Stored(*bottle), c.storesLooked);
    }
    if (held != nullptr) {
      EXPECT_EQ(Stored(*held), c.storesHeld);
      EXPECT_EQ(Held() == nullptr, c.storesHeld);
    }
    manager().examiningObject = false;
    // Several cases leave the object in the hand, and the next case can pick up its own only with
    // an empty one.
    manager().currentHeldObject.Reset();
    for (GameObject* o : {held, bottle}) {
      if (o != nullptr) Destroy(*o);
    }
    Step();
  }
}

// The count reaches 2 for both kinds; what differs is the second object. For the stackable food it
// is destroyed and lives on only in the count, for the ball it is kept and stored beside the
// first.
TEST_F(InventoryTest, ASecondStackableItemOnlyRaisesTheCount) {
  struct Case {
    eInventoryItems kind;
    bool stackable;
    bool secondKept;
  };
  for (const Case& c :
       {Case{eInventoryItems::FOOD, true, false}, Case{eInventoryItems::Ball, false, true}}) {
    SCOPED_TRACE(RovaInventoryManagerScript::DisplayName(c.kind));
    auto& first = Item("First", Ahead(1.5f), c.kind, c.stackable);
    auto& second = Item("Second", Ahead(1.5f, 180.0f), c.kind, c.stackable);
    // These references turn empty when their object is destroyed, which the plain C++ references
    // above can't show. They are taken before storing, while both objects surely exist.
    Ref<GameObject> firstObject = first.gameObject();
    Ref<GameObject> secondObject = second.gameObject();
    manager().putObjectIntoInventory(first, false);
    manager().putObjectIntoInventory(second, false);
    // The frame lets a pending destruction take place before the references are read.
    Step();
    EXPECT_EQ(inventory().GetCount(c.kind), 2);
    ASSERT_TRUE(firstObject);
    EXPECT_TRUE(Stored(*firstObject));
    EXPECT_EQ(static_cast<bool>(secondObject), c.secondKept);
    if (c.secondKept) {
      EXPECT_TRUE(Stored(*secondObject));
    }
  }
}

TEST_F(InventoryTest, TemplateNamesFollowTheKinds) {
  struct Case {
    eInventoryItems kind;
    const char* name;
  };
  // The names don't follow from the enumerator names by any rule: KEYCARD has a prefix, CleanBursh
  // loses its first half and Bandage has no name. A new kind therefore needs its own entry.
  const Case cases[] = {{eInventoryItems::KEYCARD, "demoKeycard"},
                        {eInventoryItems::SIMPLEKEY, "demoSimpleKey"},
                        {eInventoryItems::WATER, "Water"},
                        {eInventoryItems::CleanBursh, "Bursh"},
                        {eInventoryItems::TrashBox, "Trash"},
                        {eInventoryItems::Bandage, ""},
                        {eInventoryItems::RazerMachine, "RazerMachine"},
                        {eInventoryItems::Dog, "Dog"}};
  for (const Case& c : cases) {
    EXPECT_EQ(RovaObjectTypeLookup::TemplateName(c.kind), c.name);
  }
  // Pins the numeric value, so a kind inserted or removed before Dog fails here instead of
  // silently shifting the numbers.
  EXPECT_EQ(static_cast<int>(eInventoryItems::Dog), 17);
}

}  // namespace
}  // namespace shelter::test
