/*
 * Puts a floor, the kit's managers and a player into the flow fixture's world, then offers makers
 * for things to interact with. The constructor joins the three kit parts and lets the player
 * settle. A test then places an object with Ahead, turns the player with Face and presses a button
 * with Tap, which also steps the frame.
 */
#include "support/InteractionFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/RovaKitPrefabs.h"

namespace shelter::test {

InteractionFixture::InteractionFixture() {
  GameObject& floor = Make("Floor");
  // The box is 1 m thick and centred at -0.5, so its top lies at height 0, where the player
  // stands.
  floor.transform().localPosition = {0.0f, -0.5f, 0.0f};
  floor.AddComponent<BoxCollider>().size = {60.0f, 1.0f, 60.0f};

  input_ = Instantiate(RovaKitPrefabs::InputManager()).GetComponent<RovaInputManager>();
  input_->pollPhysicalInputs = false;  // tests press the virtual buttons themselves
  GameObject& managerObject = Instantiate(RovaKitPrefabs::InteractionManager());
  manager_ = managerObject.GetComponent<RovaInteractionManagerScript>();
  GameObject& body = Instantiate(RovaKitPrefabs::Player());
  player_ = body.GetComponent<RovaPlayerController>();
  // The player's pickup and inventory locations exist only once the player is instantiated, so the
  // manager is wired last, before the first Step.
  manager_->playerController = player_;
  manager_->interactionObjectPickupLocation = player_->objectPickupLocation->gameObject();
  manager_->interactionInventoryLocation = player_->objectInventoryLocation->gameObject();
  Step(2);  // the player settles on the floor
}

// Measured from the world origin, not from where the player is now. Ahead(2, 30) gives about (1.0,
// 1.6, 1.73).
Vector3 InteractionFixture::Ahead(float distance, float yawDegrees) {
  const float yaw = glm::radians(yawDegrees);
  return {std::sin(yaw) * distance, kEyeHeight, std::cos(yaw) * distance};
}

void InteractionFixture::Face(float yawDegrees) {
  player().Teleport(player().transform().position(),
                    EulerToQuaternion(Vector3(0.0f, yawDegrees, 0.0f)));
}

RovaInteractablePickupScript& InteractionFixture::Pickup(const std::string& name,
                                                         const Vector3& at) {
  GameObject& object = Make(name);
  object.transform().localPosition = at;
  object.AddComponent<BoxCollider>().size = Vector3(0.4f);
  object.AddComponent<Rigidbody>().useGravity = false;
  return object.AddComponent<RovaInteractablePickupScript>();
}

// Built inactive, because adding the script to an active object would run Awake before `madeFor`
// is assigned.
RovaPutBackScript& InteractionFixture::Place(const std::string& name, const Vector3& at,
                                             float distance, GameObject* madeFor) {
  GameObject& object = Make(name, false);
  object.transform().localPosition = at;
  object.AddComponent<BoxCollider>().size = Vector3(0.6f);
  RovaPutBackScript& place = object.AddComponent<RovaPutBackScript>();
  place.interactionDistance = distance;
  place.myPickupObject = madeFor;
  object.SetActive(true);  // Awake reads myPickupObject
  return place;
}

RovaInteractableInventoryScript& InteractionFixture::Item(const std::string& name,
                                                          const Vector3& at, eInventoryItems kind,
                                                          bool stackable) {
  GameObject& object = Make(name);
  object.transform().localPosition = at;
  object.AddComponent<BoxCollider>().size = Vector3(0.4f);
  object.AddComponent<Rigidbody>().useGravity = false;
  auto& item = object.AddComponent<RovaInteractableInventoryScript>();
  item.inventoryItemType = kind;
  item.stackable = stackable;
  return item;
}

RovaInteractableDockScript& InteractionFixture::Dock(const Vector3& at, bool smooth) {
  GameObject& chair = Make("OfficeChair");
  chair.transform().localPosition = at;
  auto& shape = chair.AddComponent<BoxCollider>();
  shape.size = Vector3(0.5f);
  auto& dock = chair.AddComponent<RovaInteractableDockScript>();
  dock.myColliders = {shape};
  dock.myDockTransform = Make("Seat", true, &chair.transform()).transform();
  // The seat is a child of the chair, so -at.y brings it down to the floor: a chair at (0, 1.6, 2)
  // has its seat at world (0, 0, 2).
  dock.myDockTransform->localPosition = {0.0f, -at.y, 0.0f};
  dock.myFocusTransform = Make("Screen").transform();
  // The focus point has no parent, so this is a world position, 1 m beyond the chair along +z.
  dock.myFocusTransform->localPosition = at + Vector3(0.0f, 0.0f, 1.0f);
  dock.smoothDock = smooth;
  dock.playDockSounds = false;
  return dock;
}

// The release comes before the step, so the button is not left held for later frames and each call
// counts as a separate press.
void InteractionFixture::Tap(eRovaInput button) {
  input().PressButton(button);
  input().ReleaseButton(button);
  Step();
}

}  // namespace shelter::test
